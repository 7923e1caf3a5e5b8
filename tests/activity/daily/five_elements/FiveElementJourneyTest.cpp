// Journeys through the five-element draw, from the function hall's icon, over real sockets:
// free, paid and ten-fold draws, a refusal, the box exchange and the bag.

#include "support/Journey.h"

namespace {

class FiveElements : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // Waits for the score label before going on, so the tests start tapping with the screen open.
    void openFiveElements() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        player.tap("icon_WXTY.png");
        player.expectText("我的积分：");
        player.wait(0.5);
    }
};

// A free draw skips the confirmation that ingot draws show, and costs nothing: the balance stays
// at 1280 while the score rises from 120 to 150.
TEST_F(FiveElements, AFreeDrawGoesAtOnceAndListsItsWinningsNewestOnTop) {
    openFiveElements();
    player.expectText("120");
    player.tap("转一次");
    player.expectText("金灵护符");
    player.expectText("木之碎片");
    player.expectText("+ 30");
    player.expectText("150");
    EXPECT_EQ(server.count("laba_draw"), 1u);
    EXPECT_THAT(server.last("laba_draw"), journey::HasField("type", 222));
    EXPECT_FALSE(player.sees("是否继续"));
    player.expectText("1280");
}

TEST_F(FiveElements, AnIngotDrawIsConfirmedAndACancelSendsNothing) {
    // Neither free nor coin draws are left, so the single draw falls through to ingots and has to
    // be confirmed.
    host().setReply("laba_info", R"({ "free_count": 0, "coin_count": 0, "ingot_count": 2, "ingot_cost": 20,
                                      "ten_ingot_count": 1, "ten_ingot_cost": 180, "score": 10 })");
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    openFiveElements();
    player.tap("转一次");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("laba_draw"), 0u);
    player.tap("转一次");
    player.tap("继续");
    player.expectText("金灵护符");
    player.expectText("1260");

    // Set before the ten-fold draw is confirmed, as the balance shown afterwards is the server's:
    // 1260 - 180 = 1080.
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1080 })");
    player.tap("转十次");
    player.expectText("您将花费180个元宝");
    player.tap("继续");
    player.expectText("1080");
    // The two buttons differ in the request's type: 223 for ten draws, 222 for one.
    EXPECT_THAT(server.last("laba_draw"), journey::HasField("type", 223));
}

TEST_F(FiveElements, ARefusedPaidDrawChangesNothingAndLeavesNoSpendForTheNextDraw) {
    host().setReply("laba_info", R"({ "free_count": 0, "coin_count": 0, "ingot_count": 2, "ingot_cost": 20,
                                      "ten_ingot_count": 1, "ten_ingot_cost": 180, "score": 10 })");
    host().setReply("laba_draw", R"({ "result": 224 })");
    // With the balance request unanswered, no server figure can cover up a spend the screen books
    // by itself.
    host().setSilent("get_player_ingot");
    openFiveElements();
    player.tap("转一次");
    player.tap("继续");
    player.expectText("五行背包满");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("金灵护符"));
    player.expectText("1280");
    // The next success (a free one, pushed) books nothing that the refusal left behind.
    host().push("laba_draw",
                R"({ "result": 6, "free_count": 1, "ingot_count": 2, "ten_ingot_count": 1, "score": 10 })");
    // Gives a leftover spend of 20 time to show; the balance would then read 1260 instead of 1280.
    player.wait(0.5);
    player.expectText("1280");
}

// The draw and the exchange are held back separately: the exchange still goes out once while the
// draw has no answer, and its own second tap sends nothing.
TEST_F(FiveElements, ASecondTapBeforeTheAnswerSendsNothingAndTheExchangeGoesOnce) {
    host().setSilent("laba_draw");
    host().setSilent("exchange_laba_box");
    openFiveElements();
    player.tap("转一次");
    player.wait(0.3);
    player.tap("转一次");
    player.wait(0.5);
    EXPECT_EQ(server.count("laba_draw"), 1u);
    player.tap("兑换宝箱");
    player.wait(0.3);
    player.tap("兑换宝箱");
    player.wait(0.5);
    EXPECT_EQ(server.count("exchange_laba_box"), 1u);
    host().push("exchange_laba_box", R"({ "result": 6, "score": 20 })");
    player.expectText("兑换成功，五行宝箱+1");
    // No exchange is out any more when this refusal arrives; its text is shown all the same.
    host().push("exchange_laba_box", R"({ "result": 225 })");
    player.expectText("积分不足");
    // Empty replies have neither result nor counts, and the screen must stay up through all three.
    for (const char* name : {"laba_info", "laba_draw", "exchange_laba_box"}) {
        host().push(name, "{}");
        player.wait(0.3);
    }
    EXPECT_TRUE(player.sees("我的积分："));
}

TEST_F(FiveElements, NoDrawsLeftGreyBothButtons) {
    // The reply leaves out every count. Missing counts stand for 0, so neither button may send a
    // draw or ask for a confirmation.
    host().setReply("laba_info", R"({ "score": 5 })");
    openFiveElements();
    player.tap("转一次");
    player.tap("转十次");
    player.wait(0.5);
    EXPECT_EQ(server.count("laba_draw"), 0u);
    EXPECT_FALSE(player.sees("是否继续"));
}

TEST_F(FiveElements, TheBagListsTheEquipmentWithItsPlaces) {
    openFiveElements();
    player.tap("text_wxbg.png");
    player.expectText("3/50");
    player.expectText("金灵护符");
    player.expectText("玄水战袍");
    player.expectText("x 2");
}

}  // namespace
