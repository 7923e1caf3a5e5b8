/*
 * Keeps per-frame and timed callbacks in one list, keyed by owner and key, and fires them from
 * runFrame. Each registration gets a fresh serial, by which a running frame finds it again after
 * callbacks have changed the list. An owner's lifeline ends its entries; those with a null owner
 * stay until they are cancelled or run out.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Clock::Duration seconds(float s) {
    return std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(std::max(0.0f, s)));
}
}  // namespace

Scheduler& Scheduler::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::add(Entry e) {
    // Replaces an entry with the same owner and key, so a pair never fires twice in a frame.
    unschedule(e.owner, e.key);
    e.alive = e.owner ? const_cast<Object*>(e.owner)->lifeline() : std::weak_ptr<void>();
    e.serial = nextSerial_++;
    entries_.push_back(std::move(e));
}

void Scheduler::scheduleUpdate(Object* owner, std::string key, Tick tick) {
    Entry e{owner, {}, std::move(key), std::make_shared<Tick>(std::move(tick))};
    e.everyFrame = true;
    add(std::move(e));
}

void Scheduler::schedule(Object* owner, std::string key, float interval, Tick tick, int repeats, float delay) {
    Entry e{owner, {}, std::move(key), std::make_shared<Tick>(std::move(tick))};
    e.interval = seconds(interval);
    // A negative delay means the first call waits one full interval.
    e.due = Clock::shared().now() + seconds(delay >= 0 ? delay : interval);
    e.repeatsLeft = repeats;
    add(std::move(e));
}

void Scheduler::scheduleOnce(Object* owner, std::string key, float delay, std::function<void()> fn) {
    schedule(
        owner, std::move(key), delay, [fn = std::move(fn)](float) { fn(); }, 0, delay);
}

void Scheduler::unschedule(const Object* owner, const std::string& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner && e.key == key; });
}

void Scheduler::unscheduleAll(const Object* owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool Scheduler::isScheduled(const Object* owner, const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == owner && e.key == key && (!e.owner || !e.alive.expired());
    });
}

// Pausing leaves the due time alone, so a timer that falls due meanwhile fires on the first frame
// after it resumes.
void Scheduler::setPaused(const Object* owner, bool paused) {
    for (auto& e : entries_)
        if (e.owner == owner) e.paused = paused;
}

void Scheduler::runFrame(Clock::Duration now) {
    // The first frame has no predecessor, so its ticks receive 0.
    const float dt = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0.0f;
    lastFrame_ = now;
    std::erase_if(entries_, [](const Entry& e) { return e.owner && e.alive.expired(); });

    // Work on a snapshot: callbacks may add or cancel entries.
    std::vector<std::uint64_t> serials;
    serials.reserve(entries_.size());
    for (const auto& e : entries_) serials.push_back(e.serial);

    for (std::uint64_t serial : serials) {
        // Looked up afresh each time, since an earlier callback may have moved or erased entries.
        // Entries added during this frame are not in the snapshot and wait for the next.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.serial == serial; });
        if (it == entries_.end() || it->paused || (it->owner && it->alive.expired())) continue;
        if (it->everyFrame) {
            auto tick = it->tick;
            (*tick)(dt);
            continue;
        }
        if (it->due > now) continue;
        const float elapsed = std::chrono::duration<float>(it->interval).count();
        // This copy keeps the callable alive while it runs, even if its entry is erased below or
        // by the callback itself.
        auto tick = it->tick;
        if (it->repeatsLeft == 0) {
            entries_.erase(it);
        } else {
            // The count is of calls after the first: 2 gives three calls in all. A negative count
            // is never lowered and repeats without end.
            if (it->repeatsLeft > 0) --it->repeatsLeft;
            // A late frame fires once and catches up on the schedule rather than bursting.
            it->due += std::max(it->interval, Clock::Duration{1});
            // With a 100 ms interval, due at 100 and now 350, the step to 200 is still past, so
            // the next call is set for 450. The 1 ns minimum keeps a zero interval moving beyond
            // now.
            if (it->due <= now) it->due = now + std::max(it->interval, Clock::Duration{1});
        }
        (*tick)(elapsed);
    }
}

// Per-frame entries have no deadline and are left to hasUpdates. The result may already lie in the
// past, and is empty when no timer is waiting.
std::optional<Clock::Duration> Scheduler::nextDeadline() const {
    std::optional<Clock::Duration> next;
    for (const auto& e : entries_) {
        if (e.everyFrame || e.paused || (e.owner && e.alive.expired())) continue;
        if (!next || e.due < *next) next = e.due;
    }
    return next;
}

bool Scheduler::hasUpdates() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.everyFrame && !e.paused && (!e.owner || !e.alive.expired()); });
}

}  // namespace engine

#include "engine/core/MainQueue.h"

namespace engine {

// Queuing empty work is enough: the main queue's waker rouses a sleeping loop.
void Scheduler::wake() {
    MainQueue::shared().post([] {});
}

}  // namespace engine
