#pragma once
// The notification centre: the event bus between the link, the models and the screens.
//
// Observers register a callback under a name; `post` delivers synchronously, on the caller's
// thread (the main thread), to every observer of that name in registration order. A target
// keeps at most one registration per name: observing again replaces the callback. A target's
// registrations end by themselves when the target dies.
//
// A screen hears a reply through `observe`, which hands the posted object as the type its
// handler takes, or null when the object posted is not of that type (or nothing was posted):
//
//     observe(this, "rune_list", &PlutusRuneScene::rune_list);          // void rune_list(Dictionary*)
//     observe(this, "rune_use", [this](Dictionary* reply) { ... });      // where a member does not fit

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void(Object* payload)>;

    static NotificationCenter& shared();

    void observe(Object* target, std::string name, Callback callback);
    void remove(const Object* target, std::string_view name);
    void removeAll(const Object* target);
    void post(std::string_view name, Object* payload = nullptr);

    bool isObserving(const Object* target, std::string_view name) const;
    std::size_t observerCount(std::string_view name) const;

private:
    struct Entry {
        const Object* target;
        std::weak_ptr<void> alive;
        std::string name;
        std::shared_ptr<Callback> callback;
        std::uint64_t serial;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    std::size_t purgeAt_ = 64;  // the size at which `observe` drops the registrations of ended targets
};

/// Posts through the shared centre.
inline void post(std::string_view name, Object* payload = nullptr) { NotificationCenter::shared().post(name, payload); }

/// Observes `name` through the shared centre with a member of `target` that takes the posted
/// object as its own type: a `Dictionary*` for a reply, null when the object is not one.
template <class Target, class Owner, class Reply, class Result>
requires std::derived_from<Target, Owner> && std::derived_from<Target, Object> && std::derived_from<Reply, Object>
void observe(Target* target, std::string name, Result (Owner::*handler)(Reply*)) {
    NotificationCenter::shared().observe(target, std::move(name), [target, handler](Object* payload) {
        (target->*handler)(dynamic_cast<Reply*>(payload));
    });
}

/// Observes `name` through the shared centre with a callable that takes the posted object as a
/// `Dictionary*`, null when it is not one. A callable taking `Object*` goes to the centre itself.
template <class Handler>
requires std::invocable<Handler&, Dictionary*> &&
    (!std::invocable<Handler&, Object*>)void observe(Object* target, std::string name, Handler handler) {
    NotificationCenter::shared().observe(
        target, std::move(name),
        [handler = std::move(handler)](Object* payload) mutable { handler(dynamic_cast<Dictionary*>(payload)); });
}

}  // namespace engine
