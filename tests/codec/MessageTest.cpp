// The compiled codecs on the frames the catalogue fixes, and on what they must refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codec/QAVMsg.h"

using namespace codec;
using Bytes = std::vector<std::uint8_t>;

namespace {

Ref<Dictionary> fields(std::initializer_list<std::pair<const char*, ObjectRef>> items) {
    auto d = Dictionary::create();
    for (const auto& [k, v] : items) d->set(k, v);
    return d;
}
ObjectRef u8(std::uint8_t v) { return CCUChar::create(v); }
ObjectRef u16(std::uint16_t v) { return CCUShort::create(v); }
ObjectRef u32(std::uint32_t v) { return CCUInt::create(v); }
ObjectRef text(std::string v) { return String::create(std::move(v)); }
template <class Box, class... V>
ObjectRef values(V... v) {
    auto a = Array::create();
    (a->add(Box::create(v)), ...);
    return a;
}

std::uint32_t number(const Dictionary& d, std::string_view key) {
    const Object* o = d.get(key);
    if (auto* b = dynamic_cast<const CCUChar*>(o)) return b->value;
    if (auto* b = dynamic_cast<const CCUShort*>(o)) return b->value;
    if (auto* b = dynamic_cast<const CCUInt*>(o)) return b->value;
    ADD_FAILURE() << "no number under " << key;
    return 0;
}

}  // namespace

