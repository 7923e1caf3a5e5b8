// Every message the compiled codecs cover, both ways, through the property-list templates and
// the game link's template codec on one side and the compiled codecs on the other: the same
// seeded values must give the same bytes, and the same bytes the same values.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "MessageSamples.h"
#include "codec/QAVMsg.h"
#include "engine/core/Object.h"
#include "link/ProtocolTemplate.h"
#include "link/TemplateCodec.h"

using namespace samples;
using messages::Action;

namespace {

// Random appears four times, and the rounds still differ because the round number is part of the
// seed.
constexpr Shape kShapes[] = {Shape::Least, Shape::Most, Shape::Random, Shape::Random, Shape::Random, Shape::Random};

// The store is built on first use and then shared by all tests in this file.
gamelink::TemplateStore& templates() {
    static gamelink::TemplateStore store(COMPANION_PLIST_DIR);
    return store;
}

// The round takes the low 8 bits, the action id starts at bit 8 and the module id at bit 32, so
// actions and rounds do not share seeds while a round stays below 256. Action 100/17 in round 2
// has 0x1102 as its low half. The fixed seed makes a failing round repeatable.
std::uint64_t seedOf(const Action& a, std::size_t round) {
    return static_cast<std::uint64_t>(a.moduleId) << 32 | static_cast<std::uint64_t>(a.actionId) << 8 | round;
}

std::string idOf(const Action& a) { return std::to_string(a.moduleId) + "/" + std::to_string(a.actionId); }

// Where the codec catalogue and the protocol catalogue part ways. Each is still checked by the
// tests below; this names them.
struct KnownDifference {
    int moduleId;
    int actionId;
    const char* what;
};
constexpr KnownDifference kKnownDifferences[] = {
    {100, 17, "the reply processor adds a reply field \"coins\"; neither catalogue has one"},
    {100, 38, "the reply processor reads its result as \"resule\"; both catalogues name it \"result\""},
    {200, 20, "the reply processor reads \"award_fame\" and \"award_blood\" as one byte; both catalogues give two"},
    {100, 181, "the request builder passes \"explore_type\" as a record holding one u8; the codec writes a plain u8"},
};

// Actions the application does not send, for which the codec catalogue still gives request
// fields: no request template exists, so their frames are checked against the catalogue alone.
const std::set<std::pair<int, int>> kCodecOnlyRequests = {
    {100, 20}, {100, 62},  {100, 65},  {100, 81},  {100, 88},  {100, 90}, {100, 91},
    {100, 95}, {100, 101}, {100, 110}, {100, 111}, {100, 120}, {200, 2},  {200, 8},
};

// Tear-down also runs when an ASSERT leaves a test early, so engine objects from a broken-off
// round do not stay in the shared pool for the next test.
class CrossCheck : public ::testing::Test {
protected:
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};

}  // namespace

// The generated tree is the reference for everything here. wire() turns it into bytes without
// using either codec, so an error shared by both paths would still show up.
TEST_F(CrossCheck, EveryReplyDecodesToTheSameValuesOnBothPaths) {
    std::size_t checked = 0;
    for (const Action& a : messages::actions()) {
        if (!a.hasCodec) continue;
        const auto* down = templates().getDownProtocol(a.moduleId, a.actionId);
        ASSERT_TRUE(down) << idOf(a) << " has no reply template";
        const auto* codec = codec::findMessageCodec(a.moduleId, a.actionId);
        ASSERT_TRUE(codec) << idOf(a);
        const auto fields = messages::fields(a.reply);
        for (std::size_t round = 0; round < std::size(kShapes); ++round) {
            SCOPED_TRACE(idOf(a) + " " + std::string(a.actionName) + " round " + std::to_string(round));
            Generator gen(seedOf(a, round), kShapes[round]);
            const Node sent = gen.message(fields);
            Bytes bytes;
            wire(sent, fields, bytes);

            // The template path writes the same bytes from the same values...
            Bytes packed;
            std::string problem;
            // The last argument of toEngine is false because reply dictionaries hold nested lists
            // and records directly, not in boxes.
            ASSERT_TRUE(gamelink::packItems(down->protocol, toEngine(sent, fields, false), packed, &problem))
                << problem;
            ASSERT_EQ(packed, bytes);

            // ...and reads them back.
            auto* reply = engine::Dictionary::create();
            auto result = gamelink::processPackage(*reply, down->protocol, bytes);
            ASSERT_TRUE(result.complete) << result.stoppedAt;
            // Leftover bytes would mean the template reads fewer fields than the catalogue lists,
            // even if each value it did read were right.
            EXPECT_EQ(result.bytesLeft, 0u);
            Node viaTemplate;
            ASSERT_TRUE(fromEngine(*reply, fields, viaTemplate, problem)) << problem;
            EXPECT_TRUE(viaTemplate == sent);

            // The compiled decoder reads the same frame to the same values.
            const Bytes framed = frame(a.moduleId, a.actionId, bytes);
            // The fields start at offset 6: frame() puts four length bytes and two id bytes in
            // front of them.
            auto unpacked = codec->unpack(framed.data(), framed.size(), 6);
            ASSERT_TRUE(unpacked.ok()) << unpacked.error;
            EXPECT_EQ(unpacked.left, 0u);
            Node viaCodec;
            ASSERT_TRUE(fromCodec(*unpacked.reply, fields, viaCodec, problem)) << problem;
            EXPECT_TRUE(viaCodec == sent);
            // Draining comes after the last use of `reply` in the round. Left to tear-down, the
            // engine objects of 215 actions times six rounds would pile up, among them texts of
            // 65535 bytes.
            engine::ReleasePool::shared().drain();
        }
        ++checked;
    }
    // The fixed total keeps the loop from passing without checking anything, for instance if
    // actions lost their hasCodec mark.
    EXPECT_EQ(checked, 215u);
}

