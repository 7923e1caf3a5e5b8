// Journeys from the home hub through 精彩活动 to the contest bet pages and 我的支持, over real
// sockets to the sandbox game host: choosing and backing a team, refused and repeated bets,
// two open rows, replies that come again, short or not at all.

#include <cstdlib>
#include <ctime>

#include "activity/contests/bet_pages/DFDJBetActionScene.h"
#include "activity/contests/bet_pages/MySupportScene.h"
#include "activity/contests/bet_pages/SLHBetActionScene.h"
#include "activity/contests/bet_pages/XDHBetScene.h"
#include "engine/graphics/Director.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

// 双龙会 at step 49: three teams, nothing backed yet.
constexpr const char* kTwinDragons49 = R"({ "cur_race_step": 49,
  "can_bet_team": [
    { "bet_team_id": 301, "attack_power": 862000, "stage_name": "天榜", "server_name": "三区 紫霞洞",
      "member_info": [ { "player_level": 88, "nickname": "凌霄子" }, { "player_level": 85, "nickname": "碧落" } ] },
    { "bet_team_id": 302, "attack_power": 915300, "stage_name": "天榜", "server_name": "五区 青云峰",
      "member_info": [ { "player_level": 90, "nickname": "玄冥" }, { "player_level": 87, "nickname": "素心" } ] },
    { "bet_team_id": 303, "attack_power": 640500, "stage_name": "地榜", "server_name": "三区 紫霞洞",
      "member_info": [ { "player_level": 80, "nickname": "白鹤" }, { "player_level": 79, "nickname": "清风" } ] } ],
  "result": [] })";

/// The same state once the server holds a bet on the stage of `step`.
std::string backed(int step, const char* members) {
    std::string state = kTwinDragons49;
    const std::string bet = std::string(R"({ "race_step": )") + std::to_string(step) +
                            R"(, "stage_name": "天榜", "server_name": "三区 紫霞洞", "member_info": )" + members +
                            R"(, "result": 0, "win_coin": 0 })";
    state.replace(state.find(R"("result": [])"), 12, std::string(R"("result": [ )") + bet + " ]");
    return state;
}

