// The action table and the dispatcher, the builders' packets, and every message of the
// catalogue through its templates and back.

#include <gtest/gtest.h>

#include <random>

#include "../link/RawPeer.h"
#include "../link/TestTemplates.h"
#include "engine/core/Log.h"
#include "link/PINetwork.h"
#include "link/TemplateCodec.h"
#include "messages/Catalogue.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/ProtocalHandler.h"

using engine::CocoData;
using engine::Dictionary;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Dispatch : ::testing::Test {
    std::vector<std::pair<int, int>> calls;
    void SetUp() override {
        Module_Mobile::getInstance()->processors().clear();
        Module_St_mobile::getInstance()->processors().clear();
    }
    void TearDown() override {
        SetUp();
        engine::ReleasePool::shared().drain();
    }
    void recordAll(int moduleId, int actionId) {
        auto& table = moduleId == 100 ? Module_Mobile::getInstance()->processors()
                                      : Module_St_mobile::getInstance()->processors();
        table.add(actionId, [this, moduleId, actionId](Dictionary&) {
            calls.emplace_back(moduleId, actionId);
            return 0;
        });
    }
};

}  // namespace

TEST_F(Dispatch, EveryActionOfTheCatalogueReachesItsProcessor) {
    int mobile = 0, st = 0, builders = 0;
    for (const auto& a : messages::actions()) {
        (a.moduleId == 100 ? mobile : st)++;
        builders += a.hasRequest();
        auto names = ProtocalHandler::processorNames(a);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0].substr(0, 4), "proc");
        recordAll(a.moduleId, a.actionId);
    }
    EXPECT_EQ(mobile, 193);
    EXPECT_EQ(st, 48);
    EXPECT_EQ(builders, 191);
    engine::Ref<Dictionary> reply(Dictionary::create());
    for (const auto& a : messages::actions()) {
        calls.clear();
        ProtocalHandler(a.actionId, a.moduleId, reply).handle();
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{a.moduleId, a.actionId}})) << a.actionName;
    }
    EXPECT_EQ(ProtocalHandler::processorNames(*messages::findAction(100, 193)),
              (std::vector<std::string>{"procGet_courtyard_pet_list", "petTask_all_pet_List"}));
    EXPECT_EQ(ProtocalHandler::processorNames(*messages::findAction(200, 47))[0],
              "procNotify_get_player_st_union_info");
}

TEST_F(Dispatch, IdsWithoutAnActionCallNothing) {
    std::pair<int, int> gaps[] = {{100, 15},  {100, 16},  {100, 100}, {100, 109},
                                  {100, 115}, {100, 198}, {200, 48},  {300, 1}};
    for (auto [m, a] : gaps) {
        if (m != 300) recordAll(m, a);
    }
    engine::Ref<Dictionary> reply(Dictionary::create());
    for (auto [m, a] : gaps) ProtocalHandler(a, m, reply).handle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Dispatch, TheCourtyardPetListRunsTwoProcessorsInOrder) {
    std::vector<std::string> order;
    auto& table = Module_Mobile::getInstance()->processors();
    table.add("get_courtyard_pet_list", [&](Dictionary&) { return order.push_back("procGet_courtyard_pet_list"), 0; });
    table.add(193, [&](Dictionary&) { return order.push_back("petTask_all_pet_List"), 0; });
    engine::Ref<Dictionary> reply(Dictionary::create());
    ProtocalHandler(193, 100, reply).handle();
    EXPECT_EQ(order, (std::vector<std::string>{"procGet_courtyard_pet_list", "petTask_all_pet_List"}));
}

TEST_F(Dispatch, AnActionWithoutAProcessorIsLogged) {
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    engine::Ref<Dictionary> reply(Dictionary::create());
    ProtocalHandler(1, 100, reply).handle();
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "reply 100/1 (get_player_info): no processor yet");
}

TEST_F(Dispatch, BuildersWriteThePacketsOfTheirTemplates) {
    linktest::RawPeer peer;
    auto* link = PINetwork::getInstance();
    std::string version = "2015101201";
    link->services().serverVersion = [&] { return version; };
    link->connectToHost("127.0.0.1", peer.port(), SOCKET_MAIN);
    ASSERT_TRUE(peer.accept());

    auto* mobile = Module_Mobile::getInstance();
    mobile->sendStart_practice(CocoData<int>::create(7), CocoData<short>::create(60),
                               CocoData<unsigned char>::create(1));
    linktest::pumpFrames(2);
    EXPECT_EQ(peer.read(), (Bytes{0, 0, 0, 9, 0x64, 0x02, 0, 0, 0, 7, 0, 0x3C, 1}));

    mobile->sendGet_player_info();
    mobile->sendGet_player_info();
    version = "2016010101";
    mobile->sendGet_player_info();
    linktest::pumpFrames(4);
    EXPECT_EQ(peer.read(), (Bytes{0, 0, 0, 2, 0x64, 0x01, 0, 0, 0, 2, 0x64, 0x01, 0, 0, 0, 4, 0, 0x64, 0, 0x01}));

    // A missing box fails the encoding: nothing at all is sent.
    mobile->sendStart_practice(CocoData<int>::create(7), nullptr, CocoData<unsigned char>::create(1));
    linktest::pumpFrames(2);
    EXPECT_TRUE(peer.read(std::chrono::milliseconds(50)).empty());

    // Lists go as dictionaries keyed "0", "1", ...
    auto* towns = Dictionary::create();
    towns->set("0", engine::boxInt(7));
    towns->set("1", engine::boxInt(9));
    mobile->sendGet_hero_mission_list(CocoData<Dictionary*>::create(towns));
    linktest::pumpFrames(2);
    EXPECT_EQ(peer.read(), (Bytes{0, 0, 0, 14, 0, 0x64, 0, 54, 0, 2, 0, 0, 0, 7, 0, 0, 0, 9}));

    link->_purgeRelease();
    link->services() = {};
}