// The expected frame comes from wire() and frame(). The compiled packer must match it for every
// action with a codec, and the template packer for those that also have a request template.
TEST_F(CrossCheck, EveryRequestEncodesToTheSameBytesOnBothPaths) {
    std::size_t checked = 0;
    std::set<std::pair<int, int>> codecOnly;
    for (const Action& a : messages::actions()) {
        if (!a.hasCodec) continue;
        const auto* codec = codec::findMessageCodec(a.moduleId, a.actionId);
        ASSERT_TRUE(codec) << idOf(a);
        // Without a request of its own the action has no template to look up. The null pointer
        // then ends each round after the compiled codec's check.
        const auto* up = a.hasRequest() ? templates().getUpProtocol(a.moduleName, a.requestName) : nullptr;
        if (a.hasRequest()) {
            ASSERT_TRUE(up) << idOf(a) << " has no request template";
        } else if (a.codecRequest.count) {
            codecOnly.insert({a.moduleId, a.actionId});
        }

        const auto fields = messages::fields(a.hasRequest() ? a.request : a.codecRequest);
        for (std::size_t round = 0; round < std::size(kShapes); ++round) {
            SCOPED_TRACE(idOf(a) + " " + std::string(a.actionName) + " round " + std::to_string(round));
            // The extra XOR gives requests another random stream than the reply test uses for the
            // same action and round.
            Generator gen(seedOf(a, round) ^ 0x5EED, kShapes[round]);
            const Node sent = gen.message(fields);
            Bytes body;
            wire(sent, fields, body);
            const Bytes expected = frame(a.moduleId, a.actionId, body);

            auto packed = codec->pack(*toCodec(sent, fields));
            ASSERT_TRUE(packed.ok()) << packed.error;
            EXPECT_EQ(packed.frame, expected);
            if (!up) continue;

            // Both ids are optional in a template and are dereferenced just below, so their
            // presence has to be asserted first.
            ASSERT_TRUE(up->moduleId && up->actionId);
            EXPECT_EQ(*up->moduleId, static_cast<unsigned>(a.moduleId));
            EXPECT_EQ(*up->actionId, static_cast<unsigned>(a.actionId));
            Bytes viaTemplate;
            std::string problem;
            ASSERT_TRUE(gamelink::packItems(up->protocol, toEngine(sent, fields, true), viaTemplate, &problem))
                << problem;
            // The frame is built with the template's own ids, so this compares ids and body
            // together against the compiled codec's expected frame.
            EXPECT_EQ(frame(static_cast<int>(*up->moduleId), static_cast<int>(*up->actionId), viaTemplate), expected);

            // What the template encoder wrote, its decoder reads back to the same values.
            auto* decoded = engine::Dictionary::create();
            auto result = gamelink::processPackage(*decoded, up->protocol, viaTemplate);
            ASSERT_TRUE(result.complete) << result.stoppedAt;
            Node back;
            ASSERT_TRUE(fromEngine(*decoded, fields, back, problem)) << problem;
            EXPECT_TRUE(back == sent);
            engine::ReleasePool::shared().drain();
        }
        ++checked;
    }
    EXPECT_EQ(checked, 215u);
    // The sets must be equal, so the test fails both when a codec-only request appears that is not
    // listed and when a listed one goes away.
    EXPECT_EQ(codecOnly, kCodecOnlyRequests);
}

// The two tests above visit only actions with hasCodec set. Checking that mark here shows that the
// listed actions go through them as well.
TEST_F(CrossCheck, KnownDifferencesAreCoveredNotSkipped) {
    for (const auto& d : kKnownDifferences) {
        const Action* a = messages::findAction(d.moduleId, d.actionId);
        ASSERT_TRUE(a) << d.what;
        EXPECT_TRUE(a->hasCodec) << d.what;
        EXPECT_TRUE(codec::findMessageCodec(d.moduleId, d.actionId)) << d.what;
    }
}

