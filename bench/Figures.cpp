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

// The figures as measured, printed after the benchmark's own table.
struct Figures {
    std::string screen;
    double p50 = 0, p99 = 0;
    long after10 = 0, after1010 = 0;
    bool framed = false, pushed = false;
} figures;

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// Pushes and pops a scene `times` times; the number of pushes that showed their scene.
int pushAndPop(int times) {
    auto* stack = SceneControl::getInstance();
    int shown = 0;
    for (int i = 0; i < times; ++i) {
        auto* next = DidNotRealizeScene::create();
        stack->pushSenc(next, true);
        app().frames(5);
        if (engine::Director::shared().runningScene() == next) ++shown;
        stack->popSence(true);
        app().frames(5);
    }
    return shown;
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
    figures.p50 = state.counters["p50_ms"] = ms[ms.size() / 2];
    figures.p99 = state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    figures.screen = screen;
    figures.framed = true;
    state.SetLabel(screen);
}
BENCHMARK(BusiestScreenFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

void PushPopMemory(benchmark::State& state) {
    long after10 = 0, after1010 = 0;
    for (auto _ : state) {
        // A root of the scene stack, as the start-up's first pushed page would be.
        auto* root = DidNotRealizeScene::create();
        engine::Director::shared().replaceScene(root);
        SceneControl::getInstance()->setCurrentScene(root);
        engine::Director::shared().setFrameInterval(0.1);  // a slide in four frames
        app().frames(5);
        int shown = pushAndPop(10);
        after10 = residentKilobytes();
        shown += pushAndPop(1000);
        after1010 = residentKilobytes();
        if (shown != 1010) state.SkipWithError("a pushed scene did not show");
        engine::Director::shared().setFrameInterval(1.0 / 60);
    }
    state.counters["rss_after_10_kB"] = static_cast<double>(after10);
    state.counters["rss_after_1010_kB"] = static_cast<double>(after1010);
    state.counters["growth_kB"] = static_cast<double>(after1010 - after10);
    figures.after10 = after10;
    figures.after1010 = after1010;
    figures.pushed = true;
}
BENCHMARK(PushPopMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    engine::prepareProcess(1, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.framed)
        std::printf("figure: frame time of the busiest screen (%s): p50 %.2f ms, p99 %.2f ms over 1,000 headless frames\n",
                    figures.screen.c_str(), figures.p50, figures.p99);
    if (figures.pushed)
        std::printf("figure: resident memory %ld kB after 10 pushes and pops, %ld kB after 1,010: growth %ld kB\n",
                    figures.after10, figures.after1010, figures.after1010 - figures.after10);
    theApp().reset();
    return 0;
}
