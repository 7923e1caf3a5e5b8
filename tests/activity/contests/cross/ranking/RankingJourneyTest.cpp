// Journeys through the arena ranking, over real sockets to the cross-server host.

#include "activity/contests/cross/ranking/RankingRules.h"
#include "activity/contests/cross/ranking/SMJJRankingScene.h"
#include "engine/runtime/Probe.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

using journey::HasField;

// Opening goes through openRanking(), whose last assertion proves that the ranking is the current
// scene. The tests and helpers then use ranking() without a null check, so a new test has to call
// openRanking() before anything else here.
class ArenaRanking : public journey::PhoneJourney {
protected:
    SMJJRankingScene* ranking() const {
        // Null when another kind of scene is current, which lets a test use it to check that the
        // ranking is still up.
        return dynamic_cast<SMJJRankingScene*>(SceneControl::getInstance()->getCurrentScene());
    }

    /// As the arena's and the bet page's 排名 open it, once the cross-server link is up.
    void openRanking() {
        reachCrossServer();
        ASSERT_TRUE(play("open SMJJRankingScene"));
        player.expectText("我的排名:");
        ASSERT_NE(ranking(), nullptr);
    }

    // Swiping Left turns to the next page and Right to the one before. The gesture starts at the
    // middle of the pager, and the pause lets the turn and its request finish before the caller
    // checks them.
    void swipePager(engine::Probe::Direction direction) {
        app.probe().swipe(direction, ranking()->rankingTop()->worldBoundingBox().center());
        player.wait(0.5);
    }

    template <class T>
    std::size_t childrenOf() const {
        // Counts direct children whose dynamic type is T or derives from it; each comparison adds
        // 0 or 1.
        std::size_t n = 0;
        for (const auto& child : ranking()->children()) n += dynamic_cast<T*>(child.get()) != nullptr;
        return n;
    }
};

TEST_F(ArenaRanking, OpensOnThePlayersGroupWithTheLeaderOnTop) {
    openRanking();
    EXPECT_EQ(cross.count("get_player_stss_group_score"), 1u);
    // The group comes from the player's own score reply, and 33 is page 3, since a page's group is
    // 30 plus its number.
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 33));
    player.expectText("C组");
    player.expectText("我的排名:C组5名 积分:1260");
    player.expectText("紫霞仙子");
    player.expectText("Lv.96");
    player.expectText("积分1880");
    // The expected text goes through the same formatter as the screen, so the time zone of the
    // machine does not matter here; RankingRulesTest pins the literal text under UTC.
    player.expectText("神魔大战将在" + ranking::startTimeText(1767340800) + "开启");
    player.expectText("排行奖励领取倒计时");
    EXPECT_FALSE(player.sees("B组"));  // the neighbouring pages lie outside the pager

    // The last record is the top row: the leader, rank 1.
    engine::TableView* table = ranking()->getTable();
    ASSERT_NE(table, nullptr);
    // Row 0 shows the record with the highest index, so this fails if the table is filled in reply
    // order.
    auto* top = dynamic_cast<SMJJRankingCell*>(ranking()->tableCellAtIndex(table, 0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getCellTitel()->string(), "紫霞仙子");
    EXPECT_EQ(top->getrankText()->string(), "1");
}

TEST_F(ArenaRanking, ArrowsAndSwipesAskForTheGroupShownAndStopAtTheEnds) {
    openRanking();
    player.tap("arrow_YYZZ_right.png");
    player.expectText("D组");
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 34));
    player.expectText("凌霄子");  // the second answer's group

    // Swipes must ask for groups just as the arrows do: page 4 to 5 asks for 35, and back again
    // for 34.
    swipePager(engine::Probe::Direction::Left);
    player.expectText("E组");
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 35));
    swipePager(engine::Probe::Direction::Right);
    player.expectText("D组");
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 34));

    // A tap on the pager turns nothing and asks nothing.
    const std::size_t asked = cross.count("get_stss_score_rank");
    app.probe().tapAt(ranking()->rankingTop()->worldBoundingBox().center());
    player.wait(0.5);
    EXPECT_EQ(cross.count("get_stss_score_rank"), asked);
    player.expectText("D组");
    // Four steps from page 4 pass 5, 6 and 7 and end on page 8, the last one. The pause lets each
    // turn finish before the next tap.
    for (int i = 0; i < 4; ++i) {
        player.tap("arrow_YYZZ_right.png");
        player.wait(0.4);
    }
    player.expectText("H组");
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 38));
    // At the end the page goes to 9 and is clamped back to 8, yet a request still goes out, so the
    // count must rise by exactly one and name group 38 again.
    const std::size_t atEnd = cross.count("get_stss_score_rank");
    player.tap("arrow_YYZZ_right.png");  // past the last page: H组 again
    player.wait(0.5);
    EXPECT_EQ(cross.count("get_stss_score_rank"), atEnd + 1);
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 38));
    EXPECT_EQ(ranking()->rankingTop()->getPage(), 8);
}

