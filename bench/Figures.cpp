// Frame time of the busiest registered screen (p50 and p99 over 1,000 headless frames that
// draw, and over 1,000 with nothing changed, which draw nothing), and the frames of a table of
// 10, 1,000 and 10,000 rows scrolled through at one speed (p99 over 1,000 frames). Times are
// the frame thread's CPU time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/controls/TableView.h"
#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"
#include "engine/runtime/Screens.h"
#include "engine/runtime/Startup.h"
#include "hosts/headless/HeadlessApp.h"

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
    double p50 = 0, p99 = 0;  // frames that draw
    double stillP99 = 0;  // frames with nothing changed
    std::uint64_t stillDrawn = 0;  // of those, the ones that drew
    bool framed = false;
    std::map<long, double> tableP99;  // rows -> p99 ms
} figures;

struct Percentiles {
    double p50, p99;
};
Percentiles percentiles(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// The frame's own CPU time: on a machine that other work shares, the wall clock would count
// the time this thread waited for a core.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double timedFrame() {
    const double start = threadMilliseconds();
    app().frames(1);
    return threadMilliseconds() - start;
}

void BusiestScreenFrame(benchmark::State& state) {
    static const std::string screen = busiestScreen();
    if (screen.empty() || !app().showScreen(screen)) {
        state.SkipWithError("no registered screen to draw");
        return;
    }
    app().frames(30);
    std::vector<double> drawing, still;
    drawing.reserve(1000);
    for (auto _ : state) {
        engine::Redraw::needed();  // as if something on it had changed
        drawing.push_back(timedFrame());
    }
    const auto drawnBefore = app().runtime().drawnFrameCount();
    for (int i = 0; i < 1000; ++i) still.push_back(timedFrame());
    figures.stillDrawn = app().runtime().drawnFrameCount() - drawnBefore;
    auto d = percentiles(drawing);
    figures.p50 = state.counters["p50_ms"] = d.p50;
    figures.p99 = state.counters["p99_ms"] = d.p99;
    figures.stillP99 = state.counters["still_p99_ms"] = percentiles(still).p99;
    state.counters["still_drawn"] = static_cast<double>(figures.stillDrawn);
    figures.screen = screen;
    figures.framed = true;
    state.SetLabel(screen);
}
BENCHMARK(BusiestScreenFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

// A ranking table: a row is a coloured strip, a rank, a name and a figure, as a list screen
// shows them; cells are reused and a row is filled when it comes into sight.
class RankingSource : public engine::TableViewDataSource {
public:
    explicit RankingSource(std::size_t rows) : rows_(rows) {}
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_; }
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return {720, 96}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t i) override {
        auto* cell = table->dequeueCell();
        if (!cell) {
            cell = engine::TableViewCell::create();
            auto* strip = engine::ColorLayer::create(engine::Color4(60, 40, 30, 255), 700, 90);
            strip->setTag(1);
            cell->addChild(strip);
            for (int tag = 2; tag <= 4; ++tag) {
                auto* label = engine::Label::create("", "Arial", 26);
                label->setAnchorPoint(engine::Vec2(0, 0.5f));
                label->setPosition(engine::Vec2(static_cast<float>(20 + (tag - 2) * 220), 45));
                label->setTag(tag);
                cell->addChild(label);
            }
        }
        cell->childByTag<engine::ColorLayer>(1)->setColor(i % 2 ? engine::Color3(60, 40, 30)
                                                                : engine::Color3(80, 55, 35));
        cell->childByTag<engine::Label>(2)->setString("第" + std::to_string(i + 1) + "名");
        cell->childByTag<engine::Label>(3)->setString(i % 3 ? "青云子" + std::to_string(i)
                                                            : "云溪剑阁" + std::to_string(i));
        cell->childByTag<engine::Label>(4)->setString(std::to_string(100000 - static_cast<long>(i) * 7));
        return cell;
    }

private:
    std::size_t rows_;
};

void TableScroll(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    RankingSource source(rows);
    auto* scene = engine::Scene::create();
    // Ten rows are taller than the view, so that the shortest table scrolls too.
    auto* table = engine::TableView::create(&source, engine::Size(720, 600));
    table->setPosition(engine::Vec2(0, 340));
    scene->addChild(table);
    engine::Director::shared().replaceScene(scene);
    app().frames(5);
    // One speed for every length: 24 points a frame, from the top again at the end.
    const float top = table->minOffset().y, bottom = table->maxOffset().y;
    float y = top;
    std::vector<double> ms;
    ms.reserve(1000);
    for (auto _ : state) {
        y += 24;
        if (y > bottom) y = top;
        table->setContentOffset(engine::Vec2(0, y));
        ms.push_back(timedFrame());
    }
    auto p = percentiles(ms);
    state.counters["p50_ms"] = p.p50;
    state.counters["p99_ms"] = p.p99;
    state.counters["cells"] = static_cast<double>(table->visibleCells().size() + table->reusableCount());
    figures.tableP99[static_cast<long>(rows)] = p.p99;
    engine::Director::shared().replaceScene(engine::Scene::create());
    app().frames(2);
}
BENCHMARK(TableScroll)->Arg(10)->Arg(1000)->Arg(10000)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::prepareProcess(1, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (figures.framed) {
        std::printf("figure: frame|%s: p99 %.2f ms (p50 %.2f) over 1,000 frames that draw, CPU time\n",
                    figures.screen.c_str(), figures.p99, figures.p50);
        std::printf("figure: still|p99 %.3f ms over 1,000 frames with nothing changed, %llu of them drew\n",
                    figures.stillP99, static_cast<unsigned long long>(figures.stillDrawn));
    }
    if (figures.tableP99.size() == 3)
        std::printf("figure: table|p99 %.2f / %.2f / %.2f ms at 10 / 1,000 / 10,000 rows (CPU time): %.2fx\n",
                    figures.tableP99[10], figures.tableP99[1000], figures.tableP99[10000],
                    figures.tableP99[10000] / figures.tableP99[10]);
    theApp().reset();
    return 0;
}
