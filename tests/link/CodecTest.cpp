// The template codec: each field type at its edges, lists and records, and the failures.

#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "link/LinkLimits.h"
#include "link/ProtocolTemplate.h"
#include "link/TemplateCodec.h"

using namespace gamelink;
using engine::CocoData;
using engine::Dictionary;
using Bytes = std::vector<std::uint8_t>;

namespace {

ItemList items(const std::vector<linktest::Item>& list) {
    auto t = parseTemplate(linktest::plist({{"module_id", "100"}, {"action_id", "1"}}, list));
    EXPECT_TRUE(t);
    return t ? t->protocol : ItemList{};
}

Bytes encode(const ItemList& list, Dictionary* fields, bool expectOk = true) {
    Bytes out;
    EXPECT_EQ(packItems(list, fields, out), expectOk);
    return out;
}

struct Pool : ::testing::Test {
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};

}  // namespace

using Codec = Pool;

TEST_F(Codec, ScalarsEncodeBigEndianAtTheirEdges) {
    struct Case {
        const char* type;
        engine::Object* box;
        Bytes wire;
    } cases[] = {
        {"byte", CocoData<unsigned char>::create(0), {0x00}},
        {"byte", CocoData<unsigned char>::create(255), {0xFF}},
        {"enum", CocoData<unsigned char>::create(0x80), {0x80}},
        {"short", CocoData<short>::create(300), {0x01, 0x2C}},
        {"short", CocoData<short>::create(-1), {0xFF, 0xFF}},
        {"int", CocoData<int>::create(7), {0, 0, 0, 7}},
        {"int", CocoData<int>::create(INT32_MIN), {0x80, 0, 0, 0}},
        {"long", CocoData<unsigned long long>::create((1ull << 63) + 1), {0x80, 0, 0, 0, 0, 0, 0, 1}},
        {"string", engine::box("abc"), {0, 3, 'a', 'b', 'c'}},
        {"string", engine::box(""), {0, 0}},
        {"string", engine::box("云"), {0, 3, 0xE4, 0xBA, 0x91}},
    };
    for (const auto& c : cases) {
        auto* fields = Dictionary::create();
        fields->set("v", c.box);
        EXPECT_EQ(encode(items({{"v", c.type}}), fields), c.wire) << c.type;
    }
}

TEST_F(Codec, ScalarsDecodeIntoTheirBoxes) {
    auto list = items({{"b", "byte"}, {"e", "enum"}, {"s", "short"}, {"i", "int"}, {"l", "long"}, {"t", "string"}});
    Bytes wire = {0xFF, 0xFE, 0x80, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 0, 0, 2, 0, 4, 'a', 0, 'b', 'c'};
    auto* reply = Dictionary::create();
    auto r = processPackage(*reply, list, wire);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.bytesLeft, 0u);
    EXPECT_EQ(dynamic_cast<CocoData<char>*>(reply->get("b"))->value, char(-1));
    EXPECT_EQ(dynamic_cast<CocoData<unsigned char>*>(reply->get("e"))->value, 0xFE);
    EXPECT_EQ(dynamic_cast<CocoData<short>*>(reply->get("s"))->value, short(-32768));
    EXPECT_EQ(dynamic_cast<CocoData<int>*>(reply->get("i"))->value, -1);
    EXPECT_EQ(dynamic_cast<CocoData<unsigned long long>*>(reply->get("l"))->value, 4294967298ull);
    // A text ends early at a zero byte; its whole count is consumed.
    EXPECT_EQ(dynamic_cast<CocoData<std::string>*>(reply->get("t"))->value, "a");
}

