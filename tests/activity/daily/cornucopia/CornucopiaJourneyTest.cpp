// Journeys through the cornucopia, from the function hall's icon, over real sockets.

#include "support/Journey.h"

namespace {

class Cornucopia : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // Walks from the hub through the hall to the open screen. Replies the opening itself needs
    // must be set before this call, as the tests do.
    void openCornucopia() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_JBP.png");
        player.expectText("聚宝盆");
        player.expectText("今日还可聚宝");
        player.wait(0.5);
    }
};

TEST_F(Cornucopia, AUseGainsItsCoinsAndTheLastRunsOut) {
    host().setReply("agate_list", R"({ "result": 6, "count": 1, "ingot": 20, "coins": 120000 })");
    // In this reply coins is the gain, shown as 12万, and newcoins is the new total, shown as 15万.
    // A count of 0 leaves no further use.
    host().setReply("agate_use", R"({ "result": 6, "coins": 120000, "count": 0, "ingot": 30, "newcoins": 150000 })");
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    openCornucopia();
    player.expectText("12万");
    player.tap("招财进宝");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("agate_use"), 0u);
    player.tap("招财进宝");
    player.tap("继续");
    player.expectText("获得12万铜钱");
    player.expectText("15万");
    player.expectText("1260");
    player.wait(2);
    // With no use left, this tap must end in the text alone: the count stays at the one confirmed
    // use.
    player.tap("招财进宝");
    player.expectText("今日次数用完");
    player.wait(0.5);
    EXPECT_EQ(server.count("agate_use"), 1u);
}

// The refusal carries no other fields, so the balance of 1280 and the 3 on screen must both
// survive it.
TEST_F(Cornucopia, ARefusedUseChangesNothingAndTheIngotsStayTheServers) {
    host().setReply("agate_use", R"({ "result": 115 })");
    openCornucopia();
    player.tap("招财进宝");
    player.tap("继续");
    player.wait(1.6);
    player.expectText("1280");
    player.expectText("今日还可聚宝");
    EXPECT_TRUE(player.sees("3"));
}

}  // namespace
