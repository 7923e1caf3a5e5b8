#include "hosts/headless/HeadlessApp.h"

#include <chrono>
#include <thread>

#include "bridge/HostBridge.h"
#include "bridge/Renderer.h"
#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/platform/HttpClient.h"
#include "engine/runtime/Screens.h"
#include "engine/runtime/Startup.h"
#include "hosts/common/HostedRuntime.h"

namespace hosts {

HeadlessApp::HeadlessApp() : HeadlessApp(Options{}) {}

HeadlessApp::HeadlessApp(Options options) : options_(options), probe_([this](int n) { frames(n); }) {
    engine::RuntimeOptions ro;
    ro.headless = true;
    ro.fixedClock = options_.fixedClock;
    runtime_ = std::make_unique<engine::Runtime>(ro);
    if (!runtime_->ok()) {
        error_ = "no offscreen canvas: " + runtime_->error();
        return;
    }
    if (options_.launch) {
        if (!startApplication(*runtime_)) {
            error_ = "the application did not launch";
            return;
        }
    } else {
        engine::Director::shared().setDesignResolution(engine::Size(720, 1280));
    }
    ok_ = true;
    frames(2);
}

HeadlessApp::~HeadlessApp() {
    stopApplication();
    runtime_.reset();
}

void HeadlessApp::frames(int n) {
    if (!runtime_->ok()) return;
    for (int i = 0; i < n; ++i) {
        if (options_.launch && app::runningApplication()) app::rendererFrame();
        else runtime_->frame(engine::Director::shared().frameInterval());
    }
}

void HeadlessApp::advance(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool HeadlessApp::waitUntil(const std::function<bool()>& done, double seconds) {
    auto& clock = engine::Clock::shared();
    const auto end =
        clock.now() + std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(seconds));
    while (true) {
        if (done()) return true;
        if (clock.now() >= end) return false;
        frames(1);
        if (options_.fixedClock && engine::MainQueue::shared().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void HeadlessApp::settle() {
    int quiet = 0;
    waitUntil(
        [&] {
            bool still = engine::HttpClient::shared().pending() == 0 && !engine::Director::shared().isInTransition();
            quiet = still ? quiet + 1 : 0;
            return quiet >= 15;
        },
        10);
}

bool HeadlessApp::restart() {
    stopApplication();
    engine::Director::shared().reset();
    engine::ReleasePool::shared().drain();
    ok_ = startApplication(*runtime_);
    if (!ok_) error_ = "the application did not launch";
    frames(2);
    return ok_;
}

bool HeadlessApp::showScreen(const std::string& name) {
    const auto* entry = engine::ScreenRegistry::shared().find(name);
    if (!entry || !entry->build) return false;
    engine::Scene* scene = entry->build();
    if (!scene) return false;
    auto& director = engine::Director::shared();
    if (director.runningScene()) director.replaceScene(scene);
    else director.runWithScene(scene);
    frames(std::max(1, entry->settleFrames));
    return true;
}

bool HeadlessApp::savePNG(const std::string& path) {
    runtime_->redraw();
    return runtime_->savePNG(path);
}

std::string HeadlessApp::report(std::size_t logLines) const {
    std::string out = "visible texts:\n" + probe_.describeScreen();
    auto lines = engine::LogTail::shared().last(logLines);
    out += "last log lines:\n";
    if (lines.empty()) out += "  (none)\n";
    for (auto& l : lines) out += "  " + l + "\n";
    return out;
}

}  // namespace hosts
