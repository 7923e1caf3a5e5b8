// Replies decoded per second on one core through the protocol templates, on a mix of every
// reply of the catalogue filled with seeded values (lists of up to eight elements); then the
// compiled codecs against the templates on the same bytes of the messages both cover, and the
// ratio of the two.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "codec/QAVMsg.h"
#include "link/PacketFormat.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"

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
        auto r = gamelink::processPackage(*reply, s.reply->protocol, s.body, &store);
        benchmark::DoNotOptimize(r);
        bytes += s.body.size();
        reply.reset();
        engine::ReleasePool::shared().drain();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["messages"] = static_cast<double>(samples.size());
}

void DecodeRepliesThroughTemplates(benchmark::State& state) { decodeThroughTemplates(state, false); }
BENCHMARK(DecodeRepliesThroughTemplates);

void SharedMixThroughTemplates(benchmark::State& state) { decodeThroughTemplates(state, true); }
BENCHMARK(SharedMixThroughTemplates);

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
BENCHMARK(SharedMixThroughCompiledCodecs);

/// Prints the usual table and keeps each benchmark's messages per second for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end()) rates[r.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double templ = reporter.rates["SharedMixThroughTemplates"];
    const double compiled = reporter.rates["SharedMixThroughCompiledCodecs"];
    if (templ > 0 && compiled > 0)
        std::printf("compiled codecs decode %.2fx the messages per second of the templates, on the same mix\n",
                    compiled / templ);
    benchmark::Shutdown();
    return 0;
}
