/*
 * Pins the pure rules behind the tree pages: the size of the growth bar, the caption and state of
 * the locked button, and which wish is sent, found or described. The first two tests run a table
 * of inputs against one function and the last checks its functions one by one. No scene or server
 * takes part, so a failure points straight at a rule.
 */
#include <gtest/gtest.h>

#include "activity/alliance/tree/TreeRules.h"

using namespace tree;

TEST(TreeBar, NarrowBarsScaleWideOnesStretchAndNothingOverflowsOrDividesByZero) {
    struct Case {
        std::uint32_t growth;
        std::int64_t needed;
        float width;
        // The full bar is 497 wide. 519 of 4970 comes to 51.9, below the minimum of 52, so the
        // width stays 52 and the scale shrinks to 51.9/52. At 520 the share is exactly 52 and the
        // scale is 1.
        float scale;
    };
    const Case cases[] = {
        {0, 1000, 52, 0},
        {519, 4970, 52, 51.9f / 52},
        {520, 4970, 52, 1},
        {1000, 1000, 497, 1},
        {5000000, 10000000, 248.5f, 1},  // 5 million × 497 does not fit 32 bits
        {4000000000u, 4000000000, 497, 1},
        {10, 0, 497, 1},  // a level that needs nothing shows a full bar
    };
    for (const Case& c : cases) {
        const Bar bar = barFor(c.growth, c.needed);
        EXPECT_NEAR(bar.width, c.width, 0.01) << c.growth << "/" << c.needed;
        EXPECT_NEAR(bar.scale, c.scale, 0.001) << c.growth << "/" << c.needed;
    }
}

TEST(TreeButton, FollowsTheGiftFlagAndTheBlessings) {
    struct Case {
        int gift, received, needed, blessed;
        std::string key;
        int state;
    };
    // A gift value of 24 or 0 gives button_LQ whatever the counts say. With 39, the blessings
    // received decide: below the needed 5 the caption is user_bless and the last input picks state
    // 1 or 3, while from 5 on it is YI_LING_QU in state 3 either way.
    const Case cases[] = {
        {24, 0, 5, 24, "button_LQ", 1},  {0, 9, 5, 39, "button_LQ", 1},   {39, 1, 5, 24, "user_bless", 1},
        {39, 1, 5, 39, "user_bless", 3}, {39, 5, 5, 24, "YI_LING_QU", 3}, {39, 7, 5, 39, "YI_LING_QU", 3},
    };
    for (const Case& c : cases) {
        const Button b = lockedButton(c.gift, c.received, c.needed, c.blessed);
        EXPECT_EQ(b.textKey, c.key);
        EXPECT_EQ(b.state, c.state);
    }
}

TEST(TreeWish, OnlyAMarkedStarWithAnItemIsSentAndTheServersChoiceIsFound) {
    EXPECT_EQ(wishToSend(-1, 3), -1);
    EXPECT_EQ(wishToSend(2, 3), 2);
    EXPECT_EQ(wishToSend(2, 2), -1);  // fewer than three items
    EXPECT_EQ(wishToSend(0, 0), -1);
    EXPECT_EQ(wishToSend(3, 5), -1);  // a fourth item has no star

    std::vector<Wish> wishes(4);
    EXPECT_EQ(chosenOf(wishes), -1);
    wishes[3].chosen = kYes;  // past the stars
    EXPECT_EQ(chosenOf(wishes), -1);
    wishes[1].chosen = kYes;
    EXPECT_EQ(chosenOf(wishes), 1);

    Wish coins;
    coins.name = "铜钱";
    coins.number = 50000;
    EXPECT_EQ(wishLabel(coins), "铜钱X50000");
    // The count is needed minus received, 5 - 1 = 4, and it stops at zero when more came than were
    // needed, as in 5 against 8.
    EXPECT_EQ(blessingsLeft("距离许愿物品还差%d次祝福", 5, 1), "距离许愿物品还差4次祝福");
    EXPECT_EQ(blessingsLeft("距离许愿物品还差%d次祝福", 5, 8), "距离许愿物品还差0次祝福");
}
