#pragma once
// How the three layers of the home hub report their presses to the home scene.

#include "engine/core/Object.h"

class HomeTopDelegate {
public:
    virtual ~HomeTopDelegate() = default;
    /// `type`: 9 add power, 10 sign out, 11 a tap on the bar, 12 mail; `object` is null.
    virtual void homeTopAction(int type, engine::Object* object) = 0;
};

class HomeMidelDelegate {
public:
    virtual ~HomeMidelDelegate() = default;
    /// `type` is the tag of the pressed entry button; `object` is null.
    virtual void homeMidelAction(int type, engine::Object* object) = 0;
};

class HomeBottomDelegate {
public:
    virtual ~HomeBottomDelegate() = default;
    /// `type` is the tag of the pressed tab; `object` is null.
    virtual void homeBottomTopAction(int type, engine::Object* object) = 0;
};
