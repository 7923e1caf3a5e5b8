// Packet framing in both header forms, compressed replies and their bounds.

#include <gtest/gtest.h>

#include <numeric>

#include "link/LinkLimits.h"
#include "link/PacketFormat.h"

using namespace gamelink;
using Bytes = std::vector<std::uint8_t>;

// The length word counts what follows it, ids and fields but not its own four bytes, and every
// number goes high byte first. Module 200, action 300 and one field byte in the two-byte form give
// 2 + 2 + 1 = 5, with 300 written as 0x01 0x2C. Of the versions tried, only "2015101201" selects
// one-byte ids; the empty and the non-numeric version both get the two-byte form.
TEST(Framing, RequestHeaderFollowsTheServerVersion) {
    struct Case {
        const char* version;
        unsigned module, action;
        Bytes fields;
        Bytes wire;
    } cases[] = {
        {"2015101201", 100, 1, {}, {0, 0, 0, 2, 0x64, 0x01}},
        {"2015101202", 100, 1, {}, {0, 0, 0, 4, 0x00, 0x64, 0x00, 0x01}},
        {"", 100, 1, {}, {0, 0, 0, 4, 0x00, 0x64, 0x00, 0x01}},
        {"2015101201", 200, 47, {0xAB}, {0, 0, 0, 3, 0xC8, 0x2F, 0xAB}},
        {"x", 200, 300, {0xAB}, {0, 0, 0, 5, 0x00, 0xC8, 0x01, 0x2C, 0xAB}},
    };
    for (const auto& c : cases) {
        auto packet = startPacket(headerFormFor(c.version), c.module, c.action);
        packet.insert(packet.end(), c.fields.begin(), c.fields.end());
        // Must come after the fields are appended, because the length it stores covers them.
        finishPacket(packet);
        EXPECT_EQ(packet, c.wire) << c.version;
    }
}

// The body starts right after the ids, at offset 6 in the one-byte form and 8 in the two-byte
// form, and may be empty. Module 256 arrives as 0x01 0x00, so a swapped byte order would read it
// as 1.
TEST(Framing, RepliesUnpackInBothForms) {
    struct Case {
        HeaderForm form;
        Bytes packet;
        unsigned module, action;
        Bytes body;
    } cases[] = {
        {HeaderForm::OneByte, {0, 0, 0, 3, 0x64, 0x01, 0x07}, 100, 1, {0x07}},
        {HeaderForm::OneByte, {0, 0, 0, 2, 0x64, 0x01}, 100, 1, {}},
        {HeaderForm::TwoByte, {0, 0, 0, 5, 0x00, 0xC8, 0x00, 0x2F, 0x09}, 200, 47, {0x09}},
        {HeaderForm::TwoByte, {0, 0, 0, 4, 0x01, 0x00, 0x00, 0x01}, 256, 1, {}},
    };
    for (const auto& c : cases) {
        auto u = unpackReply(c.packet, c.form);
        ASSERT_TRUE(u.reply);
        EXPECT_EQ(u.reply->moduleId, c.module);
        EXPECT_EQ(u.reply->actionId, c.action);
        EXPECT_EQ(Bytes(u.reply->body.begin(), u.reply->body.end()), c.body);
    }
}

// The smallest whole packets are 6 and 8 bytes. These have 5 and 7, one short each, and the last
// ends inside the length word itself.
TEST(Framing, APacketShorterThanItsHeaderIsDropped) {
    for (auto [form, packet] : std::vector<std::pair<HeaderForm, Bytes>>{
             {HeaderForm::OneByte, {0, 0, 0, 1, 0x64}},
             {HeaderForm::TwoByte, {0, 0, 0, 3, 0x00, 0x64, 0x00}},
             {HeaderForm::TwoByte, {0, 0, 0}},
         }) {
        auto u = unpackReply(packet, form);
        EXPECT_FALSE(u.reply);
        EXPECT_EQ(u.error, UnpackError::ShorterThanHeader);
    }
}