TEST(Encoders, WriteTheFramesOfTheCatalogue) {
    struct Case {
        const char* what;
        Packed (*pack)(const Dictionary&);
        Ref<Dictionary> request;
        Bytes frame;
    } cases[] = {
        {"get_player_info: no fields", QAVMsg::pack_100_1, fields({}), {0, 0, 0, 2, 0x64, 1}},
        {"assistant_login: three strings",
         QAVMsg::pack_100_0,
         fields({{"player_name", text("ab")}, {"hash_code", text("")}, {"time", text("1")}}),
         {0, 0, 0, 0x0B, 0x64, 0, 0, 2, 'a', 'b', 0, 0, 0, 1, '1'}},
        {"start_practice",
         QAVMsg::pack_100_2,
         fields({{"mission_id", u32(5)}, {"practice_time", u16(60)}, {"is_auto_sale_item", u8(1)}}),
         {0, 0, 0, 9, 0x64, 2, 0, 0, 0, 5, 0, 0x3C, 1}},
        {"get_day_stone", QAVMsg::pack_100_17, fields({{"type", u8(2)}}), {0, 0, 0, 3, 0x64, 0x11, 2}},
        {"auth_token: a request only the codecs have",
         QAVMsg::pack_100_20,
         fields({{"token", text("xyz")}}),
         {0, 0, 0, 7, 0x64, 0x14, 0, 3, 'x', 'y', 'z'}},
        {"get_hero_mission_list: a list of u32",
         QAVMsg::pack_100_54,
         fields({{"town_list", values<CCUInt>(1u, 2u)}}),
         {0, 0, 0, 0x0C, 0x64, 0x36, 0, 2, 0, 0, 0, 1, 0, 0, 0, 2}},
        {"buy_lucky_shop_item carries its own id",
         QAVMsg::pack_100_81,
         fields({{"item_id", u32(7)}}),
         {0, 0, 0, 6, 0x64, 0x51, 0, 0, 0, 7}},
        {"plant_herbs",
         QAVMsg::pack_100_88,
         fields({{"farmland_id", u32(1)}, {"player_role_id", u32(2)}, {"type", u8(3)}}),
         {0, 0, 0, 0x0B, 0x64, 0x58, 0, 0, 0, 1, 0, 0, 0, 2, 3}},
        {"get_buy_hero_challenge_info: empty list",
         QAVMsg::pack_100_119,
         fields({{"town_id_list", values<CCUShort>()}}),
         {0, 0, 0, 4, 0x64, 0x77, 0, 0}},
        {"get_buy_hero_challenge_info: list of u16",
         QAVMsg::pack_100_119,
         fields({{"town_id_list", values<CCUShort>(std::uint16_t{3}, std::uint16_t{4})}}),
         {0, 0, 0, 8, 0x64, 0x77, 0, 2, 0, 3, 0, 4}},
        {"explore_forbidden_book: a plain u8 explore_type",
         QAVMsg::pack_100_181,
         fields({{"forbidden_type", u8(1)}, {"explore_type", u8(226)}}),
         {0, 0, 0, 4, 0x64, 0xB5, 1, 0xE2}},
        {"st_login: empty texts and zeros",
         QAVMsg::pack_200_1,
         fields({{"server_name", text("")},
                 {"player_id", u32(0)},
                 {"nickname", text("")},
                 {"time", u32(0)},
                 {"pass_code", text("")}}),
         {0, 0, 0, 0x10, 0xC8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"buy_daoyuan_shop_item",
         QAVMsg::pack_200_30,
         fields({{"item_id", u8(3)}, {"item_num", u16(2)}}),
         {0, 0, 0, 5, 0xC8, 0x1E, 3, 0, 2}},
    };
    for (const auto& c : cases) {
        Packed p = c.pack(*c.request);
        ASSERT_TRUE(p.ok()) << c.what << ": " << p.error;
        EXPECT_EQ(p.frame, c.frame) << c.what;
        EXPECT_EQ(getLen(p.frame.data(), p.frame.size()), p.frame.size() - 4) << c.what;
    }
    Packed hero =
        QAVMsg::pack_100_38(*fields({{"town_id", u16(1)}, {"is_auto_sale_item", u8(0)}, {"hero_mission_type", u8(1)}}));
    EXPECT_EQ(getLen(hero.frame.data(), hero.frame.size()), 6u);
}

TEST(Encoders, RefuseWhatTheFrameCannotCarryAndWriteNothing) {
    struct Case {
        const char* what;
        Packed (*pack)(const Dictionary&);
        Ref<Dictionary> request;
        const char* field;
    } cases[] = {
        {"a missing field", QAVMsg::pack_100_2, fields({{"mission_id", u32(5)}, {"is_auto_sale_item", u8(1)}}),
         "practice_time"},
        {"a box of another width", QAVMsg::pack_100_6, fields({{"quickly_time", u32(5)}}), "quickly_time"},
        {"a number where a text belongs", QAVMsg::pack_100_20, fields({{"token", u32(5)}}), "token"},
        {"a text over 65535 bytes", QAVMsg::pack_100_20, fields({{"token", text(std::string(65536, 'x'))}}), "token"},
        {"a text holding a NUL", QAVMsg::pack_100_20, fields({{"token", text(std::string("a\0b", 3))}}), "token"},
        {"a list element of another width", QAVMsg::pack_100_54,
         fields({{"town_list", values<CCUShort>(std::uint16_t{1})}}), "town_list"},
        {"a list where a number belongs", QAVMsg::pack_100_6, fields({{"quickly_time", values<CCUShort>()}}),
         "quickly_time"},
    };
    for (const auto& c : cases) {
        Packed p = c.pack(*c.request);
        EXPECT_FALSE(p.ok()) << c.what;
        EXPECT_TRUE(p.frame.empty()) << c.what;
        EXPECT_NE(p.error.find(c.field), std::string::npos) << c.what << ": " << p.error;
    }
    auto many = Array::create();
    for (int i = 0; i < 65536; ++i) many->add(CCUInt::create(1));
    Packed p = QAVMsg::pack_100_54(*fields({{"town_list", many}}));
    EXPECT_FALSE(p.ok());
    EXPECT_TRUE(p.frame.empty());
    many->items.pop_back();
    EXPECT_TRUE(QAVMsg::pack_100_54(*fields({{"town_list", many}})).ok());  // 65535 still fits
}

// A decoded number's box is made when it is first asked for, is the same box at every later
// read, outlives its reply when kept, and a 16-bit value's end is logged once, boxed or not.
TEST(Decoders, ANumberIsBoxedOnceWhenFirstAskedFor) {
    const Bytes practice{1, 0, 0, 0, 0x0A, 0, 3};
    std::vector<std::string> lines;
    setLogSink([&](const char* line) { lines.emplace_back(line); });
    Ref<CCUChar> kept;
    {
        Unpacked boxed = QAVMsg::unpack_100_2(practice.data(), practice.size(), 0);
        Unpacked unread = QAVMsg::unpack_100_2(practice.data(), practice.size(), 0);
        ASSERT_TRUE(boxed.ok() && unread.ok());
        CCUShort* wars = boxed.reply->getAs<CCUShort>("war_times");
        ASSERT_TRUE(wars);
        EXPECT_EQ(wars->value, 3);
        EXPECT_EQ(boxed.reply->get("war_times"), wars);
        kept = Ref<CCUChar>(boxed.reply->getAs<CCUChar>("result"));
        EXPECT_EQ(boxed.reply->getAs<CCUInt>("practice_time")->value, 10u);
        EXPECT_FALSE(boxed.reply->getAs<CCUInt>("war_times"));  // a box of its own width only
    }
    setLogSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{" ~CCUShort", " ~CCUShort"}));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->value, 1);
}

