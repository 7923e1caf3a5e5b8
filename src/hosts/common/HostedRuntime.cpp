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

namespace {
bool g_installedMachine = false;

// True when a bridge other than the silent default is installed (a test's own phone).
bool anotherHostInstalled() {
    app::HostBridge* current = &app::host();
    app::installHost(nullptr);
    const bool other = current != &app::host();
    app::installHost(current);
    return other;
}
}  // namespace

bool startApplication(engine::Runtime& runtime) {
    // The desktop and headless hosts answer the companion's questions as this machine, unless
    // a bridge of its own (a test's phone) is already in place.
    g_installedMachine = !anotherHostInstalled() || &app::host() == &machineHost();
    if (g_installedMachine) app::installHost(&machineHost());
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
    if (g_installedMachine) app::installHost(nullptr);
    g_installedMachine = false;
}

}  // namespace hosts
