#pragma once
// The application as the hosts see it. The application layer implements it and registers
// its factory once; the hosts (window, headless driver, tests) create it through
// `makeApplication()`.

#include <functional>
#include <memory>

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    /// Everything is ready (settings read, renderer up): set up and run the first scene.
    /// Return false to end at once.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

/// Registers the application (the application layer does this with a static registration).
bool registerApplication(ApplicationFactory factory);
/// The registered application, or the engine's sample application when none is.
std::unique_ptr<Application> makeApplication();
bool hasRegisteredApplication();

}  // namespace engine
