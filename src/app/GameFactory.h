#pragma once
// The application controller: created once at start, it opens the long-lived services, runs
// the first scene, drives the host's busy indicator with a 30 s time-out and forwards quit
// requests to the host.

#include "engine/core/Object.h"
#include "engine/core/Value.h"

class DataBaseManager;
class RequestModel;
class UserinfoModel;

class GameFactory : public engine::Make<GameFactory> {
public:
    /// How long the busy indicator may stay on before the request counts as failed.
    static constexpr float kBusyTimeoutSeconds = 30.0f;
    /// The busy indicator states the host understands.
    static constexpr int kBusyShow = 1;
    static constexpr int kBusyHide = 2;

    ~GameFactory() override;
    bool init();

    void addNotification();
    /// Every "showWating" restarts the full time-out; there is no counting.
    void showWating();
    /// One "hideWaiting" hides the indicator however many "showWating" came before.
    void hideWating();
    /// The time-out expired: the indicator goes off and "数据获取失败" is shown.
    void arriveWatingTime();
    void setStateWating(int state);
    void tryCloseApp();
    /// Sets the user model's network flag from the report's "type" (0: no network).
    void UpnetWorkState(engine::Dictionary* report);
    /// Releases the given object.
    void extit(engine::Object* object);
    /// The engine object's per-frame operation; never scheduled.
    void update(float) {}

    bool isBusyTimerArmed() const;

private:
    // Singletons kept for convenience; not owned.
    RequestModel* requestModel_ = nullptr;
    DataBaseManager* dataBase_ = nullptr;
    UserinfoModel* userModel_ = nullptr;
};
