#include "hosts/common/HostedRuntime.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "hosts/common/MachineHost.h"

namespace hosts {

HostedRuntime::HostedRuntime(engine::Runtime& runtime) : runtime_(runtime) {}

void HostedRuntime::launch(int, int) {
    application_ = engine::makeApplication();
    launched_ = application_ && application_->didFinishLaunching();
}

void HostedRuntime::restoreGraphics() { engine::TextureCache::shared().dropPlatformTextures(); }

void HostedRuntime::runFrame() { runtime_.frame(engine::Director::shared().frameInterval()); }

bool startApplication(engine::Runtime& runtime) {
    // The desktop and headless hosts answer the companion's questions as this machine.
    app::installHost(&machineHost());
    app::setApplicationMaker([&runtime] { return std::make_unique<HostedRuntime>(runtime); });
    const engine::Size pixels = engine::Director::shared().outputPixels();
    if (!app::rendererStart(static_cast<int>(pixels.width), static_cast<int>(pixels.height))) return false;
    auto* hosted = hostedApplication();
    return hosted && hosted->launched();
}

HostedRuntime* hostedApplication() { return dynamic_cast<HostedRuntime*>(app::runningApplication()); }

void stopApplication() {
    app::rendererStop();
    app::setApplicationMaker(nullptr);
    app::installHost(nullptr);
}

}  // namespace hosts
