// Journeys through the contest hub and the sign-up pages, from the home hub's button, over
// real sockets to the sandbox game host.

#include <cstdlib>
#include <ctime>

#include "activity/contests/bet_pages/DFDJBetActionScene.h"
#include "activity/contests/bet_pages/SLHBetActionScene.h"
#include "activity/contests/hub/GoodActivityScene.h"
#include "activity/contests/signup/DFDJActivityScene.h"
#include "activity/contests/signup/SLHActivityScene.h"
#include "activity/contests/signup/SignUpRules.h"
#include "activity/daily/sign_in/SignInScene.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

constexpr const char* kStates[] = {"get_server_war_sign_up_state", "get_twin_dragons_sign_up_state",
                                   "get_new_top_war_sign_up_state"};

/// A team contest's state at a step, with the sandbox's schedule shape.
std::string teamState(int type, int step, int canSignUp) {
    return R"({ "time_list": [ { "race_step": 43, "time": 1767211200 }, { "race_step": 44, "time": 1767384000 },
      { "race_step": 45, "time": 1767470400 }, { "race_step": 50, "time": 1767556800 } ],
      "race_type": )" +
           std::to_string(type) + R"(, "race_step": )" + std::to_string(step) +
           R"(, "team_step": 40, "can_sign_up": )" + std::to_string(canSignUp) + " }";
}

class Contests : public journey::PhoneJourney {
protected:
    Contests() {
        // The schedule is written in local time.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    sandbox::GameHost& host() { return server.host(); }

    template <class T>
    T* onScreen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }

    void openHub() {
        reachHub();
        player.tap("精彩活动");
        player.expectText("icon_XDH_a.png");
        player.wait(1);
        ASSERT_NE(onScreen<GoodActivityScene>(), nullptr);
    }

    std::size_t asked(const char* state) const { return server.count(state); }
};

TEST_F(Contests, TheImmortalWayMeetingSignsUpAndTheStatesAreAskedAgainOnTheWayBack) {
    openHub();
    for (const char* state : kStates) EXPECT_EQ(asked(state), 1u) << state;

    player.tap("icon_XDH_a.png");
    player.expectText("比赛规则");
    auto* page = onScreen<XIDHActivityScene>();
    ASSERT_NE(page, nullptr);
    player.expectText("仙道会争霸赛");  // the title of a home-server race
    player.expectText("2.报名时间：12月31日 20:00至01月02日 20:00");
    player.expectText("9.01月09日 20:00进行【决赛】");
    player.expectText("冠军奖励:");
    player.expectText("黄金礼包");
    EXPECT_TRUE(page->getsingButn()->isVisible());
    EXPECT_FALSE(page->gettips()->isVisible());
    // The schedule wraps inside the page, with the same margin on either side.
    player.wait(1);  // the page has slid in
    const engine::Rect schedule = page->getcontent()->worldBoundingBox();
    EXPECT_EQ(schedule.minX(), 17);
    EXPECT_LE(schedule.maxX(), 720 - 17);

    player.tap("报名");
    player.expectText("您已报名仙道会争霸赛");
    EXPECT_EQ(server.count("sign_up_server_war"), 1u);
    EXPECT_FALSE(page->getsingButn()->isVisible());
    // A repeated success changes nothing more.
    host().push("sign_up_server_war", R"({ "result": 6 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("您已报名仙道会争霸赛"));

    // The reward line of its own and the weekday texts that no screen uses.
    page->setAward("仙灵丹", {17, 200});
    player.expectText("仙灵丹");
    EXPECT_EQ(page->getWeekTime2(1767470400), "周六20:00");
    EXPECT_EQ(page->getWeekTime(1767470400), "周六");

    player.back();
    player.wait(1);
    ASSERT_NE(onScreen<GoodActivityScene>(), nullptr);
    for (const char* state : kStates) EXPECT_EQ(asked(state), 2u) << state;
}

TEST_F(Contests, ARefusedTwinDragonsSignUpKeepsTheButtonAndASecondTapSendsAgain) {
    host().setReply("get_twin_dragons_sign_up_state", teamState(36, 43, 4));
    host().setReply("sign_up_twin_dragons", R"({ "result": 218 })");
    openHub();
    player.tap("icon_SLH.png");
    player.expectText("比赛规则");
    auto* page = onScreen<SLHActivityScene>();
    ASSERT_NE(page, nullptr);
    player.expectText("1.玩家等级达到70级可组队报名参加");
    player.tap("报名");
    player.expectText("不是队长");
    EXPECT_EQ(server.count("sign_up_twin_dragons"), 1u);
    EXPECT_TRUE(page->getsingButn()->isVisible());
    EXPECT_FALSE(page->gettips()->isVisible());
    // An answer cut short before its result is no success either.
    host().push("sign_up_twin_dragons", "{}");
    player.wait(1);
    EXPECT_TRUE(page->getsingButn()->isVisible());
    EXPECT_FALSE(player.sees("您的队伍已报名双龙会争霸赛"));

    host().setReply("sign_up_twin_dragons", R"({ "result": 6 })");
    player.wait(1.6);
    player.tap("报名");
    player.expectText("您的队伍已报名双龙会争霸赛");
    EXPECT_EQ(server.count("sign_up_twin_dragons"), 2u);
    EXPECT_FALSE(page->getsingButn()->isVisible());
}

TEST_F(Contests, LevelSixtyNineIsTurnedAwayBeforeTheStep) {
    setPlayer({.level = 69});
    openHub();
    player.tap("icon_XDH_a.png");
    player.expectText("等级不够不能进入该活动");
    player.wait(1);
    EXPECT_NE(onScreen<GoodActivityScene>(), nullptr);
    // The sign-in asks for no level.
    player.tap("icon_QIANDAO.png");
    player.expectText("累计签到次数");
    EXPECT_NE(onScreen<SignInScene>(), nullptr);
}

TEST_F(Contests, StepsFortyAndFortyOneSayTheContestHasNotBegun) {
    setPlayer({.level = 70});
    host().setReply("get_server_war_sign_up_state", R"({ "race_type": 36, "race_step": 40, "player_step": 40 })");
    openHub();
    player.tap("icon_XDH_a.png");
    player.expectText("比赛未开始");
    player.wait(1.6);
    EXPECT_NE(onScreen<GoodActivityScene>(), nullptr);
    // A later state takes the place of the first.
    host().push("get_new_top_war_sign_up_state", R"({ "race_type": 36, "race_step": 41 })");
    player.wait(0.5);
    player.tap("icon_DFDJ.png");
    player.expectText("比赛未开始");
    player.wait(1);
    EXPECT_NE(onScreen<GoodActivityScene>(), nullptr);
    EXPECT_EQ(server.count("sign_up_server_war"), 0u);
}

TEST_F(Contests, APeakDuelOfTheHomeServerKeepsItsActivityPageAtStepFifty) {
    host().setReply("get_new_top_war_sign_up_state", teamState(36, 50, 4));
    openHub();
    player.tap("icon_DFDJ.png");
    player.expectText("您的队伍未报名巅峰对决争霸赛");
    auto* page = onScreen<DFDJActivityScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getsingButn()->isVisible());
    player.expectText("5.01月04日 20:00进行本服8强赛。");
}

