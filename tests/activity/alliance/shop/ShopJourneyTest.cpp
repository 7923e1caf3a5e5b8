// Journeys through the alliance shop, over real sockets.

#include "support/Journey.h"

namespace {

using journey::HasField;

// The shop on the cross server, reached through the hub as a player would. Requests are counted on
// the cross server to tell a refused tap from one that was sent.
class AllianceShop : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return cross.host(); }

    // The shop passes for open only when its title, the exchanges left and the first goods are
    // shown, so a test's first tap meets a filled page.
    void openShop() {
        setPlayer({.level = 100});
        reachCrossServer();
        player.wait(0.5);
        player.tap("仙盟活动");
        player.expectText("immortalfaction_activity_store.png");
        player.wait(1);
        player.tap("immortalfaction_activity_store.png");
        player.expectText("仙盟商店");
        player.expectText("今日可兑换次数 3");
        player.expectText("青鸾卡魂");
    }
};

TEST_F(AllianceShop, PageTwoAndBack) {
    openShop();
    // Page one is the first, so this arrow has nowhere to go and the goods stay.
    player.tap("arrow_YYZZ_left.png");
    player.wait(0.8);
    EXPECT_TRUE(player.sees("青鸾卡魂"));
    player.tap("arrow_YYZZ_right.png");
    player.tap("arrow_YYZZ_right.png");  // during the slide: ignored
    player.expectText("麒麟卡魂");
    player.expectText("天界卡魂");
    // Had the second tap counted as well, the slide would have gone on past page two.
    EXPECT_FALSE(player.sees("应龙卡魂"));
    player.tap("arrow_YYZZ_left.png");
    player.expectText("青鸾卡魂");
    player.expectText("人间卡魂");
}

TEST_F(AllianceShop, AnExchangeCountsDownAsksTheContributionAgainAndZeroLeftGreysAll) {
    openShop();
    player.expectText("860");
    // Set after the opening, so the first request has already brought 860 and 3, and only the one
    // sent after the exchange brings 810 and 0.
    host().setReply("get_st_union_shop_info", R"({ "contribute_value": 810, "exchange_count": 0 })");
    player.tapInRow("青鸾卡魂", "兑换");
    player.expectText("兑换卡魂成功");
    EXPECT_THAT(cross.last("st_union_shop_exchange"), HasField("card_soul_id", 101));
    player.expectText("810");
    player.expectText("今日可兑换次数 0");
    EXPECT_EQ(cross.count("get_st_union_shop_info"), 2u);
    player.wait(1.6);
    player.tapInRow("白泽卡魂", "兑换");
    player.wait(0.5);
    // With no exchange left the button sends nothing: the count stays at the one that succeeded.
    EXPECT_EQ(cross.count("st_union_shop_exchange"), 1u);
}

TEST_F(AllianceShop, TooLittleContributionShowsItsTextAndASecondTapWaitsForTheAnswer) {
    // 73 refuses the exchange, and a refusal must not use up one of the three.
    host().setReply("st_union_shop_exchange", R"({ "result": 73 })");
    openShop();
    player.tapInRow("青鸾卡魂", "兑换");
    player.expectText("捐献值不足");
    player.expectText("今日可兑换次数 3");
    player.wait(1.6);
    host().setSilent("st_union_shop_exchange");
    player.tapInRow("青鸾卡魂", "兑换");
    player.wait(0.3);
    player.tapInRow("白泽卡魂", "兑换");
    player.wait(0.5);
    // The refused request and the unanswered one make two. The tap on the other goods was held
    // back, so the wait covers the whole shop, not just the row tapped.
    EXPECT_EQ(cross.count("st_union_shop_exchange"), 2u);
    // An answer that never comes holds the buttons only for the time-out.
    player.wait(30);
    host().setReply("st_union_shop_exchange", R"({ "result": 0 })");
    // 2147483648 is 2^31, the first value that a signed 32-bit read would turn negative.
    host().setReply("get_st_union_shop_info", R"({ "contribute_value": 2147483648, "exchange_count": 2 })");
    player.tapInRow("白泽卡魂", "兑换");
    player.expectText("兑换卡魂成功");
    EXPECT_EQ(cross.count("st_union_shop_exchange"), 3u);
    EXPECT_THAT(cross.last("st_union_shop_exchange"), HasField("card_soul_id", 102));
    player.expectText("今日可兑换次数 2");
    player.expectText("21亿");  // unsigned on the wire: never shown negative
    // This message carries no exchange_count, and the missing field reads as 0: the bar drops from
    // 2 to 0.
    host().push("notify_get_st_union_shop_info", R"({ "contribute_value": 4294967295 })");
    player.expectText("今日可兑换次数 0");
    player.expectText("42亿");
}

}  // namespace