// A decoded integer is held as a number until its box is asked for; every reader gives what
// the box of its wire type gives, the box comes once and stays, and copies, iteration, a new
// value over it and its removal work as on any boxed field.
TEST_F(Codec, ADecodedNumberReadsAsItsBoxWould) {
    struct Case {
        const char* type;
        Bytes wire;
        std::int64_t number;
        bool (*isItsBox)(engine::Object*);
    } cases[] = {
        {"byte",
         {0xFF},
         -1,
         [](engine::Object* o) {
             return dynamic_cast<CocoData<char>*>(o) && dynamic_cast<CocoData<char>*>(o)->value == char(-1);
         }},
        {"enum",
         {0xFE},
         254,
         [](engine::Object* o) {
             return dynamic_cast<CocoData<unsigned char>*>(o) &&
                    dynamic_cast<CocoData<unsigned char>*>(o)->value == 0xFE;
         }},
        {"short",
         {0x80, 0x01},
         -32767,
         [](engine::Object* o) {
             return dynamic_cast<CocoData<short>*>(o) && dynamic_cast<CocoData<short>*>(o)->value == -32767;
         }},
        {"int",
         {0x80, 0, 0, 0},
         INT32_MIN,
         [](engine::Object* o) {
             return dynamic_cast<CocoData<int>*>(o) && dynamic_cast<CocoData<int>*>(o)->value == INT32_MIN;
         }},
        {"long",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
         -2,
         [](engine::Object* o) {
             return dynamic_cast<CocoData<unsigned long long>*>(o) &&
                    dynamic_cast<CocoData<unsigned long long>*>(o)->value == ~1ull;
         }},
    };
    // A name too long to lie in its entry, beside a short one.
    const std::string longName = "a_field_name_longer_than_an_entry_holds";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Bytes wire = c.wire;
        wire.insert(wire.end(), c.wire.begin(), c.wire.end());
        const auto before = engine::liveObjectCount();
        engine::Ref<Dictionary> reply = Dictionary::create();
        ASSERT_TRUE(processPackage(*reply, items({{"v", c.type}, {longName, c.type}}), wire).complete);
        EXPECT_EQ(engine::liveObjectCount(), before + 1);  // the reply only: no box yet
        for (const std::string& key : {std::string("v"), longName}) {
            EXPECT_TRUE(reply->has(key));
            EXPECT_EQ(reply->number(key), c.number);
            EXPECT_EQ(reply->maybeNumber(key), c.number);
            EXPECT_EQ(reply->text(key), std::to_string(c.number));
            EXPECT_EQ(reply->real(key), static_cast<double>(c.number));
            EXPECT_EQ(reply->dict(key), nullptr);
            EXPECT_EQ(reply->u16(key), static_cast<std::uint16_t>(c.number));
        }
        EXPECT_EQ(engine::liveObjectCount(), before + 1);

        // A copy holds the same numbers, and its own boxes when they are asked for.
        engine::Ref<Dictionary> copied = reply->copy();
        EXPECT_EQ(copied->number("v"), c.number);
        EXPECT_TRUE(c.isItsBox(copied->get(longName)));

        engine::Object* box = reply->get("v");
        EXPECT_TRUE(c.isItsBox(box));
        EXPECT_EQ(reply->get("v"), box);  // made once
        EXPECT_EQ(reply->number("v"), c.number);
        EXPECT_EQ(integerOf(box), c.number);
        engine::Ref<engine::Object> kept = box;

        // Iteration lists every key with its box, the one `get` gives.
        std::vector<std::pair<std::string, engine::Object*>> listed;
        for (const auto& [key, value] : reply->items()) listed.emplace_back(key, value.get());
        ASSERT_EQ(listed.size(), 2u);
        EXPECT_EQ(listed[0].first, longName);
        EXPECT_EQ(listed[0].second, reply->get(longName));
        EXPECT_TRUE(c.isItsBox(listed[0].second));
        EXPECT_EQ(listed[1], (std::pair<std::string, engine::Object*>("v", box)));

        // A new value over a number, and a removal.
        reply->set(longName, engine::box("over"));
        EXPECT_EQ(reply->text(longName), "over");
        EXPECT_EQ(reply->items().front().second.get(), reply->get(longName));
        reply->remove("v");
        EXPECT_FALSE(reply->has("v"));
        EXPECT_EQ(reply->size(), 1u);

        // The box kept outlives the reply.
        reply.reset();
        copied.reset();
        engine::ReleasePool::shared().drain();
        EXPECT_TRUE(c.isItsBox(kept.get()));
        EXPECT_EQ(kept->referenceCount(), 1);
        kept.reset();
        EXPECT_EQ(engine::liveObjectCount(), before);
    }
    // A field named twice (a fight result's fields join their siblings) keeps the later value.
    linktest::TemplateFolder folder;
    folder.fight("war_result", {{"hurt", "int"}});
    TemplateStore store(folder.path());
    engine::Ref<Dictionary> reply = Dictionary::create();
    ASSERT_TRUE(processPackage(*reply, items({{"hurt", "short"}, {"war_result", "fight_monster_result"}}),
                               Bytes{0, 1, 0, 0, 0, 2}, &store)
                    .complete);
    EXPECT_EQ(reply->size(), 1u);
    EXPECT_TRUE(dynamic_cast<CocoData<int>*>(reply->get("hurt")));
    EXPECT_EQ(reply->i32("hurt"), 2);
    // Items made by hand, with no lasting key, decode the same.
    TemplateItem byHand;
    byHand.name = "n";
    byHand.type = FieldType::Short;
    auto* plain = Dictionary::create();
    EXPECT_TRUE(processPackage(*plain, ItemList{byHand}, Bytes{0, 9}).complete);
    EXPECT_EQ(dynamic_cast<CocoData<short>*>(plain->get("n"))->value, 9);
}

