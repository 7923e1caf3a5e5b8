#pragma once
// The application object that the hosts launch: it sets up the text lookup, the frame
// interval, the design resolution and the edition's resource folders, wires the layers
// together and creates the application controller.

#include "engine/core/Object.h"
#include "engine/runtime/Application.h"

class GameFactory;

class AppDelegate : public engine::Application {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    ~AppDelegate() override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    /// The one controller, once launched.
    static GameFactory* factory();
};
