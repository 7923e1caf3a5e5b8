// Replies decoded per second on one core through the protocol templates, on a mix of every
// reply of the catalogue filled with seeded values (lists of up to eight elements), with the
// objects and other heap blocks one decoded reply takes; then the compiled codecs against the
// templates on the same bytes of the messages both cover, and the ratio of the two; and the
// cost per element of a list reply of 10, 1,000 and 65,535 elements (the most a 16-bit count
// carries). Each figure is printed as a "figure:" line for bench/figures.sh: the median of
// five runs, each on one core.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <random>

#include "codec/QAVMsg.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "link/PacketFormat.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"

// Every heap block the program asks for, counted (the engine's objects take theirs from
// their own per-thread lists and are counted apart).
namespace {
std::atomic<std::int64_t> g_heapBlocks{0};
}
void* operator new(std::size_t n) {
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::CocoData;
using engine::Dictionary;

struct Sample {
    const gamelink::ProtocolTemplate* reply;
    std::vector<std::uint8_t> body;
    const codec::MessageCodec* compiled = nullptr;
    std::vector<std::uint8_t> frame;  // length word, one-byte ids, body: the compiled decoder's input
};

void fill(std::mt19937& random, std::span<const messages::Field> fields, Dictionary& into, int depth) {
    for (const auto& f : fields) {
        std::string name(f.name);
        switch (f.kind) {
            case messages::Kind::U8: into.set(name, CocoData<unsigned char>::create(random() & 0xFF)); break;
            case messages::Kind::U16: into.set(name, CocoData<short>::create(random() & 0xFFFF)); break;
            case messages::Kind::U32: into.set(name, CocoData<int>::create(random())); break;
            case messages::Kind::U64: into.set(name, CocoData<unsigned long long>::create(random())); break;
            case messages::Kind::String: into.set(name, engine::box(random() % 2 ? "云溪剑阁" : "qingyun")); break;
            case messages::Kind::List: {
                auto* list = Dictionary::create();
                std::size_t n = depth > 1 ? random() % 3 : random() % 9;
                for (std::size_t j = 0; j < n; ++j) {
                    auto* element = Dictionary::create();
                    fill(random, messages::members(f), *element, depth + 1);
                    list->set(std::to_string(j), element);
                }
                into.set(name, list);
                break;
            }
            case messages::Kind::Record:
            case messages::Kind::Wrapper: {
                auto* record = Dictionary::create();
                fill(random, messages::members(f), *record, depth + 1);
                into.set(name, record);
                break;
            }
            case messages::Kind::FightResult: break;
        }
    }
}

gamelink::TemplateStore& templates() {
    static gamelink::TemplateStore store(gamelink::defaultTemplateFolder());
    return store;
}

/// Every reply with a template; with `compiledOnly`, only those the compiled codecs cover.
std::vector<Sample> mix(bool compiledOnly) {
    std::mt19937 random(20260101);
    std::vector<Sample> samples;
    for (const auto& a : messages::actions()) {
        const auto* down = templates().getDownProtocol(a.moduleId, a.actionId);
        if (!down) continue;
        const auto* compiled = codec::findMessageCodec(a.moduleId, a.actionId);
        if (compiledOnly && !compiled) continue;
        engine::Ref<Dictionary> fields(Dictionary::create());
        fill(random, messages::fields(a.reply), *fields, 0);
        Sample s{down, {}, compiled, {}};
        if (!gamelink::packItems(down->protocol, fields, s.body)) continue;
        s.frame = gamelink::startPacket(gamelink::HeaderForm::OneByte, a.moduleId, a.actionId);
        s.frame.insert(s.frame.end(), s.body.begin(), s.body.end());
        gamelink::finishPacket(s.frame);
        samples.push_back(std::move(s));
    }
    engine::ReleasePool::shared().drain();
    return samples;
}

void decodeThroughTemplates(benchmark::State& state, bool compiledOnly) {
    engine::setLogToStderr(false);
    gamelink::TemplateStore& store = templates();
    auto samples = mix(compiledOnly);
    if (samples.empty()) {
        state.SkipWithError("no templates found");
        return;
    }
    std::size_t next = 0, bytes = 0;
    for (auto _ : state) {
        const Sample& s = samples[next];
        next = (next + 1) % samples.size();
        engine::Ref<Dictionary> reply(Dictionary::create());
        auto r = gamelink::processPackage(*reply, *s.reply, s.body, &store);
        benchmark::DoNotOptimize(r);
        bytes += s.body.size();
        reply.reset();
        engine::ReleasePool::shared().drain();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["messages"] = static_cast<double>(samples.size());
}

// Each figure is the median of five runs: on a machine that other work shares, a single run
// moves with whatever else runs beside it.
constexpr int kRuns = 5;

void DecodeRepliesThroughTemplates(benchmark::State& state) { decodeThroughTemplates(state, false); }
BENCHMARK(DecodeRepliesThroughTemplates)->Repetitions(kRuns)->ReportAggregatesOnly(true);

void SharedMixThroughTemplates(benchmark::State& state) { decodeThroughTemplates(state, true); }
BENCHMARK(SharedMixThroughTemplates)->Repetitions(kRuns)->ReportAggregatesOnly(true);

void SharedMixThroughCompiledCodecs(benchmark::State& state) {
    engine::setLogToStderr(false);
    auto samples = mix(true);
    if (samples.empty()) {
        state.SkipWithError("no templates found");
        return;
    }
    std::size_t next = 0, bytes = 0, failed = 0;
    for (auto _ : state) {
        const Sample& s = samples[next];
        next = (next + 1) % samples.size();
        codec::Unpacked r = s.compiled->unpack(s.frame.data(), s.frame.size(), 6);
        failed += !r.ok();
        benchmark::DoNotOptimize(r);
        bytes += s.body.size();
    }
    if (failed) state.SkipWithError("a compiled decoder refused a message the templates read");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["messages"] = static_cast<double>(samples.size());
}
BENCHMARK(SharedMixThroughCompiledCodecs)->Repetitions(kRuns)->ReportAggregatesOnly(true);

struct Counted {
    double objects = 0, entryBlocks = 0, heapBlocks = 0, boxesRead = 0;
} perReply;

/// What one decoded reply of the whole mix holds, on average: its objects (dictionaries and
/// text boxes; a number's box is made only when it is first read), the entry blocks of its
/// dictionaries (from the small-block lists), and the other heap blocks (long keys and texts);
/// and the objects it holds once every field has been read as a box.
void countAllocations() {
    engine::setLogToStderr(false);
    auto samples = mix(false);
    double objects = 0, entryBlocks = 0, blocks = 0, boxed = 0;
    std::function<void(const Dictionary&)> readAll = [&](const Dictionary& d) {
        for (const auto& [key, value] : d.items())
            if (auto* nested = dynamic_cast<const Dictionary*>(value.get())) readAll(*nested);
    };
    for (const auto& s : samples) {
        engine::Ref<Dictionary> reply(Dictionary::create());
        const auto liveBefore = engine::liveObjectCount();
        const auto entriesBefore = engine::smallBlocksTaken();
        const auto blocksBefore = g_heapBlocks.load();
        gamelink::processPackage(*reply, *s.reply, s.body, &templates());
        objects += static_cast<double>(engine::liveObjectCount() - liveBefore);
        entryBlocks += static_cast<double>(engine::smallBlocksTaken() - entriesBefore);
        blocks += static_cast<double>(g_heapBlocks.load() - blocksBefore);
        readAll(*reply);
        boxed += static_cast<double>(engine::liveObjectCount() - liveBefore);
    }
    engine::ReleasePool::shared().drain();
    const double n = static_cast<double>(samples.size());
    perReply = {objects / n, entryBlocks / n, blocks / n, boxed / n};
}

// A list reply of `n` elements, each an id, a name and a count, behind a result byte.
const char* kListTemplate = R"(<plist><dict><key>protocol</key><array>
<dict><key>name</key><string>result</string><key>type</key><string>enum</string></dict>
<dict><key>name</key><string>rank_list</string><key>type</key><array>
<dict><key>name</key><string>player_id</string><key>type</key><string>int</string></dict>
<dict><key>name</key><string>nickname</string><key>type</key><string>string</string></dict>
<dict><key>name</key><string>level</string><key>type</key><string>short</string></dict>
</array></dict></array></dict></plist>)";

std::map<long, double> nsPerElement;

void ListReply(benchmark::State& state) {
    static const auto listTemplate = gamelink::parseTemplate(kListTemplate);
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint8_t> body{1};
    gamelink::writeBigEndian(body, n, 2);
    for (std::size_t i = 0; i < n; ++i) {
        gamelink::writeBigEndian(body, 100000 + i, 4);
        const char* name = i % 2 ? "云溪剑阁" : "qingyun";
        gamelink::writeBigEndian(body, std::char_traits<char>::length(name), 2);
        body.insert(body.end(), name, name + std::char_traits<char>::length(name));
        gamelink::writeBigEndian(body, i % 200, 2);
    }
    for (auto _ : state) {
        engine::Ref<Dictionary> reply(Dictionary::create());
        auto r = gamelink::processPackage(*reply, *listTemplate, body);
        benchmark::DoNotOptimize(r);
        reply.reset();
        engine::ReleasePool::shared().drain();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(ListReply)->Arg(10)->Arg(1000)->Arg(65535)->Repetitions(kRuns)->ReportAggregatesOnly(true);

/// Prints the usual table and keeps each benchmark's messages per second for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            std::string name = r.run_name.str();
            if (auto at = name.find("/repeats:"); at != std::string::npos) name.resize(at);
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end()) rates[name] = it->second.value;
            if (it != r.counters.end() && name.rfind("ListReply/", 0) == 0)
                nsPerElement[std::atol(name.c_str() + 10)] = 1e9 / it->second.value;
        }
    }
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    countAllocations();
    const double all = reporter.rates["DecodeRepliesThroughTemplates"];
    const double templ = reporter.rates["SharedMixThroughTemplates"];
    const double compiled = reporter.rates["SharedMixThroughCompiledCodecs"];
    if (all > 0)
        std::printf(
            "figure: decode|%.2f M replies/s (%.0f ns each); one reply holds %.1f objects, %.1f entry blocks and "
            "%.1f other heap blocks (numbers boxed on first read: %.1f objects once all is read)\n",
            all / 1e6, 1e9 / all, perReply.objects, perReply.entryBlocks, perReply.heapBlocks, perReply.boxesRead);
    if (templ > 0 && compiled > 0)
        std::printf("figure: compiled|%.2fx (%.2f M/s against %.2f M/s on the %s)\n", compiled / templ, compiled / 1e6,
                    templ / 1e6, "215 messages both cover");
    if (nsPerElement.size() == 3) {
        const double small = nsPerElement.begin()->second, large = nsPerElement.rbegin()->second;
        std::printf("figure: list|%.0f / %.0f / %.0f ns per element at 10 / 1,000 / 65,535: %.2fx\n", small,
                    nsPerElement[1000], large, large / small);
    }
    benchmark::Shutdown();
    return 0;
}