TEST_F(Codec, ListsAndRecordsEncodeAsTheTemplateSays) {
    auto* ids = Dictionary::create();
    ids->set("0", engine::boxInt(7));
    ids->set("1", engine::boxInt(9));
    auto* fields = Dictionary::create();
    fields->set("town_list", CocoData<Dictionary*>::create(ids));
    EXPECT_EQ(encode(items({linktest::list("town_list", {{"town_id", "int"}})}), fields),
              (Bytes{0, 2, 0, 0, 0, 7, 0, 0, 0, 9}));

    auto* rec = Dictionary::create();
    rec->set("town_id", engine::boxInt(7));
    fields->set("town_list", CocoData<Dictionary*>::create(rec));
    EXPECT_EQ(encode(items({linktest::record("town_list", {{"town_id", "int"}})}), fields), (Bytes{0, 0, 0, 7}));

    // Elements that are dictionaries of several members go member by member.
    auto* rows = Dictionary::create();
    for (int j = 0; j < 2; ++j) {
        auto* row = Dictionary::create();
        row->set("id", CocoData<short>::create(static_cast<short>(j + 1)));
        row->set("n", CocoData<unsigned char>::create(static_cast<unsigned char>(10 * j)));
        rows->set(std::to_string(j), row);
    }
    fields->set("rows", rows);
    EXPECT_EQ(encode(items({linktest::list("rows", {{"id", "short"}, {"n", "byte"}})}), fields),
              (Bytes{0, 2, 0, 1, 0, 0, 2, 10}));
}

TEST_F(Codec, NestedListsDecodeIntoKeyedDictionaries) {
    auto list = items({{"result", "enum"}, linktest::list("list", {{"id", "int"}})});
    Bytes wire = {0x01, 0x00, 0x02, 0, 0, 0, 5, 0, 0, 0, 6};
    auto* reply = Dictionary::create();
    EXPECT_TRUE(processPackage(*reply, list, wire).complete);
    EXPECT_EQ(reply->u8("result"), 1);
    auto elements = reply->list("list");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->i32("id"), 5);
    EXPECT_EQ(elements[1]->i32("id"), 6);

    auto* empty = Dictionary::create();
    EXPECT_TRUE(processPackage(*empty, list, Bytes{0x06, 0x00, 0x00}).complete);
    ASSERT_NE(empty->dict("list"), nullptr);
    EXPECT_TRUE(empty->dict("list")->empty());
}

