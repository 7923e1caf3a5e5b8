/*
 * Drives a sweep by keeping one bottom panel in a node box and swapping the panel above it. A tap
 * on the start button becomes a stamina plan, and mopUp sends it; when the reply is recognised as
 * the answer to that start, missionResult takes the stamina off and starts the countdown. Award
 * reports arriving meanwhile fill the reward list, which the result panel receives when the count
 * ends or the server stops the sweep. practiceTime_ and wheelNum_ carry the plan from the request
 * to its answer and on to a continued sweep.
 */
#include "growth/missions/MissionPageScene.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/ScrollView.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"

using engine::Dictionary;
using engine::Vec2;

namespace {

constexpr const char* kItemTemplate = "item";
constexpr int kPickerZ = 2;
constexpr float kPopDelay = 0.3f;
const char* const kPopKey = "willPop";
/// The start button's request, as one request per button knows it.
const char* const kStartKey = "mission:start";
/// The action ids of the two starts.
constexpr unsigned kStartPractice = 2;
constexpr unsigned kStartHeroPractice = 38;

engine::Size visible() { return engine::Director::shared().visibleSize(); }

}  // namespace

// The scroll view, node box and bottom are made before upSit, which needs all three; the scroll
// view is only prepared here and joins the page when the content does not fit.
bool MissionPageScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    const engine::Size size = visible();
    setRewardList(engine::Array::create());

    auto* scroll = engine::ScrollView::create(
        engine::Size(size.width, static_cast<float>(static_cast<int>(size.height - kBarHeight - kBottomBarHeight))),
        nullptr);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    scroll->setAnchorPoint(Vec2(0, 0));
    scroll->setPosition(0, kBottomBarHeight);
    setScroll(scroll);
    setNodebox(engine::Node::create());
    nodeBox_->setAnchorPoint(Vec2(0, 0));

    MissionSet* settings = getMissionSet(this);
    if (!settings) return false;
    settings->setPosition(0, size.height - kBarHeight);
    settings->setRoundsNumber(missions::kProposedRounds);
    setMissionSet(settings);
    auto* bottom = MissionPageBottom::create();
    if (!bottom) return false;
    bottom->setDelegate(this);
    bottom->setMissionPageState(kMissionReady);
    setBottom(bottom);
    nodeBox_->addChild(settings);
    nodeBox_->addChild(bottom);
    upSit(settings);

    if (Dictionary* counts = userModel_->getItemGirdsNum()) {
        upItemNum(counts);
    } else {
        Module_Mobile::getInstance()->sendGet_player_grid_info();
        Module_Mobile::getInstance()->sendHero_quickly();
    }
    // Clamped before the cast to unsigned: a value of -1 would otherwise become 4294967295.
    up_power(engine::CCUInt::create(static_cast<std::uint32_t>(std::max(0, userModel_->getPhysical()))));
    return true;
}

void MissionPageScene::loadSceneData() {
    // The result panel names the items from it.
    whenTemplatesStored({kItemTemplate}, nullptr);
}

std::string MissionPageScene::getTitel() { return language_->getString("fu_ben_normal_titel"); }

engine::ScrollView* MissionPageScene::getScroll() const { return scroll_; }
void MissionPageScene::setScroll(engine::ScrollView* scroll) { scroll_ = scroll; }

MissionSet* MissionPageScene::getMissionSet(MissionSetDelegate* delegate) {
    MissionSet* settings = MissionSet::create();
    if (settings) settings->setDelegate(delegate);
    return settings;
}

MissionEnd* MissionPageScene::getMissionEnd(TemplateData* items, int roleId) {
    MissionEnd* panel = MissionEnd::create();
    if (!panel) return nullptr;
    panel->setTemplateData(items);
    panel->setrole_id(roleId);
    return panel;
}

// --- entering and leaving ---------------------------------------------------------------------

void MissionPageScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "upItemNum", &MissionPageScene::upItemNum);
    centre.observe(this, "up_power", [this](engine::Object* o) { up_power(o); });
    centre.observe(this, "hyposthenia", [this](engine::Object*) { hyposthenia(); });
    centre.observe(this, notice::kHeroMissionStop, [this](engine::Object*) { heroMissionStop(); });
    centre.observe(this, "missionResult", [this](engine::Object*) { missionResult(); });
    // Which reply is being handled: an acceptance counts only as the answer to this page's
    // own start.
    centre.observe(this, link_notice::kReplyArrived, [this](engine::Object* o) {
        // Worked out anew for each reply, so a mark left by one cannot leak into the next. After a
        // start, the first matching reply finds startAwaited_ true, sets startAnswered_ and clears
        // the wait; a second copy finds it false, and missionResult ignores it. This depends on
        // the reply notice coming before the missionResult notice of the same reply.
        const auto key = engine::integerOf(o).value_or(0);
        const bool start = key == requestKey(Module_Mobile::kModuleId, kStartPractice) ||
                           key == requestKey(Module_Mobile::kModuleId, kStartHeroPractice);
        startAnswered_ = start && startAwaited_;
        if (startAnswered_) startAwaited_ = false;
    });
}

// Clearing running_ makes missionResultData drop reports that arrive once the page has left the
// screen.
void MissionPageScene::onExit() {
    HasBottomBaeScene::onExit();
    running_ = false;
}

// --- layout -------------------------------------------------------------------------------

void MissionPageScene::upSit(engine::Node* top) {
    if (!top || !bottom_) return;
    const engine::Size size = visible();
    // The settings, countdown and bottom hang from their upper left corner, so a position is the
    // place of the top edge. With 700 of space and panels of 360 and 640, the content is 1000: the
    // top panel goes to 1000, the bottom one to 640, and the box scrolls. With 1100 of space the
    // content fits, the edges go to 1100 and 740, and the spare 100 stays below.
    const int space = static_cast<int>(size.height - 144 - kBottomBarHeight);
    const int content = static_cast<int>(bottom_->contentSize().height) + static_cast<int>(top->contentSize().height);
    const int highest = std::max(space, content);
    top->setPosition(0, static_cast<float>(highest));
    bottom_->setPosition(0, static_cast<float>(highest) - top->contentSize().height);
    nodeBox_->setContentSize(engine::Size(size.width, static_cast<float>(content)));

    const bool scrolls = content > space;
    engine::Node* wanted = scrolls ? static_cast<engine::Node*>(scroll_.get()) : this;
    engine::Ref<engine::Node> keep(nodeBox_.get());
    if (scrolls) {
        if (!scroll_->parent()) addChild(scroll_, 1);
        if (!nodeBox_->parent() || nodeBox_->parent() == this) {
            nodeBox_->removeFromParent(false);
            scroll_->addChild(nodeBox_);
        }
        nodeBox_->setPosition(0, 0);
        scroll_->setContentSize(engine::Size(size.width, static_cast<float>(content)));
        scroll_->setContentOffset(scroll_->minOffset());
    } else {
        if (nodeBox_->parent() != wanted) {
            nodeBox_->removeFromParent(false);
            addChild(nodeBox_, 1);
        }
        if (scroll_->parent()) scroll_->removeFromParent(false);
        nodeBox_->setPosition(0, kBottomBarHeight);
    }
}

// The node box owns the panels and the members are plain pointers, so they are cleared with the
// removal; otherwise the checks in upRoundsNumber and hyposthenia would find pointers to dead
// panels.
void MissionPageScene::removeAllTop() {
    for (engine::Node* panel : std::initializer_list<engine::Node*>{missionSet_, missionCountdown_, missionEnd_}) {
        if (panel) panel->removeFromParent();
    }
    missionSet_ = nullptr;
    missionCountdown_ = nullptr;
    missionEnd_ = nullptr;
}

// --- the buttons ----------------------------------------------------------------------------

void MissionPageScene::MissionPageBottomAction(MissionPageAction action, int value) {
    // The start button sends the bottom's present state as its action, so the same button starts a
    // sweep when ready and continues one when finished.
    switch (action) {
        case kMissionReady: start_practice(); break;
        case kMissionSweeping: bottom_->setMissionPageState(kMissionFinished); break;
        case kMissionFinished: goOnMopUp(); break;
        case kMissionBuyPower: addPower(); break;
        case kMissionAutoSale:
            autoSale_ = value != 0 ? 1 : 0;
            if (autoSale_) Module_Mobile::getInstance()->sendSet_auto_sale_item();
            else Module_Mobile::getInstance()->sendCancel_auto_sale_item();
            break;
    }
}

