#pragma once
// Targeted touch dispatch.
//
// Handlers are asked in rising order of their priority number and, among equal numbers, the
// one registered later first. A handler takes a touch by returning true from `onTouchBegan`;
// it then receives that touch's moves and its end (or cancellation). A swallowing handler
// that takes a touch hides it from every handler after it. A handler's registration ends by
// itself when the handler dies.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

class Object;

/// One finger. Locations are in world (design) coordinates.
class Touch {
public:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    void moveTo(Vec2 p) {
        previous_ = location_;
        location_ = p;
    }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

class TouchTarget {
public:
    virtual ~TouchTarget() = default;
    /// Return true to take the touch.
    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch& touch) {}
    virtual void onTouchEnded(Touch& touch) {}
    virtual void onTouchCancelled(Touch& touch) {}
};

class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// Registers `target` (which must also be an engine `Object`, whose end ends the
    /// registration). A target registers once: registering again updates its priority
    /// and swallow flag and counts as a new registration for the ordering.
    void add(TouchTarget* target, int priority, bool swallows);
    void remove(TouchTarget* target);
    bool isRegistered(const TouchTarget* target) const;
    void setPriority(TouchTarget* target, int priority);
    /// Drops every registration and every touch in flight (tests, shutdown).
    void clear();

    // The host feeds these with world coordinates.
    void touchBegan(int id, Vec2 world);
    void touchMoved(int id, Vec2 world);
    void touchEnded(int id, Vec2 world);
    void touchCancelled(int id);
    /// Cancels every touch in flight (a scene change, the window losing focus).
    void cancelAll();
    bool hasTouches() const { return !active_.empty(); }

    /// Handlers in the order they would be asked (for tests and diagnostics).
    std::vector<TouchTarget*> orderedTargets() const;
    /// The handlers that took the touch `id` and still live (for tests and diagnostics).
    std::vector<TouchTarget*> claimants(int id) const;
    /// Whether a registered handler hides the touches it takes from the handlers after it.
    bool swallows(const TouchTarget* target) const;

private:
    struct Handler {
        TouchTarget* target;
        std::weak_ptr<void> alive;
        int priority;
        bool swallows;
        std::uint64_t serial;
    };
    struct Active {
        Touch touch;
        std::vector<std::pair<TouchTarget*, std::weak_ptr<void>>> claimed;
    };
    std::vector<Handler> ordered() const;
    bool stillRegistered(const TouchTarget* t) const;
    Active* find(int id);

    std::vector<Handler> handlers_;
    std::vector<Active> active_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