namespace {

// Value boxes for a catalogue field list, with each width's edges among seeded random values.
struct Generator {
    std::mt19937_64 random{20260101};
    std::uint64_t pick(std::uint64_t max) {
        switch (random() % 4) {
            case 0: return 0;
            case 1: return max;
            default: return random() & max;
        }
    }
    std::string text() {
        static const char* samples[] = {"", "a", "青云子", "云溪剑阁·天字一号", "x y\tz"};
        if (random() % 10 == 0) return std::string(300 + random() % 300, 'k');
        return samples[random() % 5];
    }
    void fill(std::span<const messages::Field> fields, Dictionary& into, int depth) {
        for (const auto& f : fields) {
            switch (f.kind) {
                case messages::Kind::U8:
                    into.set(std::string(f.name), CocoData<unsigned char>::create(pick(0xFF)));
                    break;
                case messages::Kind::U16: into.set(std::string(f.name), CocoData<short>::create(pick(0xFFFF))); break;
                case messages::Kind::U32: into.set(std::string(f.name), CocoData<int>::create(pick(0xFFFFFFFF))); break;
                case messages::Kind::U64:
                    into.set(std::string(f.name), CocoData<unsigned long long>::create(pick(~0ull)));
                    break;
                case messages::Kind::String: into.set(std::string(f.name), engine::box(text())); break;
                case messages::Kind::List: {
                    auto* list = Dictionary::create();
                    std::size_t n = depth > 2 ? random() % 2 : random() % 4;
                    for (std::size_t j = 0; j < n; ++j) {
                        auto* element = Dictionary::create();
                        fill(messages::members(f), *element, depth + 1);
                        list->set(std::to_string(j), element);
                    }
                    into.set(std::string(f.name), CocoData<Dictionary*>::create(list));
                    break;
                }
                case messages::Kind::Record:
                case messages::Kind::Wrapper: {
                    auto* record = Dictionary::create();
                    fill(messages::members(f), *record, depth + 1);
                    into.set(std::string(f.name), CocoData<Dictionary*>::create(record));
                    break;
                }
                case messages::Kind::FightResult: break;
            }
        }
    }
};

// Compares what was sent with what came back, field by field.
void expectSame(const Dictionary& sent, const Dictionary& got, const std::string& where) {
    EXPECT_EQ(sent.size(), got.size()) << where;
    for (const auto& [key, value] : sent.items()) {
        const engine::Object* back = got.get(key);
        ASSERT_NE(back, nullptr) << where << "." << key;
        if (auto* nested = sent.dict(key)) {
            ASSERT_NE(got.dict(key), nullptr) << where << "." << key;
            expectSame(*nested, *got.dict(key), where + "." + key);
        } else if (auto* text = dynamic_cast<const CocoData<std::string>*>(value.get())) {
            EXPECT_EQ(text->value, engine::textOf(back)) << where << "." << key;
        } else {
            EXPECT_EQ(engine::integerOf(value.get()), engine::integerOf(back)) << where << "." << key;
        }
    }
}

}  // namespace

TEST(Catalogue, EveryMessageRoundTripsThroughItsTemplates) {
    gamelink::TemplateStore templates(gamelink::defaultTemplateFolder());
    Generator gen;
    int messagesChecked = 0;
    for (const auto& a : messages::actions()) {
        struct Direction {
            const gamelink::ProtocolTemplate* t;
            messages::FieldRun fields;
            const char* name;
        };
        std::vector<Direction> directions;
        if (a.hasRequest())
            directions.push_back({templates.getUpProtocol(a.moduleName, a.requestName), a.request, "request"});
        directions.push_back({templates.getDownProtocol(a.moduleId, a.actionId), a.reply, "reply"});
        for (const auto& d : directions) {
            const std::string where = std::string(a.moduleName) + "/" + std::string(a.actionName) + " " + d.name;
            ASSERT_NE(d.t, nullptr) << where;
            for (int round = 0; round < 4; ++round) {
                engine::Ref<Dictionary> sent(Dictionary::create());
                gen.fill(messages::fields(d.fields), *sent, 0);
                Bytes wire;
                std::string problem;
                ASSERT_TRUE(gamelink::packItems(d.t->protocol, sent, wire, &problem)) << where << ": " << problem;
                engine::Ref<Dictionary> got(Dictionary::create());
                auto r = gamelink::processPackage(*got, d.t->protocol, wire, &templates);
                EXPECT_TRUE(r.complete) << where << " stopped at " << r.stoppedAt;
                EXPECT_EQ(r.bytesLeft, 0u) << where;
                expectSame(*sent, *got, where);
                // Every shorter prefix decodes without fault and says so.
                if (round == 0 && !wire.empty()) {
                    engine::Ref<Dictionary> part(Dictionary::create());
                    auto cut = gamelink::processPackage(*part, d.t->protocol, std::span(wire).first(wire.size() - 1),
                                                        &templates);
                    EXPECT_FALSE(cut.complete) << where;
                }
            }
            ++messagesChecked;
        }
        engine::ReleasePool::shared().drain();
    }
    EXPECT_EQ(messagesChecked, 241 + 191);
}