void MissionPageScene::missionSetDelegate(int) {
    // roundNumber_ stays set until upRoundsNumber clears it, so a tap while the picker is open
    // makes no second one.
    if (roundNumber_) return;
    RoundsNumberList* picker = RoundsNumberList::create();
    if (!picker) return;
    picker->setDelegate(this);
    addChild(picker, kPickerZ);
    setRoundNumber(picker);
}

void MissionPageScene::upRoundsNumber(int what, int rounds) {
    // Only 0 carries a chosen number and removes the picker here; with another value just the
    // pointer is cleared, which lets the next tap open a new picker.
    if (what == 0) {
        if (missionSet_) missionSet_->setRoundsNumber(rounds);
        if (roundNumber_) roundNumber_->removeFromParent();
    }
    setRoundNumber(nullptr);
}

int MissionPageScene::stamina() const { return userModel_->getPhysical() + userModel_->getExtra_power(); }

void MissionPageScene::refuseForStamina() { showMessage(language_->getString("message_content_ti_li_bu_zu")); }

bool MissionPageScene::startIsOut() const { return requestIsOut(kStartKey); }

// The flags are set before the send, so an answer finds the wait already marked. Clearing
// startAnswered_ discards an acceptance left from an earlier start.
bool MissionPageScene::sendStart(const std::function<void()>& send) {
    if (startIsOut()) return false;
    startAwaited_ = true;
    startAnswered_ = false;
    return oneRequest(bottom_ ? bottom_->startButton() : nullptr, send, kStartKey);
}

// With no settings panel on show the plan is asked for all the stamina. The plan is stored before
// mopUp, because missionResult later reads practiceTime_ and wheelNum_ for the countdown and the
// cost; the early return keeps a second tap from replacing the plan of a start that is still out.
void MissionPageScene::start_practice() {
    if (startIsOut()) return;
    const int rounds = missionSet_ ? missionSet_->getRoundsNumber() : missions::kAllStamina;
    const missions::SweepPlan plan = missions::planStart(rounds, stamina());
    if (plan.refused) {
        refuseForStamina();
        return;
    }
    practiceTime_ = plan.practiceTime;
    wheelNum_ = plan.rounds;
    mopUp(practiceTime_);
}

// Plans again from the last practiceTime_ and the stamina at this moment, as the settings panel is
// gone by then.
void MissionPageScene::goOnMopUp() {
    if (startIsOut()) return;
    const missions::SweepPlan plan = missions::planContinue(practiceTime_, stamina());
    if (plan.refused) {
        refuseForStamina();
        return;
    }
    practiceTime_ = plan.practiceTime;
    wheelNum_ = plan.rounds;
    mopUp(practiceTime_);
}

void MissionPageScene::mopUp(int practiceTime) {
    if (startIsOut()) return;
    // A practiceTime of 0 passes this test whenever the stamina is not negative, which lets the
    // all-stamina request through.
    if (practiceTime > stamina()) {
        refuseForStamina();
        return;
    }
    setRewardList(engine::Array::create());
    const int missionId = missionData_ ? missionData_->i32("mission_id") : 0;
    const std::uint8_t autoSale = autoSale_;
    sendStart([missionId, practiceTime, autoSale] {
        Module_Mobile* mobile = Module_Mobile::getInstance();
        mobile->sendStart_practice(engine::CocoData<int>::create(missionId),
                                   engine::CocoData<short>::create(static_cast<short>(practiceTime)),
                                   engine::CocoData<unsigned char>::create(autoSale));
        mobile->sendQuickly(engine::CocoData<short>::create(0));
    });
}

// --- the answers ----------------------------------------------------------------------------