class BetPages : public journey::PhoneJourney {
protected:
    BetPages() {
        // The schedule's times read in local time.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    /// Home, 精彩活动, then a contest's icon, as a player goes.
    void openFromHub(const char* icon, const char* shown) {
        reachHub();
        player.tap("精彩活动");
        player.expectText("icon_XDH_a.png");
        player.wait(1);
        player.tap(icon);
        player.expectText(shown);
        player.wait(1);
    }

    /// The scene on screen: a bet page, or null.
    ActionBetScene* page() const { return dynamic_cast<ActionBetScene*>(onScreen()); }
    static engine::Scene* onScreen() { return engine::Director::shared().runningScene(); }

    /// Opens the 双龙会 page (the sandbox's contest waits for its 8-strong, step 49).
    void openTwinDragons(const char* state = kTwinDragons49) {
        server.host().setReply("get_twin_dragons_bet", state);
        openFromHub("icon_SLH.png", "8强赛");
        ASSERT_NE(dynamic_cast<SLHBetActionScene*>(page()), nullptr);
    }

    GoodActionBetItem* row(int index) const {
        return page() && page()->getitemviewList() ? page()->getitemviewList()->atAs<GoodActionBetItem>(index)
                                                   : nullptr;
    }

    /// A finger on the drop button of a row's head.
    void openListOf(int index) {
        GoodActionBetItem* r = row(index);
        ASSERT_NE(r, nullptr);
        app.probe().tapAt(r->getbar()->getbutn()->worldBoundingBox().center());
        player.wait(0.5);
    }

    void choose(int rowIndex, const std::string& team) {
        openListOf(rowIndex);
        player.tap(team);
        player.wait(0.5);
    }

    std::string headOf(int index) const { return row(index) ? row(index)->getbar()->gettitel()->string() : ""; }
};

TEST_F(BetPages, ChoosingATeamAndBackingItMarksTheRowWithItsMembers) {
    openTwinDragons();
    EXPECT_EQ(server.count("get_twin_dragons_bet"), 1u);
    // At 49 the 8-strong and the 4-strong are open; the semi-final and the final are later.
    EXPECT_TRUE(row(0)->getbetButn()->isVisible());
    EXPECT_TRUE(row(1)->getbetButn()->isVisible());
    EXPECT_EQ(headOf(2), "比赛未开始");
    EXPECT_FALSE(row(2)->getbetButn()->isTouchEnabled());
    // Step 49 announces the 8-strong that follows, at the time of the hub's schedule.
    EXPECT_TRUE(player.sees("今天"));
    EXPECT_TRUE(player.sees("20:00"));
    EXPECT_TRUE(player.sees("将进行8强赛"));

    openListOf(0);
    ASSERT_TRUE(page()->betTable()->isVisible());
    // Strongest first.
    ASSERT_EQ(page()->getcan_bet_players()->size(), 3u);
    EXPECT_EQ(page()->getcan_bet_players()->atAs<engine::Dictionary>(0)->number("bet_team_id"), 302);
    EXPECT_EQ(page()->getcan_bet_players()->atAs<engine::Dictionary>(2)->number("bet_team_id"), 303);
    player.tap("凌霄子,碧落");
    player.wait(0.5);
    EXPECT_FALSE(page()->betTable()->isVisible());
    EXPECT_NE(headOf(0).find("凌霄子,碧落"), std::string::npos);

    server.host().setReply("get_twin_dragons_bet",
                           backed(50, R"([ { "nickname": "凌霄子" }, { "nickname": "碧落" } ])"));
    player.tapInRow("8强赛", "支持");
    player.expectText("下注成功");
    EXPECT_THAT(server.last("bet_twin_dragons"), journey::HasField("team_id", 301));
    EXPECT_EQ(server.count("bet_twin_dragons"), 1u);
    player.expectText("已支持");
    EXPECT_TRUE(player.sees("凌霄子,碧落"));
    // The server holds the bet now: the page asks for the contest's state again, and the
    // bet results show the stage just backed.
    player.wait(1);
    EXPECT_EQ(server.count("get_twin_dragons_bet"), 2u);
    EXPECT_FALSE(row(0)->getbetButn()->isVisible());
    player.tap("font_WDZC.png");
    player.expectText("等待比赛结果...");
}

TEST_F(BetPages, ARefusedBetKeepsTheChoiceAndASecondSupportSendsAgain) {
    server.host().setReply("bet_twin_dragons", R"({ "result": 111 })");
    openTwinDragons();
    player.tapInRow("8强赛", "支持");  // nothing chosen: nothing goes out
    player.wait(1);
    EXPECT_EQ(server.count("bet_twin_dragons"), 0u);

    choose(0, "玄冥,素心");
    player.tapInRow("8强赛", "支持");
    player.expectText("铜钱不足");
    EXPECT_EQ(server.count("bet_twin_dragons"), 1u);
    EXPECT_NE(headOf(0).find("玄冥,素心"), std::string::npos);
    EXPECT_TRUE(row(0)->getbetButn()->isVisible());
    EXPECT_FALSE(row(0)->gettitel()->isVisible());
    EXPECT_EQ(server.count("get_twin_dragons_bet"), 1u);

    player.wait(1.6);  // the message goes
    player.tapInRow("8强赛", "支持");
    player.wait(1);
    EXPECT_EQ(server.count("bet_twin_dragons"), 2u);
    EXPECT_THAT(server.last("bet_twin_dragons"), journey::HasField("team_id", 302));
    EXPECT_TRUE(player.sees("1280"));  // bets cost coins: the ingots stay the server's
}

TEST_F(BetPages, WithTwoRowsOpenEachRowBacksOnlyWhatItsOwnListChose) {
    openTwinDragons();
    choose(0, "玄冥,素心");
    player.tapInRow("4强赛", "支持");  // the 4-strong's own list chose nobody
    player.wait(1);
    EXPECT_EQ(server.count("bet_twin_dragons"), 0u);

    choose(1, "白鹤,清风");
    server.host().setSilent("get_twin_dragons_bet");  // the page alone marks the row
    player.tapInRow("4强赛", "支持");
    player.expectText("下注成功");
    EXPECT_THAT(server.last("bet_twin_dragons"), journey::HasField("team_id", 303));
    player.wait(1);
    EXPECT_EQ(server.count("get_twin_dragons_bet"), 2u);
    EXPECT_TRUE(row(1)->gettitel()->isVisible());
    EXPECT_EQ(row(1)->getCellTitel()->string(), "白鹤,清风");
    EXPECT_FALSE(row(1)->getbetButn()->isVisible());
    // The 8-strong is still open, with its own choice.
    EXPECT_TRUE(row(0)->getbetButn()->isVisible());
    EXPECT_FALSE(row(0)->gettitel()->isVisible());
    EXPECT_NE(headOf(0).find("玄冥,素心"), std::string::npos);
}

TEST_F(BetPages, ARepeatedStateReplacesTheRowsAndForgetsTheirChoices) {
    openTwinDragons();
    choose(0, "玄冥,素心");
    server.host().push("get_twin_dragons_bet", kTwinDragons49);  // the same state once more
    player.wait(1);
    ASSERT_EQ(page()->getitemviewList()->size(), 4u);
    std::size_t rows = 0;
    page()->walk([&](engine::Node& n) {
        if (dynamic_cast<GoodActionBetItem*>(&n)) ++rows;
        return true;
    });
    EXPECT_EQ(rows, 4u);  // not a second set over the first
    EXPECT_EQ(headOf(0), "未选择对象");
    EXPECT_EQ(page()->getbet_playerData(), nullptr);
    player.tapInRow("8强赛", "支持");
    player.wait(1);
    EXPECT_EQ(server.count("bet_twin_dragons"), 0u);

    // A bet answer nobody waits for (late, or repeated) changes no row and asks nothing.
    server.host().push("bet_twin_dragons", R"({ "result": 6 })");
    player.wait(1);
    EXPECT_FALSE(row(0)->gettitel()->isVisible());
    EXPECT_EQ(server.count("get_twin_dragons_bet"), 1u);
}

TEST_F(BetPages, MyBetsBeforeTheStateCameShowsTheStagesWithoutBets) {
    server.host().setSilent("get_twin_dragons_bet");
    openFromHub("icon_SLH.png", "双龙会");
    player.tap("font_WDZC.png");
    player.expectText("我的支持");
    player.wait(1);
    auto* results = dynamic_cast<MySupportScene*>(onScreen());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->isTeamRace());
    EXPECT_TRUE(player.sees("8强赛"));
    EXPECT_TRUE(player.sees("决赛"));
    EXPECT_FALSE(player.sees("16强赛"));
    EXPECT_TRUE(player.sees("比赛未开始"));
}