TEST_F(Codec, DecodingStopsAtTheFirstFieldThatRunsPastTheEnd) {
    struct Case {
        const char* what;
        std::vector<linktest::Item> items;
        Bytes wire;
        std::vector<std::string> kept;
        std::string stoppedAt;
    } cases[] = {
        // An int that does not fit is not skipped for a later, shorter field.
        {"int then short", {{"a", "int"}, {"b", "short"}}, {1, 2, 3}, {}, "a"},
        {"string past the end", {{"a", "byte"}, {"t", "string"}}, {9, 0, 5, 'x'}, {"a"}, "t"},
        {"count without bytes", {{"a", "byte"}, linktest::list("l", {{"id", "int"}})}, {9, 0}, {"a"}, "l"},
        // Two bytes cannot make 65,535 elements.
        {"count past the bytes left", {linktest::list("l", {{"id", "int"}})}, {0xFF, 0xFF, 0, 0, 0, 1}, {}, "l"},
        {"empty elements", {linktest::list("l", {})}, {0xFF, 0xFF}, {}, "l"},
    };
    for (const auto& c : cases) {
        auto* reply = Dictionary::create();
        auto r = processPackage(*reply, items(c.items), c.wire);
        EXPECT_FALSE(r.complete) << c.what;
        EXPECT_EQ(r.stoppedAt, c.stoppedAt) << c.what;
        EXPECT_EQ(reply->size(), c.kept.size()) << c.what;
        for (const auto& k : c.kept) EXPECT_TRUE(reply->has(k)) << c.what;
    }
    // A list cut inside an element keeps the elements that were whole.
    auto* reply = Dictionary::create();
    auto r = processPackage(*reply, items({linktest::list("l", {{"id", "short"}, {"t", "string"}})}),
                            Bytes{0, 2, 0, 1, 0, 0, 0, 2, 0, 9});
    EXPECT_FALSE(r.complete);
    ASSERT_NE(reply->dict("l"), nullptr);
    EXPECT_EQ(reply->dict("l")->dict("0")->i16("id"), 1);
}

TEST_F(Codec, ALongerReplyLeavesBytesOver) {
    auto* reply = Dictionary::create();
    auto r = processPackage(*reply, items({{"a", "byte"}}), Bytes{1, 2, 3});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.bytesLeft, 2u);
}

TEST_F(Codec, RecordsAndFightResultsJoinTheReply) {
    linktest::TemplateFolder folder;
    folder.fight("war_result", {{"win", "enum"}, {"hurt", "int"}});
    TemplateStore store(folder.path());
    auto list =
        items({linktest::record("me", {{"lv", "short"}}), {"war_result", "fight_monster_result"}, {"z", "byte"}});
    auto* reply = Dictionary::create();
    auto r = processPackage(*reply, list, Bytes{0, 5, 1, 0, 0, 1, 0, 7}, &store);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(reply->dict("me")->i16("lv"), 5);
    EXPECT_EQ(reply->u8("win"), 1);
    EXPECT_EQ(reply->i32("hurt"), 256);
    EXPECT_EQ(reply->u8("z"), 7);
    // Without its template the fight result reads nothing and decoding goes on.
    auto* bare = Dictionary::create();
    EXPECT_TRUE(
        processPackage(*bare, items({{"f", "fight_monster_result"}, {"z", "byte"}}), Bytes{7}, &store).complete);
    EXPECT_EQ(bare->u8("z"), 7);
    // A fight result whose template holds itself stops at the nesting limit.
    folder.fight("loop", {{"n", "byte"}, {"loop", "fight_monster_result"}});
    auto* looped = Dictionary::create();
    Bytes bytes(64, 1);
    auto stopped = processPackage(*looped, items({{"loop", "fight_monster_result"}}), bytes, &store);
    EXPECT_FALSE(stopped.complete);
    EXPECT_EQ(stopped.stoppedAt, "n");
    EXPECT_EQ(stopped.bytesLeft, bytes.size() - kMaxTemplateDepth);
}

