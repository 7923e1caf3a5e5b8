#pragma once
// One account-service answer a screen waits for. It is taken once: a repeated answer, or one
// that comes after the busy indicator gave up (the player was told the request failed), finds
// nothing pending and is ignored.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace account {

class PendingAnswer {
public:
    /// As long as the busy indicator waits before it reports a failure.
    static constexpr float kSeconds = 30.0f;

    PendingAnswer(engine::Object* owner, std::string name) : owner_(owner), key_("pending-" + std::move(name)) {}

    /// Starts waiting; `onGiveUp` runs if nothing came in time.
    void start(std::function<void()> onGiveUp = {}) {
        waiting_ = true;
        engine::Scheduler::shared().scheduleOnce(owner_, key_, kSeconds, [this, onGiveUp = std::move(onGiveUp)] {
            waiting_ = false;
            if (onGiveUp) onGiveUp();
        });
    }
    /// True (once) when the answer was awaited.
    bool take() {
        if (!waiting_) return false;
        cancel();
        return true;
    }
    void cancel() {
        waiting_ = false;
        engine::Scheduler::shared().unschedule(owner_, key_);
    }
    bool waiting() const { return waiting_; }

private:
    engine::Object* owner_;
    std::string key_;
    bool waiting_ = false;
};

}  // namespace account
