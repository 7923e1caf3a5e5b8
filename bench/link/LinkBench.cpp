// Replies decoded per second on one core through the protocol templates, on a mix of every
// reply of the catalogue filled with seeded values (lists of up to eight elements).

#include <benchmark/benchmark.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "link/PacketFormat.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"

namespace {

using engine::CocoData;
using engine::Dictionary;

struct Sample {
    const gamelink::ProtocolTemplate* reply;
    std::vector<std::uint8_t> body;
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

std::vector<Sample> mix(gamelink::TemplateStore& store) {
    std::mt19937 random(20260101);
    std::vector<Sample> samples;
    for (const auto& a : messages::actions()) {
        const auto* down = store.getDownProtocol(a.moduleId, a.actionId);
        if (!down) continue;
        engine::Ref<Dictionary> fields(Dictionary::create());
        fill(random, messages::fields(a.reply), *fields, 0);
        Sample s{down, {}};
        if (gamelink::packItems(down->protocol, fields, s.body)) samples.push_back(std::move(s));
    }
    engine::ReleasePool::shared().drain();
    return samples;
}

void DecodeRepliesThroughTemplates(benchmark::State& state) {
    engine::setLogToStderr(false);
    gamelink::TemplateStore store(gamelink::defaultTemplateFolder());
    auto samples = mix(store);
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
BENCHMARK(DecodeRepliesThroughTemplates);

}  // namespace

BENCHMARK_MAIN();