TEST_F(Codec, FailedEncodingsWriteNothing) {
    std::string longText(70000, 'x');
    auto* bigList = Dictionary::create();
    for (int j = 0; j < 65536; ++j) bigList->set(std::to_string(j), engine::boxInt(j));
    auto* holes = Dictionary::create();
    holes->set("0", engine::boxInt(1));
    holes->set("2", engine::boxInt(3));
    struct Case {
        const char* what;
        std::vector<linktest::Item> items;
        const char* key;
        engine::Object* value;
    } cases[] = {
        {"missing box", {{"a", "int"}}, nullptr, nullptr},
        {"text over 65,535 bytes", {{"a", "string"}}, "a", engine::box(longText)},
        {"list over 65,535 elements", {linktest::list("a", {{"id", "int"}})}, "a", bigList},
        {"list with a hole", {linktest::list("a", {{"id", "int"}})}, "a", holes},
        {"unknown type", {{"a", "float"}}, "a", engine::boxInt(1)},
        {"no number in the box", {{"a", "int"}}, "a", engine::box("seven")},
    };
    for (const auto& c : cases) {
        auto* fields = Dictionary::create();
        fields->set("before", engine::boxInt(1));
        if (c.key) fields->set(c.key, c.value);
        auto list = items(c.items);
        list.insert(list.begin(), TemplateItem{"before", FieldType::Int, "int", {}});
        Bytes out = {0xAA};
        std::string problem;
        EXPECT_FALSE(packItems(list, fields, out, &problem)) << c.what;
        EXPECT_EQ(out, Bytes{0xAA}) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
}

TEST_F(Codec, TemplatesLoadFromTheirFolderByName) {
    linktest::TemplateFolder folder;
    folder.request("mobile", 100, "get_player_info", 1, {});
    folder.reply("mobile", 100, "get_player_info", 1, {{"level", "int"}});
    TemplateStore store(folder.path());
    auto* up = store.getUpProtocol("mobile", "get_player_info");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->moduleId, 100u);
    EXPECT_EQ(up->actionId, 1u);
    EXPECT_TRUE(up->hasProtocol);
    EXPECT_TRUE(up->protocol.empty());
    auto* down = store.getDownProtocol(100, 1);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->actionName, "get_player_info");
    EXPECT_EQ(store.getDownProtocol(100, 2), nullptr);
    // Names that could leave the folder are refused.
    EXPECT_EQ(store.getUpProtocol("mobile", "../x"), nullptr);
    EXPECT_EQ(store.getResultProtocol("a/b"), nullptr);
    // A template that appears later is found: missing ones are not cached.
    folder.reply("mobile", 100, "start_practice", 2, {});
    EXPECT_NE(store.getDownProtocol(100, 2), nullptr);
}

TEST_F(Codec, ACorruptTemplateFileIsNotUsedUntilMended) {
    linktest::TemplateFolder folder;
    TemplateStore store(folder.path());
    const char* corrupt[] = {
        "\x89PNG garbage",
        "<?xml version=\"1.0\"?><plist><dict><key>protocol</key><array>",  // cut short
        "<plist><array/></plist>",  // not a dictionary
        "<plist><dict/></plist>",  // empty
    };
    for (const char* text : corrupt) {
        folder.write("protocol_down_100_1.plist", text);
        EXPECT_EQ(store.getDownProtocol(100, 1), nullptr) << text;
    }
    folder.reply("mobile", 100, "get_player_info", 1, {{"level", "int"}});
    ASSERT_NE(store.getDownProtocol(100, 1), nullptr);
}
