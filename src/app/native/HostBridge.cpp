#include "app/native/HostBridge.h"

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace app {
namespace {

// Answers like a host whose methods cannot be found: nothing happens, the language is 0.
class SilentHost final : public HostBridge {
public:
    void setSateWating(int) override {}
    void getApplicationInfo() override {}
    void upApplaction(int, const std::string&, const std::string&) override {}
    void getNetworkState() override {}
    void closeApp() override {}
    int getLanguage() override { return 0; }
    void nativeCrashed(const char*) noexcept override {}
};

SilentHost silent;
HostBridge* current = &silent;

std::function<std::unique_ptr<HostedApplication>()>& maker() {
    static std::function<std::unique_ptr<HostedApplication>()> m;
    return m;
}

std::unique_ptr<HostedApplication>& application() {
    static std::unique_ptr<HostedApplication> a;
    return a;
}

}  // namespace

HostBridge& host() { return *current; }

void installHost(HostBridge* bridge) { current = bridge ? bridge : &silent; }

void setApplicationMaker(std::function<std::unique_ptr<HostedApplication>()> m) { maker() = std::move(m); }

bool rendererStart(int frameWidth, int frameHeight) {
    if (auto& running = application()) {
        engine::logLine("graphics context re-created: restoring its state");
        running->restoreGraphics();
        return true;
    }
    if (!maker()) {
        engine::logLine("renderer start without an application to launch");
        return false;
    }
    application() = maker()();
    if (!application()) return false;
    engine::logf("launching the application on a %dx%d surface", frameWidth, frameHeight);
    application()->launch(frameWidth, frameHeight);
    return true;
}

void rendererFrame() {
    engine::MainQueue::shared().drain();
    if (auto& running = application()) running->runFrame();
}

HostedApplication* runningApplication() { return application().get(); }

}  // namespace app
