#pragma once
// Per-frame updates and timers, all on the main thread. Every callback has an owner; when the
// owner dies its callbacks are gone. Keys name a callback within its owner so that it can be
// replaced or cancelled.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace engine {

class Scheduler {
public:
    using Tick = std::function<void(float dt)>;
    static Scheduler& shared();

    /// Calls `tick` every frame with the seconds since the previous frame.
    void scheduleUpdate(Object* owner, std::string key, Tick tick);
    /// Calls `tick` every `interval` seconds; `repeats` extra times after the first (or for
    /// ever when `repeats` is negative), after `delay` seconds.
    void schedule(Object* owner, std::string key, float interval, Tick tick, int repeats = -1, float delay = -1);
    /// Calls `fn` once after `delay` seconds.
    void scheduleOnce(Object* owner, std::string key, float delay, std::function<void()> fn);
    void unschedule(const Object* owner, const std::string& key);
    void unscheduleAll(const Object* owner);
    bool isScheduled(const Object* owner, const std::string& key) const;
    /// Pauses (and resumes) an owner's callbacks without cancelling them.
    void setPaused(const Object* owner, bool paused);

    /// Runs one frame: every update, then every due timer.
    void runFrame(Clock::Duration now);
    /// When the next timer falls due; none when only per-frame updates or nothing run.
    std::optional<Clock::Duration> nextDeadline() const;
    /// True when something wants a call every frame.
    bool hasUpdates() const;

    /// Lets the idle loop know that work came in from outside (a worker thread, a socket).
    void wake();

private:
    struct Entry {
        const Object* owner;
        std::weak_ptr<void> alive;
        std::string key;
        std::shared_ptr<Tick> tick;
        bool everyFrame = false;
        Clock::Duration interval{0};
        Clock::Duration due{0};
        int repeatsLeft = -1;
        bool paused = false;
        std::uint64_t serial = 0;
    };
    void add(Entry e);
    std::vector<Entry> entries_;
    std::optional<Clock::Duration> lastFrame_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
