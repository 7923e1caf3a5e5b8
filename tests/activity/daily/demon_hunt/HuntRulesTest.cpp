/*
 * Checks the demon-hunt rules without a scene: which hunt each button offers, how an award is
 * worded, how awards join into one message, and where each stands on screen. Both the message and
 * the screen set two awards to a line, so the two layouts are checked side by side.
 */
#include <gtest/gtest.h>

#include "activity/daily/demon_hunt/HuntRules.h"

namespace {

TEST(HuntRules, TheButtonsByWhatIsLeft) {
    struct Case {
        int free, coin;
        hunt::LeftButton left;
    };
    // Free hunts come first: with 2 free and 5 coin hunts the badge is 2. At 0 and 0 the coin
    // title and tag stay, but the button is dead.
    for (const Case& c :
         {Case{2, 5, {"lie_yao_free", hunt::kFree, 2, true}}, Case{0, 5, {"lie_yao_butn1", hunt::kCoins, 5, true}},
          Case{0, 0, {"lie_yao_butn1", hunt::kCoins, 0, false}}}) {
        const hunt::LeftButton left = hunt::leftButton(c.free, c.coin);
        EXPECT_STREQ(left.titleKey, c.left.titleKey) << c.free << "/" << c.coin;
        EXPECT_EQ(left.tag, c.left.tag);
        EXPECT_EQ(left.badge, c.left.badge);
        EXPECT_EQ(left.live, c.left.live);
    }
    EXPECT_EQ(hunt::rightButton(3), (hunt::RightButton{3, true}));
    EXPECT_EQ(hunt::rightButton(0), (hunt::RightButton{0, false}));
}

TEST(HuntRules, AwardsTwoALineInMessageAndOnScreen) {
    const hunt::AwardWords words{"铜钱", "阅历", "龙鱼令"};
    EXPECT_EQ(hunt::awardText(0, "", 1500, words), "铜钱 +1500");
    EXPECT_EQ(hunt::awardText(1, "聚灵石", 2, words), "聚灵石 +2");
    // Type 4 has its own name, which is not among the three words passed in. A type without a
    // name, such as 9, gives no text at all.
    EXPECT_EQ(hunt::awardText(4, "", 3, words), "魔石碎片 +3");
    EXPECT_EQ(hunt::awardText(9, "", 3, words), std::nullopt);
    EXPECT_EQ(hunt::awardMessage({"a", "b", "c"}, ""), "a b\nc ");
    EXPECT_EQ(hunt::awardMessage({"a"}, "幸运猎妖，奖励翻倍！"), "幸运猎妖，奖励翻倍！a ");
    EXPECT_EQ(hunt::awardMessage({}, ""), "");
    EXPECT_EQ(hunt::awardMessage({}, "幸运猎妖，奖励翻倍！"), "");  // a lucky line with nothing after it
    // On a width of 720 the right column stands at 720 - 60 = 660. Index 2 starts the next row, 46
    // lower: 82 - 46 = 36.
    EXPECT_EQ(hunt::awardPlace(0, 720), (hunt::Place{60, 82, true}));
    EXPECT_EQ(hunt::awardPlace(1, 720), (hunt::Place{660, 82, false}));
    EXPECT_EQ(hunt::awardPlace(2, 720), (hunt::Place{60, 36, true}));
}

}  // namespace