void MissionPageScene::missionResult() {
    // Only the answer to this page's own start: a repeated or stray acceptance must not start
    // a second count or take the stamina again.
    if (!startAnswered_) return;
    startAnswered_ = false;
    Module_Mobile::getInstance()->sendGet_player_addition_status();
    // The flags and the list are reset for the new sweep before its reports are added, and
    // removeAllTop runs before the countdown is stored, since it clears that pointer.
    running_ = true;
    resultShown_ = false;
    setRewardList(engine::Array::create());
    removeAllTop();
    auto* countdown = MissionCountdown::create();
    countdown->setPosition(0, visible().height - kBarHeight);
    nodeBox_->addChild(countdown);
    setMissionCountdown(countdown);
    upSit(countdown);
    countdown->setRoundsNumber(wheelNum_);
    countdown->setDelegate(this);

    const missions::SweepPlan plan{false, practiceTime_, wheelNum_};
    userModel_->upPowerByChangeNum(-missions::staminaTaken(plan, stamina()));
    bottom_->setMissionPageState(kMissionSweeping);
    engine::observe(this, "missionResultData", &MissionPageScene::missionResultData);
}

void MissionPageScene::missionResultData(Dictionary* report) {
    if (!running_ || !report) return;
    for (Dictionary* award : report->list("rank_award")) {
        if (award) rewardList_->add(award);
    }
}

void MissionPageScene::missionCountdownDelegate(int) { showSweepResult(); }

void MissionPageScene::showSweepResult() {
    if (resultShown_) return;  // once per sweep: a repeated end must not count the items again
    resultShown_ = true;
    // Also takes the countdown away, whose onExit stops its timer, so a stop by the server leaves
    // no tick running.
    removeAllTop();
    Dictionary* player = userModel_->getGameUserInfo();
    MissionEnd* panel = getMissionEnd(storedTemplate(kItemTemplate), player ? player->i32("main_role_id") : 0);
    if (!panel) return;
    panel->setPosition(0, visible().height - kBarHeight);
    panel->setData(rewardList_);
    nodeBox_->addChild(panel);
    setMissionEnd(panel);
    upSit(panel);
    bottom_->setMissionPageState(kMissionFinished);
    userModel_->changItmes(panel->getItemNum(), 0);
}

// stopTime ends the count without telling the delegate, so the result is asked for here; with no
// rewards yet there is nothing to show and the page closes.
void MissionPageScene::hyposthenia() {
    if (pageDelegate_) pageDelegate_->stop();
    if (missionCountdown_) missionCountdown_->stopTime();
    // A refused start leaves the settings (or the last result) as they were.
    if (missionSet_ || missionEnd_) return;
    if (rewardList_ && !rewardList_->empty()) missionCountdownDelegate(0);
    else willPop();
}

// Unlike hyposthenia, this does not look at the settings or result panel: without rewards the page
// closes whatever it shows. Once the result is up, resultShown_ keeps showSweepResult from
// building it again.
void MissionPageScene::heroMissionStop() {
    if (pageDelegate_) pageDelegate_->stop();
    if (rewardList_ && !rewardList_->empty()) missionCountdownDelegate(0);
    else willPop();
}

// popping_ is set once and not cleared, so repeated stops schedule a single close.
void MissionPageScene::willPop() {
    if (popping_) return;
    popping_ = true;
    engine::Scheduler::shared().scheduleOnce(this, kPopKey, kPopDelay, [this]() {
        // Only from the screen: a page the player has already left stays left.
        if (isEntered() && getParentScene() && !getChildScene()) popSence(true);
    });
}

void MissionPageScene::up_power(engine::Object* power) {
    if (BottomBarLayer* bar = bottomBar()) {
        bar->upLeftValue(std::string(language_->getString("user_power")) +
                         std::to_string(engine::integerOf(power).value_or(0)));
    }
}

void MissionPageScene::upItemNum(Dictionary* counts) {
    if (!counts) return;
    if (BottomBarLayer* bar = bottomBar()) {
        bar->upRightValue(std::string(language_->getString("home_bei_bao")) + std::to_string(counts->i32("nowPGrids")) +
                          "/" + std::to_string(counts->i32("totalPGrids")));
    }
}
