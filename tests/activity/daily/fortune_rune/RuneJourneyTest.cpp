// Journeys through the fortune rune, from the function hall's icon, over real sockets.

#include "support/Journey.h"

namespace {

class Rune : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // The VIP level has to be set before the hub is reached, because it decides whether the batch
    // is open.
    void openRunes(int vip) {
        setPlayer({.vip = vip, .functions = {{5, hosts::kFunctionOpen}}});
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_ZCSF.png");
        player.expectText("招财神符");
        player.expectText("剩余招财");
        player.wait(0.5);
    }
};

TEST_F(Rune, ARuneAndABatchAtVipSix) {
    openRunes(6);
    player.expectText("消耗10元宝使用招财神符，获得5000");
    player.tap("使用");
    player.expectText("花费10元宝,获得5000铜钱?");
    player.tap("继续");
    player.expectText("获得5000铜钱");
    // After one use the next costs 12 ingots for 5500, so the batch of two below asks for 2 × 12 =
    // 24 and promises 2 × 5500 = 11000.
    player.expectText("消耗12元宝使用招财神符，获得5500");
    player.wait(2);
    player.tap("批量使用");
    player.expectText("花费24元宝,获得11000铜钱?");
    player.tap("继续");
    // The gain reported afterwards differs from the 11000 in the question, so it cannot be a
    // repeat of that estimate.
    player.expectText("获得15000铜钱");
    player.expectText("1246");  // both uses booked: 1280 − 10 − 24
    EXPECT_EQ(server.count("batch_rune_use"), 1u);
}

TEST_F(Rune, TheBatchIsClosedBelowVipSix) {
    openRunes(5);
    player.tap("批量使用");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("是否继续"));
    EXPECT_EQ(server.count("batch_rune_use"), 0u);
}

TEST_F(Rune, ARefusedUseKeepsTheLinesAndTheIngots) {
    host().setReply("rune_use", R"({ "result": 186 })");
    openRunes(6);
    player.tap("使用");
    player.tap("继续");
    player.expectText("元宝不足");
    // The next price would read 12, so the old line shows that the refused use was not counted.
    player.expectText("消耗10元宝使用招财神符，获得5000");
    player.expectText("1280");
}

}  // namespace
