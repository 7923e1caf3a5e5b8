// The mailbox's text helpers: markup cleaning, counting and cutting UTF-8 text.

#include <gtest/gtest.h>

#include <ctime>

#include "home/EamilTableLayer.h"

namespace {

TEST(MailText, MarkupTokensGoAndTheLettersOfTagsStay) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<b>获得&amp;奖励</b>", "b获得奖励/b"},
        {"【系统】&r恭喜&w", "系统恭喜"},
        {";;;", ""},
        {"&&ampamp", "&amp"},  // a token that forms only by the closing up stays
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(EamilTableLayer::filterString(text), c.out) << c.in;
        EXPECT_EQ(text, c.out) << "also left in the argument";
    }
}

TEST(MailText, MalformedBytesCountAsCharactersOfTheirOwn) {
    const struct {
        std::string text;
        std::size_t count;
    } cases[] = {
        {"获得奖励", 4},
        {"\xE4\xB8"
         "a",
         3},  // a three-byte lead, a continuation byte, a letter
        {"\xE0\x80\x80", 3},  // below the three-byte form's limit
        {"\xF0\x9F\x8E\x81x", 2},  // a four-byte character and a letter
        {"\xC0\xAF", 2},
        {"\xFF", 1},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EamilTableLayer::getStringCount(c.text), c.count);
        std::string joined;
        for (const auto& piece : parse(c.text)) joined += piece;
        EXPECT_EQ(joined, c.text) << "the pieces give the text back";
    }
}

TEST(MailText, CuttingByCountKeepsWholeCharacters) {
    EXPECT_EQ(EamilTableLayer::getString("获得奖励", 2), "获得");
    EXPECT_EQ(EamilTableLayer::getString("获得", 3), "获得");
    EXPECT_EQ(EamilTableLayer::getString("获得", -1), "获得");
    EXPECT_EQ(EamilTableLayer::getString("获得", 0), "");
}

TEST(MailText, ARowShowsTenCharactersThenDots) {
    EXPECT_EQ(EamilTableLayer::rowTitle("一二三四五六七八九十"), "一二三四五六七八九十");
    EXPECT_EQ(EamilTableLayer::rowTitle("一二三四五六七八九十百"), "一二三四五六七八九十...");
    EXPECT_EQ(EamilTableLayer::rowTitle("<一>"), "一");
}

TEST(MailText, ATimeIsShownAsItsLocalDate) {
    std::time_t zero = 0;
    std::tm local{};
    localtime_r(&zero, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%F", &local);
    EXPECT_EQ(EamilTableLayer::rowDate(0), expected);
    EXPECT_EQ(EamilTableLayer::rowDate(1767139200).size(), 10u);
}

}  // namespace
