// Journeys through peach picking: from the function hall's icon, picks and summons over real
// sockets.

#include "activity/daily/peach_picking/PickXiantaoScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

// Gives the peach tests one way to the screen and two ways to read it: the scene's own panel for
// the summon button and the visible texts for the picked rows.
class Peaches : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // Waits for 仙桃5, the last of the five rows, so the list is built before a test touches it.
    void openPeaches() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_ZXT.png");
        player.expectText("仙桃5");
        player.wait(0.5);
    }
    /// Whether the panel offers the summon (its caption also says 召唤).
    bool summonShown() {
        // Another scene on top also gives false, so a test expecting no summon needs a second sign
        // that the peach screen is up, such as the row count.
        auto* scene = dynamic_cast<PickXiantaoScene*>(SceneControl::getInstance()->getCurrentScene());
        return scene && scene->bottomPanel()->getZhaoHuan()->isVisible();
    }
    /// How many rows show the picked mark.
    int pickedRows() {
        int n = 0;
        for (const auto& text : app.probe().visibleTexts())
            if (text.text == "已摘") ++n;
        return n;
    }
};

TEST_F(Peaches, TwoPeachesLeftArePickableAndAPickMarksItsRow) {
    openPeaches();
    player.expectText("(经验＋12万)");
    player.expectText("85");
    // Two of five peaches are left, so 5 - 2 = 3 rows are marked.
    EXPECT_EQ(pickedRows(), 3);
    EXPECT_TRUE(summonShown());
    player.tapInRow("仙桃4", "摘");
    player.expectText("经验+12万");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_peach"), 1u);
    EXPECT_EQ(pickedRows(), 4);
    // One request came from opening the screen, the second follows the successful pick.
    EXPECT_EQ(server.count("player_get_peach_info"), 2u);
}

TEST_F(Peaches, ALostFightLeavesThePeachPickable) {
    // The result is 6 as in a success; is_win 0 alone makes this a lost fight, which marks no row
    // and asks for no fresh information.
    host().setReply("get_peach", R"({ "result": 6, "exp": 0, "add_aura": 0, "is_win": 0 })");
    openPeaches();
    player.tapInRow("仙桃4", "摘");
    player.expectText("未能战胜怪物");
    player.wait(0.5);
    EXPECT_EQ(pickedRows(), 3);
    EXPECT_EQ(server.count("player_get_peach_info"), 1u);
}

TEST_F(Peaches, ASecondTapBeforeTheAnswerSendsNothing) {
    // Without an answer the first pick stays pending, which is the state the second tap has to
    // meet.
    host().setSilent("get_peach");
    openPeaches();
    player.tapInRow("仙桃4", "摘");
    player.wait(0.3);
    player.tapInRow("仙桃4", "摘");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_peach"), 1u);
    // The late answer ends the pending pick: the row is marked, and the tap on 仙桃5 below is sent
    // again.
    host().push("get_peach", R"({ "result": 6, "exp": 125000, "is_win": 1 })");
    player.wait(1);
    EXPECT_EQ(pickedRows(), 4);
    player.tapInRow("仙桃5", "摘");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_peach"), 2u);
}

TEST_F(Peaches, ASummonIsConfirmedFirstAndTheIngotsShownAreTheServers) {
    openPeaches();
    player.expectText("1280");
    player.tap("召唤");
    player.expectText("是否继续");
    player.tap("取消");
    player.wait(0.5);
    // Cancelling must leave the server untouched, so the later count of 1 belongs to the confirmed
    // summon.
    EXPECT_EQ(server.count("buy_monkeys"), 0u);

    player.tap("召唤");
    player.expectText("是否继续");
    player.tap("继续");
    player.expectText("齐天大圣召唤成功");
    // The ingots go from 1280 to 1230 once the summon has succeeded.
    player.expectText("1230");
    player.wait(0.5);
    EXPECT_EQ(server.count("buy_monkeys"), 1u);
    EXPECT_EQ(server.count("player_get_peach_info"), 2u);
}

TEST_F(Peaches, NoPeachesLeftHideTheSummon) {
    host().setReply("peach_info", R"({ "peach_lv": 3, "peach_num": 0 })");
    openPeaches();
    player.wait(0.5);
    EXPECT_EQ(pickedRows(), 5);
    EXPECT_FALSE(summonShown());
}

TEST_F(Peaches, AMissingLevelOrOddRepliesCrashNothing) {
    // Level 40 has no experience entry, so the line shows 0, and 9 peaches are more than the five
    // rows.
    host().setReply("peach_info", R"({ "peach_lv": 40, "peach_num": 9 })");
    openPeaches();
    player.expectText("(经验＋0)");
    for (const char* name : {"peach_info", "player_get_peach_info", "get_peach", "buy_monkeys"}) {
        host().push(name, "{}");
        player.wait(0.3);
    }
    // No row was tapped in this test, so the success arrives without a pressed row to mark.
    host().push("get_peach", R"({ "result": 6, "exp": 5, "is_win": 1 })");  // a late success
    player.wait(0.5);
    EXPECT_TRUE(player.sees("仙桃1"));
}

}  // namespace
