// Journeys through the incense offerings to Lord Guan and the alliance god, over real sockets.

#include "support/Journey.h"

using journey::HasField;

namespace {

class Incense : public journey::PhoneJourney {
protected:
    // Lord Guan's icon stands in the hall while his function is open.
    Incense() { setPlayer({.functions = {{4, hosts::kFunctionOpen}}}); }

    sandbox::GameHost& host() { return server.host(); }

    void openLordGuan() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_BGG.png");
        player.expectText("拜关公");
        player.expectText("清香");
        player.wait(0.5);
    }
};

TEST_F(Incense, OfferingsForExperienceAndForIngotsAndTheLastEmptiesTheList) {
    openLordGuan();
    player.expectText("(需200阅历)");
    player.expectText("武神祝福10次  声望＋5");
    player.tapInRow("清香", "上香");
    player.expectText("上香成功");
    player.expectText("武神祝福＋10次 声望＋5 关帝像灵气＋20");
    EXPECT_THAT(server.last("incense"), HasField("offerings_id", 1));
    player.wait(2);

    // The ingot offering asks first; a cancel sends nothing.
    player.tapInRow("檀香", "上香");
    player.expectText("是否继续");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("incense"), 1u);
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1270 })");
    player.tapInRow("檀香", "上香");
    player.expectText("是否继续");
    player.tap("继续");
    player.expectText("上香成功");
    player.expectText("1270");
    EXPECT_EQ(server.count("incense"), 2u);
    player.wait(2);

    // The day's last offering.
    player.tapInRow("清香", "上香");
    player.expectText("今日已上香，请明日再来");
    EXPECT_FALSE(player.sees("檀香"));
}

TEST_F(Incense, ARefusedOfferingKeepsCountRowsAndIngots) {
    host().setReply("incense", R"({ "result": 65 })");
    openLordGuan();
    player.tapInRow("檀香", "上香");
    player.tap("继续");
    player.wait(1);
    EXPECT_FALSE(player.sees("上香成功"));
    EXPECT_TRUE(player.sees("檀香"));
    player.expectText("1280");
    // A late or repeated notice names no offering of ours.
    host().push("incense", R"({ "result": 6 })");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("上香成功"));
    // A free offering afterwards does not take the refused one's ingots.
    host().setReply("incense", R"({ "result": 6 })");
    player.tapInRow("清香", "上香");
    player.expectText("上香成功");
    player.expectText("1280");
}

TEST_F(Incense, NoOfferingLeftOnOpeningShowsTheDaysEnd) {
    host().setReply("get_remain_incense_times", R"({ "remain_incense_times": 0 })");
    reachHub();
    player.tap("功能大厅");
    player.wait(1);
    openHallIcon("icon_BGG.png");
    player.expectText("今日已上香，请明日再来");
    EXPECT_FALSE(player.sees("清香"));
}

TEST_F(Incense, TheAllianceGodAtItsLastOfferingShowsTheEnd) {
    host().setReply("faction_god_info", R"({ "incense_count": 3, "total_count": 3 })");
    reachHub();
    player.wait(0.5);
    play("open GangBurnIncenseScene\n");
    player.expectText("帮派祭神");
    player.expectText("今日已上香，请明日再来");
}

TEST_F(Incense, TheAllianceGodsRefusalShowsItsText) {
    host().setReply("faction_incense", R"({ "result": 80 })");
    reachHub();
    player.wait(0.5);
    play("open GangBurnIncenseScene\n");
    player.expectText("沉香");
    player.tapInRow("清香", "上香");
    player.expectText("无此会员");
    EXPECT_FALSE(player.sees("上香成功"));
    EXPECT_TRUE(player.sees("清香"));
}

}  // namespace
