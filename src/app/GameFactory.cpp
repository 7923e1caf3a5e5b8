/*
 * Connects notifications to the host: busy and quit requests arrive through the notification
 * centre and end in calls on the host bridge. init() registers the observers before it runs the
 * first scene, so that a notification posted while the scene is being made already finds them.
 * Showing, hiding and the time-out all work on one scheduler timer, named by kBusyTimer.
 */
#include "app/GameFactory.h"

#include "account_service/RequestModel.h"
#include "app/FirstScene.h"
#include "bridge/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "scene/stack/BasicScene.h"
#include "store/DataBaseManager.h"

namespace {
const std::string kBusyTimer = "busy-timeout";
}

bool GameFactory::init() {
    addNotification();
    dataBase_ = DataBaseManager::sharedDataBaseManager();
    userModel_ = UserinfoModel::getInstanceModel();
    requestModel_ = RequestModel::getInstanceModel();
    // The first scene is not pushed: the stack's current scene stays empty until the first push.
    engine::Director::shared().runWithScene(createFirstScene());
    return true;
}

GameFactory::~GameFactory() {
    // The observers and the timer hold this object's address, so both have to go before the object
    // does.
    engine::NotificationCenter::shared().removeAll(this);
    engine::Scheduler::shared().unscheduleAll(this);
}

void GameFactory::addNotification() {
    auto& centre = engine::NotificationCenter::shared();
    centre.observe(this, "showWating", [this](engine::Object*) { showWating(); });
    centre.observe(this, "hideWaiting", [this](engine::Object*) { hideWating(); });
    centre.observe(this, "closeAPP", [this](engine::Object*) { tryCloseApp(); });
    engine::observe(this, "UpnetWorkState", &GameFactory::UpnetWorkState);
}

void GameFactory::showWating() {
    auto& scheduler = engine::Scheduler::shared();
    // Dropping the pending timer first makes the time-out count from the latest request: shown at
    // 0 s and again at 20 s, it expires at 50 s.
    scheduler.unschedule(this, kBusyTimer);
    scheduler.scheduleOnce(this, kBusyTimer, kBusyTimeoutSeconds, [this] { arriveWatingTime(); });
    setStateWating(kBusyShow);
}

void GameFactory::hideWating() {
    engine::Scheduler::shared().unschedule(this, kBusyTimer);
    setStateWating(kBusyHide);
}

void GameFactory::arriveWatingTime() {
    engine::Scheduler::shared().unschedule(this, kBusyTimer);
    setStateWating(kBusyHide);
    engine::post("showMessage", engine::box("数据获取失败"));
}

void GameFactory::setStateWating(int state) {
    engine::logf("busy indicator state %d", state);
    app::host().setSateWating(state);
}

void GameFactory::tryCloseApp() { app::host().closeApp(); }

void GameFactory::UpnetWorkState(engine::Dictionary* report) {
    // A null report counts as no network, just like type 0. Until init() has set the user model, a
    // report is dropped.
    if (userModel_) userModel_->setHasNetwork(report && report->number("type") != 0);
}

void GameFactory::extit(engine::Object* object) {
    if (object) object->release();
}

bool GameFactory::isBusyTimerArmed() const { return engine::Scheduler::shared().isScheduled(this, kBusyTimer); }
