#pragma once
// A callback bound to an owner: it does nothing once the owner is gone. Widgets keep their
// owners' handlers this way, so a widget that outlives its screen never calls into it.
//     Handler<engine::Object*> onPress(this, &BagScene::sell);

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

template <class... Args>
class Handler {
public:
    Handler() = default;
    /// A member function of `owner`.
    template <class T>
    Handler(T* owner, void (T::*method)(Args...))
        : alive_(owner ? owner->lifeline() : std::weak_ptr<void>()), bound_(owner != nullptr) {
        if (owner) fn_ = [owner, method](Args... args) { (owner->*method)(args...); };
    }
    /// Any function, cancelled when `owner` (if given) ends.
    Handler(engine::Object* owner, std::function<void(Args...)> fn)
        : alive_(owner ? owner->lifeline() : std::weak_ptr<void>()), bound_(owner != nullptr), fn_(std::move(fn)) {}
    /// A free function or lambda with no owner.
    template <class F,
              class = std::enable_if_t<std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, Handler>>>
    Handler(F fn) : fn_(std::move(fn)) {}

    explicit operator bool() const { return fn_ && !(bound_ && alive_.expired()); }
    void operator()(Args... args) const {
        if (*this) fn_(args...);
    }

private:
    std::weak_ptr<void> alive_;
    bool bound_ = false;
    std::function<void(Args...)> fn_;
};
