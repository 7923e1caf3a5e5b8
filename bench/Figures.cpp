// Frame time of the busiest registered screen (p50 and p99 over 1,000 headless frames), and
// the resident memory after 1,000 pushes and pops of a scene against after 10.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/runtime/Screens.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/HeadlessApp.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/stack/SceneControl.h"

namespace {

std::unique_ptr<hosts::HeadlessApp>& theApp() {
    static std::unique_ptr<hosts::HeadlessApp> a;
    return a;
}

hosts::HeadlessApp& app() {
    if (!theApp()) theApp() = std::make_unique<hosts::HeadlessApp>();
    return *theApp();
}

std::size_t nodeCount(engine::Node* n) {
    std::size_t count = 0;
    n->walk([&](engine::Node&) {
        ++count;
        return true;
    });
    return count;
}

/// The registered screen with the most nodes.
std::string busiestScreen() {
    std::string best;
    std::size_t most = 0;
    for (const auto& entry : engine::ScreenRegistry::shared().all()) {
        if (!entry.build || !app().showScreen(entry.name)) continue;
        std::size_t n = nodeCount(engine::Director::shared().runningScene());
        if (n > most) most = n, best = entry.name;
    }
    return best;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void pushAndPop(int times) {
    auto* stack = SceneControl::getInstance();
    for (int i = 0; i < times; ++i) {
        stack->pushSenc(DidNotRealizeScene::create(), true);
        app().frames(5);
        stack->popSence(true);
        app().frames(5);
    }
}

void BusiestScreenFrame(benchmark::State& state) {
    static const std::string screen = busiestScreen();
    if (screen.empty() || !app().showScreen(screen)) {
        state.SkipWithError("no registered screen to draw");
        return;
    }
    app().frames(30);
    std::vector<double> ms;
    ms.reserve(1000);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        app().frames(1);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.SetLabel(screen);
}
BENCHMARK(BusiestScreenFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

void PushPopMemory(benchmark::State& state) {
    long after10 = 0, after1010 = 0;
    for (auto _ : state) {
        app().restart();
        engine::Director::shared().setFrameInterval(0.1);  // a slide in four frames
        pushAndPop(10);
        after10 = residentKilobytes();
        pushAndPop(1000);
        after1010 = residentKilobytes();
        engine::Director::shared().setFrameInterval(1.0 / 60);
    }
    state.counters["rss_after_10_kB"] = static_cast<double>(after10);
    state.counters["rss_after_1010_kB"] = static_cast<double>(after1010);
    state.counters["growth_kB"] = static_cast<double>(after1010 - after10);
}
BENCHMARK(PushPopMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    engine::prepareProcess(1, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theApp().reset();
    return 0;
}