TEST_F(BetPages, MyBetsAtTheEndShowAWonALostAndAnUnbackedStage) {
    server.host().setReply(
        "get_new_top_war_sign_up_state",
        R"({ "time_list": [ { "race_step": 56, "time": 1767211200 } ], "race_type": 39, "race_step": 57 })");
    openFromHub("icon_DFDJ.png", "比赛结束");
    EXPECT_TRUE(player.sees("剑无尘,寒江雪"));  // the backed rows name their teams
    player.tap("font_WDZC.png");
    player.expectText("我的支持");
    player.expectText("获利");
    player.wait(1);
    EXPECT_TRUE(player.sees("10万铜钱"));
    EXPECT_TRUE(player.sees("支持失败"));
    EXPECT_TRUE(player.sees("，无奖励"));
    EXPECT_TRUE(player.sees("未支持"));
    EXPECT_FALSE(player.sees("比赛未开始"));
    player.back();
    player.wait(1.5);
    EXPECT_NE(dynamic_cast<DFDJBetActionScene*>(page()), nullptr);
}

TEST_F(BetPages, AnImmortalWayPlayerWithoutAnIdBetsZeroAndOddRepliesBreakNothing) {
    server.host().setReply("get_server_war_bet", R"({ "cur_race_step": 49,
      "can_bet_player": [ { "bet_nickname": "无名", "attack_power": 1 } ], "result": [] })");
    server.host().setReply("get_server_war_sign_up_state",
                           R"({ "race_type": 39, "race_step": 49, "player_step": 40 })");
    openFromHub("icon_XDH_a.png", "16强赛");
    ASSERT_NE(dynamic_cast<XDHBetScene*>(page()), nullptr);
    EXPECT_TRUE(player.sees("仙道会跨服赛"));  // the title by the hub's race type
    choose(1, "无名");
    player.tapInRow("8强赛", "支持");
    player.expectText("下注成功");
    EXPECT_THAT(server.last("bet_server_war"), journey::HasField("player_id", 0));
    player.wait(1);  // the state asked again after the bet has come
    EXPECT_EQ(server.count("get_server_war_bet"), 2u);

    // An empty state, then one cut to its step: rows later, nothing to back, no crash.
    server.host().push("get_server_war_bet", "{}");
    player.wait(1);
    EXPECT_EQ(page()->getitemviewList()->size(), 5u);
    EXPECT_EQ(headOf(0), "比赛未开始");
    server.host().push("get_server_war_bet", R"({ "cur_race_step": 57 })");
    player.expectText("比赛结束");
    EXPECT_EQ(page()->getcan_bet_players()->size(), 0u);
}

}  // namespace
