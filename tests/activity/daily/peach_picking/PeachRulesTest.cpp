/*
 * Checks the arithmetic of peach picking: which rows count as picked, what a peach is worth, how
 * amounts are worded and which row a success marks. Each test passes plain values to functions of
 * the peach namespace and needs no screen.
 */
#include <gtest/gtest.h>

#include "activity/daily/peach_picking/PeachRules.h"

namespace {

TEST(PeachRules, ThePeachesLeftAreTheLastRows) {
    struct Case {
        int left;
        std::vector<bool> picked;
    };
    // The picked rows come first: 2 left of 5 gives three true, then two false. Counts outside 0
    // to 5 act as the nearest end, so -1 is like 0 and 9 like 5.
    for (const Case& c : {Case{5, {false, false, false, false, false}}, Case{2, {true, true, true, false, false}},
                          Case{0, {true, true, true, true, true}}, Case{-1, {true, true, true, true, true}},
                          Case{9, {false, false, false, false, false}}})
        EXPECT_EQ(peach::pickedPeaches(c.left), c.picked) << c.left;
}

TEST(PeachRules, ExperienceComesFromTheTreeLevelAndAMissingLevelGivesNone) {
    Json::Value peaches;
    peaches["3"] = "125000";
    EXPECT_EQ(peach::experiencePerPeach(peaches, 3), 125000);
    EXPECT_EQ(peach::experiencePerPeach(peaches, 4), 0);
    EXPECT_EQ(peach::experiencePerPeach(Json::Value(), 3), 0);
}

TEST(PeachRules, TheLineAndThePanelShowTheirAmounts) {
    EXPECT_EQ(peach::experienceLine("经验", 99999), "(经验＋99999)");
    // 100000 is the first amount shortened here; 99999 is still written out.
    EXPECT_EQ(peach::experienceLine("经验", 100000), "(经验＋10万)");
    EXPECT_EQ(peach::experienceLine("经验", 300000000), "(经验＋3亿)");
    EXPECT_EQ(peach::shownTreeLevel(3), 85);
    EXPECT_TRUE(peach::showsSummon(1));
    EXPECT_FALSE(peach::showsSummon(0));
}

TEST(PeachRules, ASuccessMarksThePressedRowOrTheFirstUnpickedOne) {
    const std::vector<bool> picked{true, true, true, false, false};
    EXPECT_EQ(peach::rowToMark(picked, 3), 3);
    EXPECT_EQ(peach::rowToMark({true, true, true, true, false}, 3), 4);  // the second of two quick taps
    EXPECT_EQ(peach::rowToMark(picked, -1), 3);
    EXPECT_EQ(peach::rowToMark({true, true, true, true, true}, 4), -1);
    // Row 12 does not exist, so the first unpicked row, 3, is taken, just as for -1.
    EXPECT_EQ(peach::rowToMark(picked, 12), 3);
}

}  // namespace