namespace {
// Builds a reply whose ids sit inside the compressed stream. The four zero bytes reserve the
// length word, which finishPacket can fill only once the compressed size is known.
Bytes compressedPacket(const Bytes& content) {
    Bytes packet(4, 0);
    auto z = deflateBytes(content);
    packet.insert(packet.end(), z.begin(), z.end());
    finishPacket(packet);
    return packet;
}
}  // namespace

TEST(Framing, CompressedRepliesAreInflatedBeforeTheirIds) {
    Bytes content = {0x00, 0x64, 0x00, 0x35};
    Bytes fields(20000);
    // The running value is an int narrowed to a byte on each store, so the fields repeat 0 to 255
    // instead of stopping at 255.
    std::iota(fields.begin(), fields.end(), 0);
    content.insert(content.end(), fields.begin(), fields.end());
    auto u = unpackReply(compressedPacket(content), HeaderForm::TwoByte);
    ASSERT_TRUE(u.reply);
    EXPECT_TRUE(u.reply->wasCompressed);
    EXPECT_EQ(u.reply->moduleId, 100u);
    EXPECT_EQ(u.reply->actionId, 53u);
    EXPECT_EQ(Bytes(u.reply->body.begin(), u.reply->body.end()), fields);
}

TEST(Framing, ACompressedReplyOfOnlyItsIdsIsKeptInBothForms) {
    auto one = unpackReply(compressedPacket({0x64, 0x03}), HeaderForm::OneByte);
    ASSERT_TRUE(one.reply);
    EXPECT_TRUE(one.reply->wasCompressed);
    EXPECT_EQ(one.reply->actionId, 3u);
    EXPECT_TRUE(one.reply->body.empty());
    auto two = unpackReply(compressedPacket({0x00, 0x64, 0x00, 0x03}), HeaderForm::TwoByte);
    ASSERT_TRUE(two.reply);
    EXPECT_TRUE(two.reply->wasCompressed);
    EXPECT_EQ(two.reply->actionId, 3u);
}

// Data that does not inflate is not an error: the bytes after the length word are read as an
// uncompressed packet. Here 0x78 and 0x9C, which look like the start of a zlib stream, become the
// module and action ids and leave four body bytes.
TEST(Framing, ACorruptStreamIsReadAsItStands) {
    Bytes packet = {0, 0, 0, 6, 0x78, 0x9C, 0x01, 0x02, 0x03, 0x04};
    auto u = unpackReply(packet, HeaderForm::OneByte);
    ASSERT_TRUE(u.reply);
    EXPECT_FALSE(u.reply->wasCompressed);
    EXPECT_EQ(u.reply->moduleId, 0x78u);
    EXPECT_EQ(u.reply->actionId, 0x9Cu);
    EXPECT_EQ(u.reply->body.size(), 4u);
    // A stream cut short is corrupt too.
    auto whole = compressedPacket(Bytes(100, 7));
    whole.resize(whole.size() - 6);
    // Rewrites the length for the shortened packet, so that the cut stream is the only thing wrong
    // with it.
    finishPacket(whole);
    auto cut = unpackReply(whole, HeaderForm::TwoByte);
    ASSERT_TRUE(cut.reply);
    EXPECT_FALSE(cut.reply->wasCompressed);
}

// The bound is inclusive: 4096 bytes pass at a limit of 4096, while 4097 fail and set the flag.
TEST(Framing, InflatingStopsAtItsBound) {
    bool tooLarge = false;
    auto exact = deflateBytes(Bytes(4096, 1));
    EXPECT_TRUE(inflateBounded(exact, 4096, tooLarge));
    EXPECT_FALSE(tooLarge);
    auto over = deflateBytes(Bytes(4097, 1));
    EXPECT_FALSE(inflateBounded(over, 4096, tooLarge));
    EXPECT_TRUE(tooLarge);

    // A reply that would inflate past the link's limit is refused, not allocated.
    auto bomb = unpackReply(compressedPacket(Bytes(kMaxInflatedLength + 1, 0)), HeaderForm::TwoByte);
    EXPECT_FALSE(bomb.reply);
    // Unlike a corrupt stream, an oversized one does not fall back to being read uncompressed.
    EXPECT_EQ(bomb.error, UnpackError::InflatedTooLarge);
}
