/*
 * Turns a tap on a contest icon into the right page for that contest's current state. Three
 * requests fetch the sign-up states, and each reply replaces the one stored for its contest. A tap
 * takes the stored reply, derives a gate from the player's level and the race step, and lets
 * routeOf pick the page, which is then filled from the same reply and pushed. The sign-in icon
 * needs no reply and skips all of this.
 */
#include "activity/contests/hub/GoodActivityScene.h"

#include "activity/ActivityScenes.h"
#include "activity/contests/bet_pages/DFDJBetActionScene.h"
#include "activity/contests/bet_pages/SLHBetActionScene.h"
#include "activity/contests/bet_pages/XDHBetScene.h"
#include "activity/contests/hub/HubRules.h"
#include "activity/contests/signup/DFDJActivityScene.h"
#include "activity/contests/signup/SLHActivityScene.h"
#include "activity/contests/signup/SignUpRules.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/Lists.h"
#include "widget/util/UIUtils.h"

using contest_hub::Page;
using engine::Dictionary;

bool GoodActivityScene::init() {
    firstEnter_ = true;
    if (!FunctionIconListScene::init()) return false;
    setTitel(language_->getString("home_jing_cai_huo_dong"));
    for (const contest_hub::HubIcon& icon : contest_hub::kIcons) createIcon(icon.image, icon.tag);
    // A null state means no reply yet, and iconButtonAction ignores a tap on that contest until
    // one arrives.
    XDH_ = nullptr;
    SLH_ = nullptr;
    DFDJ_ = nullptr;
    upButtonSit();
    return true;
}

void GoodActivityScene::addAllNotification() {
    FunctionIconListScene::addAllNotification();
    engine::observe(this, "get_server_war_sign_up_state", &GoodActivityScene::get_server_war_sign_up_state);
    engine::observe(this, "get_twin_dragons_sign_up_state", &GoodActivityScene::get_twin_dragons_sign_up_state);
    engine::observe(this, "get_new_top_war_sign_up_state", &GoodActivityScene::get_new_top_war_sign_up_state);
}

void GoodActivityScene::loadSceneData() {
    askStates();
    // From here on onEnter does the asking itself, each time the scene is entered again.
    firstEnter_ = false;
}

void GoodActivityScene::onEnter() {
    FunctionIconListScene::onEnter();
    // Back from a contest page: its sign-up may have changed the states.
    if (!firstEnter_) askStates();
}

void GoodActivityScene::askStates() {
    Module_Mobile* mobile = Module_Mobile::getInstance();
    mobile->sendGet_server_war_sign_up_state();
    mobile->sendGet_twin_dragons_sign_up_state();
    mobile->sendGet_new_top_war_sign_up_state();
}

// A null reply leaves the last known state in place, as in the two handlers below.
void GoodActivityScene::get_server_war_sign_up_state(Dictionary* reply) {
    if (reply) setXDH(reply);
}

void GoodActivityScene::get_twin_dragons_sign_up_state(Dictionary* reply) {
    engine::logLine("get_twin_dragons_sign_up_state");
    if (reply) setSLH(reply);
}

void GoodActivityScene::get_new_top_war_sign_up_state(Dictionary* reply) {
    if (reply) setDFDJ(reply);
}

// Without a player record the level counts as 0. The refusal text is shown from here, so callers
// need only act on the returned gate.
int GoodActivityScene::canInputAction(Dictionary* reply) {
    const Dictionary* player = userModel_ ? userModel_->getGameUserInfo() : nullptr;
    const int level = player ? player->i32("level") : 0;
    const int step = contests::raceStep(reply);
    if (level >= contest_hub::kContestLevel) engine::logf("contest race step %d", step);
    const contest_hub::GateAnswer answer = contest_hub::canInput(level, step);
    if (answer.messageKey) showMessage(language_->getString(answer.messageKey));
    return static_cast<int>(answer.gate);
}

// Returns null for a tag that is none of the three contests, and the caller then pushes nothing.
BasicScene* GoodActivityScene::betPage(int tag, Dictionary* reply, int raceType) {
    engine::logf("contest race type %d", raceType);
    ActionBetScene* page = nullptr;
    if (tag == contest_hub::kImmortalWay) page = XDHBetScene::create();
    else if (tag == contest_hub::kTwinDragons) page = SLHBetActionScene::create();
    else if (tag == contest_hub::kPeakDuel) page = DFDJBetActionScene::create();
    if (!page) return nullptr;
    page->setsaiChenData(dictList2ArrayList(reply ? reply->dict("time_list") : nullptr));
    if (tag == contest_hub::kImmortalWay) page->setRaceType(static_cast<std::uint8_t>(raceType));
    return page;
}

void GoodActivityScene::iconButtonAction(int, Dictionary*, engine::Node* icon) {
    if (!icon) return;
    const int tag = icon->tag();
    // Handled before the lookup below, which has no reply for this tag and would end the tap.
    if (tag == contest_hub::kSignIn) {
        if (BasicScene* next = createActivityScene(ActivityScene::SignInScene)) pushSenc(next, true);
        return;
    }
    Dictionary* reply = tag == contest_hub::kImmortalWay   ? getXDH()
                        : tag == contest_hub::kTwinDragons ? getSLH()
                        : tag == contest_hub::kPeakDuel    ? getDFDJ()
                                                           : nullptr;
    if (!reply) return;  // its state has not come yet
    // A refused gate has already shown its message; routeOf then yields no page and the switch
    // returns.
    const auto gate = static_cast<contest_hub::Gate>(canInputAction(reply));
    const int type = contests::raceType(reply);
    // For example, an immortal-way race that is not a home-server one, with sign-up open, gives
    // the activity gate and then ImmortalActivity with crossAnalysis set, so analyzingDaytaKuaFu
    // reads the reply.
    const contest_hub::Route route = contest_hub::routeOf(tag, gate, type);

    // Activity pages go through page because they still need the reply and perhaps the race type;
    // betPage returns its page already filled, straight into next.
    XIDHActivityScene* page = nullptr;
    BasicScene* next = nullptr;
    switch (route.page) {
        case Page::ImmortalActivity: page = XIDHActivityScene::create(); break;
        case Page::TwinActivity: page = SLHActivityScene::create(); break;
        case Page::PeakActivity: page = DFDJActivityScene::create(); break;
        case Page::ImmortalBet:
        case Page::TwinBet:
        case Page::PeakBet: next = betPage(tag, reply, type); break;
        case Page::SignIn:
        case Page::None: return;
    }
    if (page) {
        if (route.crossAnalysis) page->analyzingDaytaKuaFu(reply);
        else page->analyzingDaytaBengFu(reply);
        if (route.page == Page::ImmortalActivity) page->setRaceType(static_cast<std::uint8_t>(type));
        next = page;
    }
    // Still null when the page could not be created.
    if (next) pushSenc(next, true);
}
