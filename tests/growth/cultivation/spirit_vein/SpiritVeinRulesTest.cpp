// The spirit vein's rules: a gather's message, the multiplier line, spent gourds and the
// badge's width.

#include <gtest/gtest.h>

#include "growth/cultivation/spirit_vein/SpiritVeinRules.h"

using namespace vein;

// A zero award marks a find: the cases with 240 leave the flag false even when lucky is 1. The
// second line, 金葫芦次数加1, needs both the golden gourd and lucky 1, so a golden gourd with 0 or a
// wooden one with 1 gives the plain 发现灵脉芦.
TEST(SpiritVeinRules, AGathersMessage) {
    struct Case {
        long long award;
        int gourd;
        int lucky;
        const char* text;
        bool vein;
    };
    for (const Case c :
         {Case{240, kWoodenGourd, 0, "获得灵气 +240", false}, Case{240, kGoldenGourd, 1, "获得灵气 +240", false},
          Case{0, kGoldenGourd, 1, "发现灵脉芦\n金葫芦次数加1", true}, Case{0, kGoldenGourd, 0, "发现灵脉芦", true},
          Case{0, kWoodenGourd, 1, "发现灵脉芦", true}, Case{0, kNoGourd, 1, "发现灵脉芦", true}}) {
        const GatherMessage m = gatherMessage(c.award, c.gourd, c.lucky);
        EXPECT_EQ(m.text, c.text) << c.award << " " << c.gourd << " " << c.lucky;
        EXPECT_EQ(m.foundVein, c.vein);
    }
    EXPECT_EQ(energyText(12800), "我的灵气 12800");
}

TEST(SpiritVeinRules, MultiplierGourdsAndBadges) {
    EXPECT_FALSE(showsMultiplier(0));
    EXPECT_FALSE(showsMultiplier(1));
    EXPECT_TRUE(showsMultiplier(2));
    EXPECT_TRUE(gourdSpent(0));
    EXPECT_TRUE(gourdSpent(-1));
    EXPECT_FALSE(gourdSpent(1));
    // A badge is 58 wide until it grows to the given width plus 20, as 60 gives 80. The two gourds
    // differ just at the limit itself.
    EXPECT_EQ(badgeWidth(kWoodenGourd, 20), 58);
    EXPECT_EQ(badgeWidth(kWoodenGourd, 58), 78) << "the wooden gourd's badge grows at exactly 58";
    EXPECT_EQ(badgeWidth(kGoldenGourd, 58), 58) << "the golden one's does not";
    EXPECT_EQ(badgeWidth(kGoldenGourd, 60), 80);
}