TEST_F(Contests, ACrossServerTwinDragonsRaceShowsItsOwnScheduleAndNoButton) {
    host().setReply("get_twin_dragons_sign_up_state", teamState(37, 43, 4));
    openHub();
    player.tap("icon_SLH.png");
    player.expectText("双龙会跨服比赛准备阶段");
    auto* page = onScreen<SLHActivityScene>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getsingButn()->isVisible());
    player.expectText("1.01月03日 20:00进行跨服淘汰赛。");
    EXPECT_FALSE(player.sees("组队报名"));  // the home-server lines are not there
}

TEST_F(Contests, PastSignUpTheIconsLeadToTheBetPages) {
    openHub();
    player.tap("icon_SLH.png");  // the sandbox's twin dragons wait for the 8-strong
    player.expectText("8强赛");
    player.wait(1);
    EXPECT_NE(onScreen<SLHBetActionScene>(), nullptr);
    player.back();
    player.wait(1);
    // An empty state counts as step 0 of a cross-server race: the bet page, for the peak duel too.
    host().push("get_new_top_war_sign_up_state", "{}");
    player.wait(0.5);
    player.tap("icon_DFDJ.png");
    player.expectText("巅峰对决");
    player.wait(1);
    EXPECT_NE(onScreen<DFDJBetActionScene>(), nullptr);
}

TEST_F(Contests, AnIconWhoseStateHasNotComeDoesNothing) {
    host().setSilent("get_server_war_sign_up_state");
    openHub();
    player.tap("icon_XDH_a.png");
    player.wait(1);
    EXPECT_NE(onScreen<GoodActivityScene>(), nullptr);
    EXPECT_EQ(onScreen<GoodActivityScene>()->getXDH(), nullptr);
    // A state that comes late is taken.
    host().push("get_server_war_sign_up_state", R"({ "race_type": 37, "race_step": 42, "player_step": 40 })");
    player.wait(0.5);
    player.tap("icon_XDH_a.png");
    player.expectText("仙道会跨服赛准备阶段");
    player.expectText("仙道会跨服赛");
}

}  // namespace
