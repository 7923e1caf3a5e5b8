#include "engine/core/Notifications.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* centre = new NotificationCenter();
    return *centre;
}

void NotificationCenter::observe(Object* target, std::string name, Callback callback) {
    for (auto& e : entries_) {
        if (e.target == target && e.name == name && !e.alive.expired()) {
            e.callback = std::make_shared<Callback>(std::move(callback));
            return;
        }
    }
    // The registrations of targets that have ended go at the next post, or here when no post
    // comes for a while, so that they do not pile up.
    if (entries_.size() >= purgeAt_) {
        std::erase_if(entries_, [](const Entry& e) { return e.target && e.alive.expired(); });
        purgeAt_ = std::max<std::size_t>(64, 2 * entries_.size());
    }
    entries_.push_back({target, target ? target->lifeline() : std::weak_ptr<void>(), std::move(name),
                        std::make_shared<Callback>(std::move(callback)), nextSerial_++});
}

void NotificationCenter::remove(const Object* target, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.target == target && e.name == name; });
}

void NotificationCenter::removeAll(const Object* target) {
    std::erase_if(entries_, [&](const Entry& e) { return e.target == target; });
}

void NotificationCenter::post(std::string_view name, Object* payload) {
    Ref<Object> keep(payload);  // the payload outlives every observer's call
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Callback>>> targets;
    std::erase_if(entries_, [](const Entry& e) { return e.target && e.alive.expired(); });
    for (const auto& e : entries_)
        if (e.name == name) targets.emplace_back(e.serial, e.callback);
    for (auto& target : targets) {
        const std::uint64_t serial = target.first;  // not a structured binding: clang 14 cannot capture one
        const auto& cb = target.second;
        // An observer removed (or replaced) by an earlier one in this delivery is skipped.
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.serial == serial; });
        if (it == entries_.end() || it->callback != cb || (it->target && it->alive.expired())) continue;
        (*cb)(payload);
    }
}

bool NotificationCenter::isObserving(const Object* target, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.target == target && e.name == name && (!e.target || !e.alive.expired());
    });
}

std::size_t NotificationCenter::observerCount(std::string_view name) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.name == name && (!e.target || !e.alive.expired());
    }));
}

}  // namespace engine
