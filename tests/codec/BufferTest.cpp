// The codecs' byte buffer: byte order, strings, growth, and every read and write that must be
// refused rather than run past its bytes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "codec/Boxes.h"
#include "codec/QAVSerialization.h"

using codec::QAVSerialization;
using Bytes = std::vector<std::uint8_t>;

// The widths add up to 2 + 4 + 8 + 1 = 15 bytes with no padding or tags between them, so a reader
// has to ask for the same types in the same order.
TEST(Buffer, WritesBigEndianAndReadsTheSameValuesBack) {
    QAVSerialization out;
    out.putShort(0x1234);
    out.putInt(0x01020304);
    out.putLong(0x0102030405060708ULL);
    out.putChar(0xFE);
    const Bytes bytes = out.getBuf();
    EXPECT_EQ(bytes, (Bytes{0x12, 0x34, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 0xFE}));

    QAVSerialization in(bytes.data(), bytes.size());
    EXPECT_EQ(in.getShort(), 0x1234);
    EXPECT_EQ(in.getInt(), 0x01020304u);
    EXPECT_EQ(in.getLong(), 0x0102030405060708ULL);
    EXPECT_EQ(in.getChar(), 0xFE);
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(Buffer, StringsCarryAByteCountAndEndAtTheirFirstNul) {
    QAVSerialization out;
    ASSERT_TRUE(out.putUTF8("abc"));
    ASSERT_TRUE(out.putUTF8(""));
    EXPECT_EQ(out.getBuf(), (Bytes{0, 3, 'a', 'b', 'c', 0, 0}));

    const Bytes bytes = out.getBuf();
    QAVSerialization in(bytes.data(), bytes.size());
    std::size_t consumed = 0;
    EXPECT_EQ(in.getUTF8(&consumed), "abc");
    // The consumed size includes the two count bytes: 2 + 3 = 5 for "abc".
    EXPECT_EQ(consumed, 5u);
    EXPECT_EQ(in.getUTF8(), "");

    // The count says 4, yet the text ends at the zero after 'a'. The reader still has to move 2 +
    // 4 = 6 bytes, or the next read would return 'b' instead of 9.
    const Bytes withNul{0, 4, 'a', 0, 'b', 'c', 9};
    QAVSerialization nul(withNul.data(), withNul.size());
    EXPECT_EQ(nul.getUTF8(&consumed), "a");
    EXPECT_EQ(consumed, 6u);
    EXPECT_EQ(nul.getChar(), 9);  // the whole count was consumed
}

TEST(Buffer, ACountOfAtLeast0x8000IsUnsigned) {
    // Read as a signed short, this count would be -1. As unsigned it is 65535, and the buffer
    // holds exactly that many bytes behind it.
    Bytes bytes{0xFF, 0xFF};
    bytes.resize(2 + 65535, 'x');
    QAVSerialization in(bytes.data(), bytes.size());
    auto text = in.getUTF8();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 65535u);
}

TEST(Buffer, GrowsByDoublingOrStraightToTheNeededSize) {
    QAVSerialization fresh;
    EXPECT_TRUE(fresh.getBuf().empty());
    EXPECT_EQ(fresh.getCount(), 0u);
    EXPECT_EQ(fresh.capacity(), 1024);

    QAVSerialization w;
    // 1024 single bytes fill the first block exactly without growing it; the 1025th doubles it to
    // 2048.
    for (int i = 0; i < 1024; ++i) w.putChar(1);
    EXPECT_EQ(w.capacity(), 1024);
    w.putChar(2);
    EXPECT_EQ(w.capacity(), 2048);

    QAVSerialization big;
    // Doubling 1024 gives 2048, which is still short of 5000, so the capacity becomes the needed
    // size itself.
    const Bytes block(5000, 7);
    big.putBytes(block.data(), block.size());
    EXPECT_EQ(big.capacity(), 5000);
    EXPECT_EQ(big.getBuf(), block);
}

TEST(Buffer, RefusesNegativeAndOverflowingCapacities) {
    QAVSerialization w;
    w.putChar(1);
    EXPECT_FALSE(w.ensureCapacity(-1));
    // The limit is widened to 64 bits before the addition, because adding 1 in 32 bits would
    // overflow before the call. A refused request leaves both capacity and contents as they were.
    EXPECT_FALSE(w.ensureCapacity(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1));
    EXPECT_EQ(w.capacity(), 1024);
    EXPECT_EQ(w.getBuf(), Bytes{1});
}

