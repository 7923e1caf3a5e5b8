/*
 * Checks when the two rune buttons are open: a single use needs a rune left, and the batch needs
 * VIP level 6 as well.
 */
#include <gtest/gtest.h>

#include "activity/daily/fortune_rune/RuneRules.h"

namespace {

TEST(RuneRules, TheButtonsByRunesAndVip) {
    struct Case {
        int runes;
        int vip;
        rune::Buttons buttons;
    };
    for (const Case c :
         {Case{0, 9, {false, false}}, Case{3, 5, {true, false}}, Case{3, 6, {true, true}}, Case{1, 0, {true, false}}})
        EXPECT_EQ(rune::buttonsFor(c.runes, c.vip), c.buttons) << c.runes << " " << c.vip;
    EXPECT_FALSE(rune::batchAllowed(5));
    EXPECT_TRUE(rune::batchAllowed(6));
}

}  // namespace
