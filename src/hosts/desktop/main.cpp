// The desktop host: a window of 360 × 640 points showing the 720 × 1280 design, the mouse as
// one finger and Escape as the back key.
//
//   companion [--set key=value]... [--settings FILE] [--screenshot FILE] [--frames N]
//
// --screenshot writes the window's picture after N frames (default 30) and ends.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bridge/HostBridge.h"
#include "bridge/Renderer.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDefaults.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Startup.h"
#include "hosts/common/HostedRuntime.h"

int main(int argc, char** argv) {
    auto startedAt = std::chrono::steady_clock::now();
    auto start = engine::prepareProcess(argc, argv, false);
    for (auto& e : start.errors) std::fprintf(stderr, "companion: %s\n", e.c_str());
    if (!start.errors.empty()) return 2;

    std::string screenshot;
    int frames = 30;
    bool reportFirstFrame = false;
    for (std::size_t i = 0; i < start.rest.size(); ++i) {
        const auto& a = start.rest[i];
        if (a == "--screenshot" && i + 1 < start.rest.size()) screenshot = start.rest[++i];
        else if (a == "--frames" && i + 1 < start.rest.size()) frames = std::atoi(start.rest[++i].c_str());
        else if (a == "--report-first-frame") reportFirstFrame = true;
        else {
            std::fprintf(stderr, "companion: unknown argument %s\n", a.c_str());
            return 2;
        }
    }

    engine::RuntimeOptions options;
    options.headless = false;
    options.fixedClock = false;
    double scale = engine::Settings::shared().real("window.scale", 0.5);
    options.windowSize = engine::Size(static_cast<float>(720 * scale), static_cast<float>(1280 * scale));
    engine::Runtime runtime(options);
    if (!runtime.ok()) {
        std::fprintf(stderr, "companion: cannot open a window (%s); try ./run screens\n", runtime.error().c_str());
        return 1;
    }
    if (!hosts::startApplication(runtime)) {
        hosts::stopApplication();
        return 1;
    }
    runtime.setLifecycleObserver([](bool background) {
        auto* hosted = hosts::hostedApplication();
        if (!hosted || !hosted->application()) return;
        if (background) hosted->application()->didEnterBackground();
        else hosted->application()->willEnterForeground();
        engine::UserDefaults::shared().flush();
    });

    int rc = 0;
    if (reportFirstFrame) {
        app::rendererFrame();
        auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt).count();
        std::printf("first frame after %.1f ms\n", ms);
        std::fflush(stdout);
    } else if (!screenshot.empty()) {
        for (int i = 0; i < frames; ++i) app::rendererFrame();
        if (!runtime.savePNG(screenshot)) {
            std::fprintf(stderr, "companion: cannot write %s\n", screenshot.c_str());
            rc = 1;
        }
    } else {
        rc = runtime.loop([] { app::rendererFrame(); });
    }
    hosts::stopApplication();
    engine::UserDefaults::shared().flush();
    return rc;
}