TEST(Decoders, ReadTheFieldsOfTheCatalogue) {
    const Bytes practice{1, 0, 0, 0, 0x0A, 0, 3};
    Unpacked r = QAVMsg::unpack_100_2(practice.data(), practice.size(), 0);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(number(*r.reply, "result"), 1u);
    EXPECT_EQ(number(*r.reply, "practice_time"), 10u);
    EXPECT_EQ(number(*r.reply, "war_times"), 3u);
    EXPECT_TRUE(r.reply->getAs<CCUChar>("result"));
    EXPECT_TRUE(r.reply->getAs<CCUInt>("practice_time"));
    EXPECT_TRUE(r.reply->getAs<CCUShort>("war_times"));

    Bytes framed{0, 0, 0, 9, 0x64, 2};
    framed.insert(framed.end(), practice.begin(), practice.end());
    r = QAVMsg::unpack_100_2(framed.data(), framed.size(), 6);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(number(*r.reply, "practice_time"), 10u);

    r = QAVMsg::unpack_100_3(nullptr, 0, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.reply->size(), 0u);

    // buy_power: "result" in third place.
    const Bytes power{2, 0, 50, 6, 5};
    r = QAVMsg::unpack_100_58(power.data(), power.size(), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(number(*r.reply, "next_buy_ingot"), 50u);
    EXPECT_EQ(number(*r.reply, "result"), 6u);

    // notify_take_bible with its six lists empty is 13 bytes.
    const Bytes bible{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    r = QAVMsg::unpack_100_63(bible.data(), bible.size(), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.left, 0u);
    ASSERT_TRUE(r.reply->getAs<Array>("be_monster_rob_data"));
    EXPECT_EQ(r.reply->getAs<Array>("rob_data")->size(), 0u);

    // roll_cake: an empty list is read as its count alone and the fields behind it follow.
    Bytes cake{6, 1, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0};
    ASSERT_EQ(cake.size(), 22u);
    r = QAVMsg::unpack_100_68(cake.data(), cake.size(), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(number(*r.reply, "week_best_score"), 3u);
    EXPECT_EQ(number(*r.reply, "faction_score"), 4u);
}

TEST(Decoders, ReadRecordsWithoutACount) {
    Bytes reply{6};
    const Bytes gift{0, 1, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 7, 0, 8, 9};
    ASSERT_EQ(gift.size(), 25u);
    reply.insert(reply.end(), gift.begin(), gift.end());
    reply.push_back(1);
    reply.insert(reply.end(), gift.begin(), gift.end());
    ASSERT_EQ(reply.size(), 52u);
    Unpacked r = QAVMsg::unpack_100_151(reply.data(), reply.size(), 0);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.left, 0u);
    auto* next = r.reply->getAs<Dictionary>("next_end_gift");
    ASSERT_TRUE(next);
    EXPECT_EQ(number(*next, "end_gift_id"), 1u);
    EXPECT_EQ(number(*next, "buff"), 9u);
    EXPECT_EQ(number(*r.reply, "is_next"), 1u);
}

TEST(Decoders, FailClearlyOnFramesThatDoNotHoldTheirFields) {
    struct Case {
        const char* what;
        Unpacked (*unpack)(const std::uint8_t*, std::size_t, std::size_t);
        Bytes bytes;
        std::size_t offset;
        const char* field;
    } cases[] = {
        {"a frame cut inside a field", QAVMsg::unpack_100_2, {1, 0, 0, 0, 0x0A, 0}, 0, "war_times"},
        {"a string longer than the frame", QAVMsg::unpack_100_43, {0x01, 0x00, 'a', 'b', 'c'}, 0, "name"},
        {"a list count the bytes left cannot hold",
         QAVMsg::unpack_100_8,
         {0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0},
         0,
         "infos"},
        {"a list count cut in half", QAVMsg::unpack_100_18, {0}, 0, "player_gift_list"},
        {"a nested list past the end", QAVMsg::unpack_100_54, {0, 1, 0, 0, 0, 9, 0x7F, 0xFF}, 0, "mission_list"},
        {"an offset beyond the frame", QAVMsg::unpack_100_3, {0, 0}, 3, ""},
        {"no bytes at all", QAVMsg::unpack_100_45, {}, 0, "time"},
    };
    for (const auto& c : cases) {
        Unpacked r = c.unpack(c.bytes.data(), c.bytes.size(), c.offset);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_FALSE(r.reply) << c.what;
        EXPECT_NE(r.error.find(std::string("\"") + c.field + "\""), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(Decoders, CountTheBytesBehindTheLastField) {
    const Bytes longer{9, 9, 9, 9, 1, 2, 3};
    Unpacked r = QAVMsg::unpack_100_45(longer.data(), longer.size(), 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.left, 3u);
}

TEST(CodecTable, CoversTheCatalogue) {
    EXPECT_EQ(messageCodecs().size(), 215u);
    EXPECT_TRUE(findMessageCodec(100, 188));
    EXPECT_TRUE(findMessageCodec(200, 30));
    for (int none : {15, 16, 100, 109, 115, 189, 197}) EXPECT_FALSE(findMessageCodec(100, none)) << none;
    EXPECT_FALSE(findMessageCodec(200, 31));
    EXPECT_STREQ(findMessageCodec(100, 1)->name, "get_player_info");
}

// The boxes of one reply lie side by side; a list kept after its reply is gone stays whole
// while the next replies take the room the first one left.
TEST(Decoders, AListKeptAfterItsReplyStaysWhole) {
    // practise_notify: notify_type, one report (three u16, two empty lists, worship), no
    // rank award, remain_time, remain_war_times.
    const Bytes frame{1, 0, 1, 0, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6};
    Ref<Array> kept;
    for (int i = 0; i < 3000; ++i) {
        Unpacked r = QAVMsg::unpack_100_7(frame.data(), frame.size(), 0);
        ASSERT_TRUE(r.ok()) << r.error;
        if (i == 0) kept = Ref<Array>(r.reply->getAs<Array>("report_data"));
    }
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1u);
    const auto* report = dynamic_cast<const Dictionary*>(kept->at(0));
    ASSERT_TRUE(report);
    EXPECT_EQ(number(*report, "war_monster_team_index"), 2u);
    EXPECT_EQ(number(*report, "worship"), 9u);
    EXPECT_EQ(report->getAs<Array>("award_item")->size(), 0u);
}

// A text ends at its first NUL byte, wherever that lies and whatever follows the text in the
// frame: pet_animal_info has ten bytes of numbers behind its name, race_info ends on its text.
TEST(Decoders, ATextEndsAtItsFirstNulByte) {
    struct Case {
        std::string wire;
        std::string text;
    } cases[] = {
        {"", ""},
        {"qingyun", "qingyun"},
        {"qingyun!", "qingyun!"},
        {"云溪剑阁", "云溪剑阁"},
        {std::string("\0abc", 4), ""},
        {std::string("ab\0cd", 5), "ab"},
        {std::string("abcdefg\0", 8), "abcdefg"},
        {std::string("abcdefgh\0", 9), "abcdefgh"},
        {std::string("abcdefghijk\0mn", 14), "abcdefghijk"},
        {std::string("abc\0\0\0\0\0\0\0x", 11), "abc"},
        {std::string(300, 'y'), std::string(300, 'y')},
    };
    const auto join = [](Bytes a, const Bytes& b) {
        for (std::uint8_t x : b) a.push_back(x);
        return a;
    };
    for (const auto& c : cases) {
        Bytes text{static_cast<std::uint8_t>(c.wire.size() >> 8), static_cast<std::uint8_t>(c.wire.size())};
        for (char ch : c.wire) text.push_back(static_cast<std::uint8_t>(ch));

        const Bytes pet = join(text, {3, 4, 0, 0, 0, 5, 0, 0, 0, 6});
        Unpacked r = QAVMsg::unpack_100_43(pet.data(), pet.size(), 0);
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_TRUE(r.reply->getAs<String>("name"));
        EXPECT_EQ(r.reply->getAs<String>("name")->value, c.text) << c.wire.size();
        EXPECT_EQ(number(*r.reply, "lv"), 3u);
        EXPECT_EQ(number(*r.reply, "stage"), 4u);
        EXPECT_EQ(r.left, 0u);

        const Bytes race = join({1, 2, 0, 0, 0, 3, 1, 0, 0, 0, 0}, text);
        r = QAVMsg::unpack_200_21(race.data(), race.size(), 0);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.reply->getAs<String>("server_name")->value, c.text) << c.wire.size();
        EXPECT_EQ(r.reply->getAs<String>("nickname")->value, "");
        EXPECT_EQ(number(*r.reply, "next_race_time"), 3u);
        EXPECT_EQ(r.left, 0u);
    }
}

// Beyond the first sixty-four entries a dictionary still ends what each one holds: every
// 16-bit value logs its end once, whether it was boxed, held as a number or stored over.
TEST(Dictionaries, EndWhatEveryEntryHoldsHoweverManyThereAre) {
    std::vector<std::string> lines;
    setLogSink([&](const char* line) { lines.emplace_back(line); });
    std::size_t shorts = 0;
    Ref<CCUShort> kept;
    {
        auto d = Dictionary::create(4);
        std::vector<std::string> keys;
        for (int i = 0; i < 150; ++i) keys.push_back("k" + std::to_string(i));
        for (int i = 0; i < 150; ++i) {
            if (i % 3 == 0) d->set(keys[i], CCUShort::create(static_cast<std::uint16_t>(i)));
            else if (i % 3 == 1) d->addNumber<CCUShort>(keys[i], static_cast<std::uint16_t>(i));
            else d->addNumber<CCUInt>(keys[i], static_cast<std::uint32_t>(i));
            if (i % 3 != 2) ++shorts;
        }
        EXPECT_EQ(d->getAs<CCUShort>("k100")->value, 100);  // a number beyond the first 64, boxed now
        kept = Ref<CCUShort>(d->getAs<CCUShort>("k4"));
        d->set("k7", String::create("over a number"));  // its end is logged as it goes
        d->set("k9", String::create("over a box"));
        EXPECT_EQ(d->getAs<String>("k7")->value, "over a number");
        EXPECT_EQ(d->size(), 150u);
        EXPECT_EQ(lines.size(), 2u);
    }
    EXPECT_EQ(lines.size(), shorts - 1);  // all but the box still kept
    kept = nullptr;
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), shorts);
}