TEST_F(CrossCheck, KnownDifferencesHoldOnBothPaths) {
    // Decodes one body on both paths and returns the two replies. The check inside is an EXPECT
    // because gtest's ASSERT macros need a function returning void. The engine reply is not
    // drained here, so it can be read until tear-down.
    auto decodeBoth = [](int m, int id, const Bytes& bytes) {
        auto* reply = engine::Dictionary::create();
        gamelink::processPackage(*reply, templates().getDownProtocol(m, id)->protocol, bytes);
        const Bytes framed = frame(m, id, bytes);
        auto unpacked = codec::findMessageCodec(m, id)->unpack(framed.data(), framed.size(), 6);
        EXPECT_TRUE(unpacked.ok()) << unpacked.error;
        return std::make_pair(reply, unpacked.reply);
    };

    // get_day_stone: "state" and "stone_coun", no "coins".
    auto [stoneT, stoneC] = decodeBoth(100, 17, {1, 0, 0, 0, 9});
    // The body is one state byte, 1, followed by the four-byte number 9.
    EXPECT_EQ(stoneT->u32("stone_coun"), 9u);
    EXPECT_FALSE(stoneT->has("coins"));
    EXPECT_FALSE(stoneC->get("coins"));

    // start_hero_practice: the code is under "result".
    auto [heroT, heroC] = decodeBoth(100, 38, {6, 0, 0, 0, 1});
    EXPECT_EQ(heroT->u8("result"), 6);
    EXPECT_FALSE(heroT->has("resule"));
    ASSERT_TRUE(heroC->getAs<codec::CCUChar>("result"));
    EXPECT_FALSE(heroC->get("resule"));

    // get_stss_rank_award: two-byte awards survive both paths.
    auto [awardT, awardC] = decodeBoth(200, 20, {0, 0, 0, 0, 1, 0x12, 0x34, 0xAB, 0xCD});
    // The awards are the last four bytes. 0xABCD is above 0x7FFF, so on the engine side, where
    // 16-bit fields sit in a short, it also shows that u16 returns the value unsigned.
    EXPECT_EQ(awardT->u16("award_fame"), 0x1234);
    EXPECT_EQ(awardT->u16("award_blood"), 0xABCD);
    EXPECT_EQ(awardC->getAs<codec::CCUShort>("award_fame")->value, 0x1234);
    EXPECT_EQ(awardC->getAs<codec::CCUShort>("award_blood")->value, 0xABCD);

    // explore_forbidden_book: a record holding one u8 and a plain u8 make the same frame.
    const auto* up = templates().getUpProtocol("mobile", "explore_forbidden_book");
    ASSERT_TRUE(up);
    ASSERT_EQ(up->protocol.size(), 2u);
    EXPECT_EQ(up->protocol[1].type, gamelink::FieldType::Record);
    auto* record = engine::Dictionary::create();
    record->set("explore_type", engine::CocoData<unsigned char>::create(226));
    auto* request = engine::Dictionary::create();
    request->set("forbidden_type", engine::CocoData<unsigned char>::create(1));
    // As a request, the record goes in as a boxed dictionary pointer, the same form toEngine gives
    // nested values when `request` is true.
    request->set("explore_type", engine::CocoData<engine::Dictionary*>::create(record));
    Bytes body;
    ASSERT_TRUE(gamelink::packItems(up->protocol, request, body));
    auto plain = codec::Dictionary::create();
    plain->set("forbidden_type", codec::CCUChar::create(1));
    plain->set("explore_type", codec::CCUChar::create(226));
    // A record adds no bytes of its own, so both forms give the body 1, 226. With its length of 4
    // and the ids, the frame is 0, 0, 0, 4, 100, 181, 1, 226.
    EXPECT_EQ(codec::QAVMsg::pack_100_181(*plain).frame, frame(100, 181, body));

    // Wrapped elements: the bag finds an item under "item.pack_item_info", the codec in place.
    Bytes pack{0, 1, 0, 0, 0, 0, 0, 1};
    // Nine four-byte numbers, 0 to 8, and then two single bytes. The last byte, 4, comes back as
    // "jewel_equip_level" only if everything before it was read at its right width.
    for (std::uint8_t field = 0; field < 9; ++field) pack.insert(pack.end(), {0, 0, 0, field});
    pack.insert(pack.end(), {3, 4});
    auto [bagT, bagC] = decodeBoth(100, 8, pack);
    auto elements = bagT->list("infos");
    ASSERT_EQ(elements.size(), 1u);
    ASSERT_TRUE(elements[0]->dict("item.pack_item_info"));
    EXPECT_EQ(elements[0]->dict("item.pack_item_info")->u32("item_id"), 1u);
    // The compiled codec has no key for the wrapper, so the item's fields are looked up directly
    // on the element.
    auto* element = dynamic_cast<codec::Dictionary*>(bagC->getAs<codec::Array>("infos")->at(0));
    ASSERT_TRUE(element);
    EXPECT_EQ(element->getAs<codec::CCUInt>("item_id")->value, 1u);
    EXPECT_EQ(element->getAs<codec::CCUChar>("jewel_equip_level")->value, 4);
}
