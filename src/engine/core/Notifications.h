#pragma once
// The notification centre: the event bus between the link, the models and the screens.
//
// Observers register a callback under a name; `post` delivers synchronously, on the caller's
// thread (the main thread), to every observer of that name in registration order. A target
// keeps at most one registration per name: observing again replaces the callback. A target's
// registrations end by themselves when the target dies.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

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
inline void post(std::string_view name, Object* payload = nullptr) {
    NotificationCenter::shared().post(name, payload);
}

}  // namespace engine