TEST_F(ArenaRanking, TheClaimWaitsForTheCountdownThenClaimsOnceAndGreys) {
    openRanking();
    // Only the first digit of the seconds is given, so the check holds for 29 down to 20 and does
    // not depend on how long opening took.
    player.expectText("00:00:2");
    EXPECT_FALSE(ranking()->bottomLayer()->claimIsUsable());
    player.tap("领取");  // not yet due
    player.wait(0.5);
    EXPECT_EQ(cross.count("get_stss_rank_award"), 0u);

    // A countdown last seen in the twenties has less than ten seconds left after this, which the
    // next expectation waits out.
    player.wait(20);
    player.expectText("00:00:00");
    EXPECT_TRUE(ranking()->bottomLayer()->claimIsUsable());
    EXPECT_FALSE(ranking()->bottomLayer()->isCounting());
    player.tap("领取");
    player.expectText("铜钱+120000");
    EXPECT_THAT(cross.last("get_stss_rank_award"), HasField("player_level", 88));
    // The reply has to be handled before the button is checked; the second tap below must then
    // send nothing, leaving the count at 1.
    player.wait(0.5);
    EXPECT_FALSE(ranking()->bottomLayer()->claimIsUsable());
    player.tap("领取");
    player.wait(0.5);
    EXPECT_EQ(cross.count("get_stss_rank_award"), 1u);
}

TEST_F(ArenaRanking, ARefusedClaimKeepsTheButtonForAnotherTry) {
    // Replies are replaced before openRanking(), because the scene asks for them as it opens.
    cross.host().setReply(
        "get_player_stss_group_score",
        R"({ "self_group": 36, "self_score": 900, "st_super_sport_rank": 2, "race_start_time": 1767340800,
                               "is_get_award": 24, "award_rank_remian_time": 3600 })");
    cross.host().setReply("get_stss_rank_award", R"({ "result": 25 })");
    openRanking();
    EXPECT_THAT(cross.last("get_stss_score_rank"), HasField("group", 36));
    player.expectText("F组");
    // Due at once, and the countdown still runs.
    EXPECT_TRUE(ranking()->bottomLayer()->claimIsUsable());
    // 3600 s is 01:00:00, so a second or more later the clock reads 00:59:59 and the prefix holds
    // down to 00:59:50.
    player.expectText("00:59:5");
    player.tap("领取");
    player.expectText("领取奖励失败");
    player.wait(0.5);
    EXPECT_TRUE(ranking()->bottomLayer()->claimIsUsable());
    EXPECT_TRUE(ranking()->bottomLayer()->isCounting());
    player.wait(1.5);
    player.tap("领取");
    player.expectText("领取奖励失败");
    // The refusal text looks the same both times, so it is this count that proves the second tap
    // sent a new claim.
    EXPECT_EQ(cross.count("get_stss_rank_award"), 2u);
}

TEST_F(ArenaRanking, RepeatedShortAndEmptyRepliesBuildThePagerOnceAndCrashNothing) {
    openRanking();
    player.expectText("紫霞仙子");
    // Pushed without a request, on top of the reply handled at opening. It leaves out the
    // remaining time, and the claim must still be usable from is_get_award alone.
    cross.host().push(
        "get_player_stss_group_score",
        R"({ "self_group": 33, "self_score": 1300, "st_super_sport_rank": 4, "race_start_time": 1767340800,
                           "is_get_award": 24 })");
    player.expectText("我的排名:C组4名 积分:1300");
    EXPECT_EQ(childrenOf<SMJJRankingTop>(), 1u);
    EXPECT_EQ(childrenOf<SMJJRankingBottomLayer>(), 1u);
    EXPECT_TRUE(ranking()->bottomLayer()->claimIsUsable());
    EXPECT_EQ(ranking()->rankingTop()->getPage(), 3);  // the page stays

    // With is_get_award missing the claim turns unusable, while the pager already built stays in
    // place.
    cross.host().push("get_player_stss_group_score", "{}");
    player.wait(0.5);
    EXPECT_EQ(childrenOf<SMJJRankingTop>(), 1u);
    EXPECT_FALSE(ranking()->bottomLayer()->claimIsUsable());

    // An empty rank reply must clear the old rows, not leave the previous group's players on show.
    cross.host().push("get_stss_score_rank", "{}");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("紫霞仙子"));
    EXPECT_EQ(ranking()->numberOfCellsInTableView(ranking()->getTable()), 0u);
    cross.host().push("get_stss_rank_award", "{}");  // a claim reply cut short is no success
    player.wait(0.5);
    EXPECT_NE(ranking(), nullptr);
}

}  // namespace
