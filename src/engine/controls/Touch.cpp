/*
 * Routes each finger to the handlers that claimed it. touchBegan asks the registered targets in
 * priority order and records those that accept; later moves and the end or cancel go only to them.
 * Handlers may add, remove or destroy targets, or change the touches, while being called. The
 * dispatcher therefore walks over copies and checks before each delivery that the target is alive
 * and registered.
 */
#include "engine/controls/Touch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

TouchDispatcher& TouchDispatcher::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* d = new TouchDispatcher();
    return *d;
}

void TouchDispatcher::add(TouchTarget* target, int priority, bool swallows) {
    // The lifeline comes from Object: a weak pointer to it tells later whether the target still
    // exists, without keeping it alive.
    auto* object = dynamic_cast<Object*>(target);
    if (!object) {
        logLine("touch dispatcher: a handler must be an engine object");
        return;
    }
    // A target that ended without removing itself leaves its handler behind: those go here,
    // so that pages opened and closed all day do not pile them up.
    std::erase_if(handlers_, [&](const Handler& h) { return h.target == target || h.alive.expired(); });
    handlers_.push_back({target, object->lifeline(), priority, swallows, nextSerial_++});
}

void TouchDispatcher::remove(TouchTarget* target) {
    // Touches it has claimed stay on record, but delivery checks the registration, so it hears no
    // more of them.
    std::erase_if(handlers_, [&](const Handler& h) { return h.target == target; });
}

bool TouchDispatcher::isRegistered(const TouchTarget* target) const { return stillRegistered(target); }

bool TouchDispatcher::stillRegistered(const TouchTarget* t) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const Handler& h) { return h.target == t && !h.alive.expired(); });
}

void TouchDispatcher::setPriority(TouchTarget* target, int priority) {
    for (auto& h : handlers_)
        if (h.target == target) h.priority = priority;
}

void TouchDispatcher::clear() {
    // Touches in progress are forgotten without a cancel call; cancelAll is the one that tells the
    // claimants.
    handlers_.clear();
    active_.clear();
}

std::vector<TouchDispatcher::Handler> TouchDispatcher::ordered() const {
    std::vector<Handler> list;
    for (auto& h : handlers_)
        if (!h.alive.expired()) list.push_back(h);
    std::stable_sort(list.begin(), list.end(), [](const Handler& a, const Handler& b) {
        // Lower numbers are asked first: priority -1 comes before 0.
        if (a.priority != b.priority) return a.priority < b.priority;
        return a.serial > b.serial;  // among equals, the later registration first
    });
    return list;
}

std::vector<TouchTarget*> TouchDispatcher::orderedTargets() const {
    std::vector<TouchTarget*> out;
    for (auto& h : ordered()) out.push_back(h.target);
    return out;
}

std::vector<TouchTarget*> TouchDispatcher::claimants(int id) const {
    std::vector<TouchTarget*> out;
    for (const auto& a : active_)
        if (a.touch.id() == id)
            for (const auto& [target, alive] : a.claimed)
                if (!alive.expired()) out.push_back(target);
    return out;
}

bool TouchDispatcher::swallows(const TouchTarget* target) const {
    for (const auto& h : handlers_)
        if (h.target == target) return h.swallows;
    return false;
}

// The pointer is valid only until active_ changes, so callers copy what they need before calling
// handlers.
TouchDispatcher::Active* TouchDispatcher::find(int id) {
    for (auto& a : active_)
        if (a.touch.id() == id) return &a;
    return nullptr;
}

void TouchDispatcher::touchBegan(int id, Vec2 world) {
    // An id that begins again without having ended is cancelled first, so there is at most one
    // record per id.
    if (find(id)) touchCancelled(id);
    active_.push_back({Touch(id, world), {}});
    // Work on a copy: handlers may register or remove others while they are asked.
    Touch touch(id, world);
    std::vector<std::pair<TouchTarget*, std::weak_ptr<void>>> claimed;
    for (auto& h : ordered()) {
        // The list was copied before the first call, so an earlier handler may have removed or
        // destroyed this one since.
        if (h.alive.expired() || !stillRegistered(h.target)) continue;
        if (h.target->onTouchBegan(touch)) {
            claimed.emplace_back(h.target, h.alive);
            // A swallowing target ends the search, but those that claimed the touch before it keep
            // their claim.
            if (h.swallows) break;
        }
    }
    // Looked up again, because a handler may have ended or cancelled this touch and removed its
    // record.
    if (Active* a = find(id)) {
        a->touch = touch;
        a->claimed = std::move(claimed);
    }
}

void TouchDispatcher::touchMoved(int id, Vec2 world) {
    Active* a = find(id);
    if (!a) return;
    a->touch.moveTo(world);
    Touch touch = a->touch;
    auto claimed = a->claimed;
    // Both checks are needed: a new object registered at the same address would pass the second,
    // but the old lifeline has expired.
    for (auto& [target, alive] : claimed)
        if (!alive.expired() && stillRegistered(target)) target->onTouchMoved(touch);
}

void TouchDispatcher::touchEnded(int id, Vec2 world) {
    Active* a = find(id);
    if (!a) return;
    a->touch.moveTo(world);
    Touch touch = a->touch;
    auto claimed = a->claimed;
    // The record goes before the handlers run, so a handler that looks up or restarts this id does
    // not meet the finished touch.
    std::erase_if(active_, [&](const Active& x) { return x.touch.id() == id; });
    for (auto& [target, alive] : claimed)
        if (!alive.expired() && stillRegistered(target)) target->onTouchEnded(touch);
}

void TouchDispatcher::touchCancelled(int id) {
    Active* a = find(id);
    if (!a) return;
    Touch touch = a->touch;
    auto claimed = a->claimed;
    std::erase_if(active_, [&](const Active& x) { return x.touch.id() == id; });
    for (auto& [target, alive] : claimed)
        if (!alive.expired() && stillRegistered(target)) target->onTouchCancelled(touch);
}

// Takes the front record afresh on each pass, since handlers may change the list. touchCancelled
// erases the record before it calls them, so each pass removes one.
void TouchDispatcher::cancelAll() {
    while (!active_.empty()) touchCancelled(active_.front().touch.id());
}

// --- the back key ------------------------------------------------------------------------
}  // namespace engine