TEST(Buffer, SetNumberWritesInPlaceOnlyWithinTheBlock) {
    QAVSerialization w;
    w.putInt(0);
    // 258 is 0x0102, so two bytes at index 2 become 1 and 2. The count stays 4, since the write is
    // in place and does not append.
    ASSERT_TRUE(w.setNumber(258, 2, 2));
    EXPECT_EQ(w.getBuf(), (Bytes{0, 0, 1, 2}));
    EXPECT_EQ(w.getCount(), 4u);
    ASSERT_TRUE(w.setNumber(-2, 0, 4));
    EXPECT_EQ(w.getBuf(), (Bytes{0xFF, 0xFF, 0xFF, 0xFE}));

    // Index 1023 plus two bytes ends at 1025, one past the initial 1024-byte block. The last case
    // fails on its width: a 64-bit number has only eight bytes.
    EXPECT_FALSE(w.setNumber(1, 1023, 2));
    EXPECT_FALSE(w.setNumber(1, std::numeric_limits<std::size_t>::max(), 4));  // index + width wraps
    EXPECT_FALSE(w.setNumber(1, 0, 9));
}

TEST(Buffer, ReadsPastTheEndAreRefusedAndLeaveThePosition) {
    // As a string, the first two bytes promise five bytes of text where only three follow.
    const Bytes bytes{0x00, 0x05, 'a', 'b', 0x01};
    struct Case {
        const char* what;
        bool (*read)(QAVSerialization&);
    } cases[] = {
        {"a long over five bytes", [](QAVSerialization& in) { return in.getLong().has_value(); }},
        {"a string whose count runs past the end", [](QAVSerialization& in) { return in.getUTF8().has_value(); }},
        {"a skip past the end", [](QAVSerialization& in) { return in.skip(6); }},
        {"six bytes out of five",
         [](QAVSerialization& in) {
             std::uint8_t out[6];
             return in.getBytes(out, 6);
         }},
    };
    for (const auto& c : cases) {
        // Each case gets its own reader, so a position other than 0 can only come from the refused
        // read itself.
        QAVSerialization in(bytes.data(), bytes.size());
        EXPECT_FALSE(c.read(in)) << c.what;
        EXPECT_EQ(in.getCount(), 0u) << c.what;
    }
    QAVSerialization in(bytes.data(), bytes.size());
    ASSERT_TRUE(in.skip(4));
    EXPECT_EQ(in.getChar(), 1);
    // Four skipped bytes and one read byte use up all five, so even the smallest read must now
    // fail.
    EXPECT_FALSE(in.getChar());
    EXPECT_FALSE(in.getShort());
}

TEST(Buffer, SkipMovesAReaderOn) {
    const Bytes bytes{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QAVSerialization in(bytes.data(), bytes.size());
    ASSERT_TRUE(in.skip(7));
    EXPECT_EQ(in.getChar(), 7);
}

TEST(Buffer, RefusesTextsItsStringFormCannotCarry) {
    QAVSerialization w;
    EXPECT_FALSE(w.putUTF8(std::string(65536, 'x')));
    // The explicit length 3 keeps the inner zero in the string. Such a text is refused because
    // getUTF8 would cut it there and give back "a".
    EXPECT_FALSE(w.putUTF8(std::string("a\0b", 3)));
    EXPECT_EQ(w.getCount(), 0u);
    EXPECT_TRUE(w.putUTF8(std::string(65535, 'x')));
    // 65535 is the largest value two count bytes can hold, and with the count itself the buffer
    // grows by 65537. The refusals before it wrote nothing, not even a count.
    EXPECT_EQ(w.getCount(), 65537u);
}

TEST(Buffer, GetLenReadsTheLengthWordOnlyWhenItIsThere) {
    const Bytes frame{0, 0, 1, 2};
    EXPECT_EQ(codec::getLen(frame.data(), frame.size()), 258u);
    // Three bytes cannot hold the four-byte length word, and a null pointer is refused even when
    // the size claims four.
    EXPECT_FALSE(codec::getLen(frame.data(), 3));
    EXPECT_FALSE(codec::getLen(nullptr, 4));
}

TEST(Boxes, OnlyTheShortBoxLogsItsEnd) {
    std::vector<std::string> lines;
    // The inner braces end each box's life while the sink is still set. The sink refers to the
    // local `lines`, so it is removed before that vector goes away.
    codec::setLogSink([&](const char* line) { lines.emplace_back(line); });
    { auto s = codec::CCUShort::create(5); }
    { auto l = codec::CCULong::create(5); }
    codec::setLogSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{" ~CCUShort"});
}
