/*
 * Checks how coin amounts are written and when a use is allowed, with plain function calls.
 */
#include <gtest/gtest.h>

#include "activity/daily/cornucopia/CornucopiaRules.h"

namespace {

TEST(CornucopiaRules, CoinsInFullTenThousandsOrHundredMillionsAndNeverNegative) {
    struct Case {
        std::uint32_t coins;
        const char* text;
    };
    // Division drops the remainder: 99999999 / 10000 shows 9999万. The last two values exceed a
    // signed 32-bit int and would turn negative if stored in one.
    for (const Case c : {Case{99999, "99999"}, Case{100000, "10万"}, Case{120000, "12万"}, Case{99999999, "9999万"},
                         Case{100000000, "1亿"}, Case{2147483648u, "21亿"}, Case{4294967295u, "42亿"}})
        EXPECT_EQ(cornucopia::coinsText(c.coins), c.text) << c.coins;
    EXPECT_EQ(cornucopia::gainText("获得", 120000, "铜钱"), "获得12万铜钱");
    EXPECT_FALSE(cornucopia::canUse(0));
    EXPECT_TRUE(cornucopia::canUse(1));
}

}  // namespace
