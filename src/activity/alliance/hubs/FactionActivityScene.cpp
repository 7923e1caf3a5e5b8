/*
 * Builds the icons of the home-server alliance hub and decides on each tap which feature screen to
 * push. The two replies asked for in loadSceneData fill factionLevel_ and mayTakePart_, and
 * iconButtonAction passes both, with the icon's tag, to alliance_hub::gateOf. Until the replies
 * arrive, the values set in init keep all three gates closed.
 */
#include "activity/alliance/hubs/FactionActivityScene.h"

#include "activity/ActivityScenes.h"
#include "activity/alliance/hubs/HubRules.h"
#include "engine/core/Notifications.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/IconButton.h"

namespace {
/// The result of "is_new_faction_member" that keeps the player out today.
constexpr unsigned kNotToday = 183;
}  // namespace

bool FactionActivityScene::init() {
    factionLevel_ = 0;
    mayTakePart_ = false;
    if (!FunctionIconListScene::init()) return false;
    setTitel(language_->getString("home_bang_pai_huo_dong"));
    // Each icon depends on its own function state, so the set on screen varies and the tag, not
    // the position, identifies a tapped icon.
    if (getFunctionState(3)) createIcon("icon_BPJS.png", alliance_hub::kIncense);
    if (getFunctionState(18)) createIcon("icon_QXFM.png", alliance_hub::kSealDemon);
    if (getFunctionState(17)) {
        if (IconButton* dice = createIcon("icon_BPJXGZ.png", alliance_hub::kDice))
            if (engine::ControlButton* button = dice->getbutn()) button->setPreferredSize(engine::Size(230, 230));
    }
    upButtonSit();
    return true;
}

void FactionActivityScene::addAllNotification() {
    FunctionIconListScene::addAllNotification();
    engine::observe(this, "player_faction_level", &FactionActivityScene::player_faction_level);
    engine::observe(this, "is_new_faction_member", &FactionActivityScene::is_new_faction_member);
}

void FactionActivityScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_player_faction_level();
    Module_Mobile::getInstance()->sendIs_new_faction_member();
}

void FactionActivityScene::player_faction_level(engine::Dictionary* reply) {
    if (reply) factionLevel_ = static_cast<int>(reply->u32("faction_level"));
}

void FactionActivityScene::is_new_faction_member(engine::Dictionary* reply) {
    // Any result other than 183 admits the player; a null reply leaves the earlier answer
    // standing.
    if (reply) mayTakePart_ = reply->u8("result") != kNotToday;
}

void FactionActivityScene::iconButtonAction(int, engine::Dictionary*, engine::Node* icon) {
    if (!icon) return;
    const int tag = icon->tag();
    // Every answer but Open returns from the switch, so the code after it runs only for an allowed
    // feature. The dice at level 3, for example, end here with the level message.
    switch (alliance_hub::gateOf(tag, factionLevel_, mayTakePart_)) {
        case alliance_hub::Gate::Open: break;
        case alliance_hub::Gate::NotInAlliance: showMessage(language_->getString("BPHH_weijiarubangpai")); return;
        case alliance_hub::Gate::LevelTooLow:
            showMessage(language_->getString("message_content_leve_not_enough"));
            return;
        case alliance_hub::Gate::NotToday: showMessage(language_->getString("BPHH_bunengcanjiahuodong")); return;
        case alliance_hub::Gate::Nothing: return;
    }
    // gateOf gives Nothing for unknown tags, so if neither test below matches, the tag is
    // kSealDemon.
    ActivityScene screen = ActivityScene::SealTheMagicScene;
    if (tag == alliance_hub::kIncense) screen = ActivityScene::GangBurnIncenseScene;
    if (tag == alliance_hub::kDice) screen = ActivityScene::GangSmilesOfFortuneScene;
    if (BasicScene* next = createActivityScene(screen)) pushSenc(next, true);
}
