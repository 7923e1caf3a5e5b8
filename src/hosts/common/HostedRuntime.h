#pragma once
// The application as a host starts it: through the host bridge's renderer start, one frame at
// a time through its renderer frame, on an engine runtime (a window or an offscreen canvas).

#include <memory>

#include "bridge/HostBridge.h"
#include "bridge/Renderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace hosts {

/// The engine's application (the companion's application object) driven by the bridge.
class HostedRuntime final : public app::HostedApplication {
public:
    explicit HostedRuntime(engine::Runtime& runtime);
    void launch(int frameWidth, int frameHeight) override;
    void restoreGraphics() override;
    void runFrame() override;

    bool launched() const { return launched_; }
    engine::Application* application() const { return application_.get(); }

private:
    engine::Runtime& runtime_;
    std::unique_ptr<engine::Application> application_;
    bool launched_ = false;
};

class MachineHost;
/// The bridge both desktop hosts install.
MachineHost& machineHost();

/// Installs the machine's host bridge and starts the application on `runtime` through it; false when it would not launch.
bool startApplication(engine::Runtime& runtime);
/// The application started by `startApplication`, or null.
HostedRuntime* hostedApplication();
/// Ends it (before the runtime goes).
void stopApplication();

}  // namespace hosts
