// Award codes as sentences, and the text functions of the processors.

#include <gtest/gtest.h>

#include "protocol/AwardCode.h"
#include "protocol/ReplyText.h"

TEST(AwardCode, CodesBecomeSentences) {
    struct Case {
        const char* code;
        int type;
        std::optional<std::string> sentence;
    };
    const Case cases[] = {
        {"<1_0_28_17>", 12, "恭喜您在本服仙道会天榜比赛获得16强礼包"},
        {"1_0_28_17", 12, "恭喜您在本服仙道会天榜比赛获得16强礼包"},  // brackets may be left out
        {"<2_0_5_25>", 25, "恭喜您在跨服雄霸天下比赛获得决塞礼包"},  // no group
        {"<1_0_29_99>", 25, "恭喜您在本服雄霸天下地榜比赛获得礼包"},  // a stage outside the table
        {"<x_0_29_14>", 12, "恭喜您在跨服仙道会地榜比赛获得天榜阶段礼包"},  // not a number reads 0
        {"<1__28_23>", 12, "恭喜您在本服仙道会天榜比赛获得半决赛礼包"},  // an empty piece counts
        {"<1_0_28_17>", 13, std::nullopt},
        {"<2_0_5_25>", 13, std::nullopt},
        {"1_2_3", 12, std::nullopt},
        {"", 25, std::nullopt},
        {"[礼包]Gt", 12, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(award::analytical(c.code, c.type), c.sentence) << c.code << " " << c.type;
    EXPECT_EQ(award::stepType(16), "");
    EXPECT_EQ(award::grop(0), "");
    EXPECT_EQ(award::bishaiType(13), "");
}

TEST(ReplyText, ReplaceAllAndNumbers) {
    struct Case {
        std::string text, from, to, expected;
    };
    const Case cases[] = {
        {"a[b]c[", "[", "", "ab]c"},  {"xx", "x", "xx", "xxxx"},  // inserted text is not searched again, so it ends
        {"[[Gt]]", "Gt", "", "[[]]"}, {"abc", "", "z", "abc"},   {"云溪云溪", "云", "雲", "雲溪雲溪"},
    };
    for (Case c : cases) {
        replaceAll(c.text, c.from, c.to);
        EXPECT_EQ(c.text, c.expected);
    }
    EXPECT_EQ(longLongToString(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(longLongToString(static_cast<unsigned char>(200)), "200");
    EXPECT_EQ(longLongToString(static_cast<short>(-1)), "-1");
}
