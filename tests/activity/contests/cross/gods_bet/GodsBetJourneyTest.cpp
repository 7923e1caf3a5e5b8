// Journeys through the gods-and-demons championship bet, from the cross-server hub at status
// 23, over real sockets to the cross-server host.

#include "activity/contests/cross/gods_bet/GodsBetRules.h"
#include "activity/contests/cross/gods_bet/SMDZScene.h"
#include "activity/contests/cross/ranking/SMJJRankingScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

using journey::HasField;

// Reaches the bet page through the hub and checks each step twice, by what the player sees and by
// what the cross-server host received. Tests differ in the replies they set before opening or push
// once the page stands.
class GodsBet : public journey::PhoneJourney {
protected:
    GodsBet() {
        hosts::PlayerState state;
        state.functions = {{15, hosts::kFunctionOpen}};
        setPlayer(state);
    }

    SMDZScene* page() const { return dynamic_cast<SMDZScene*>(SceneControl::getInstance()->getCurrentScene()); }

    /// Home, 仙界活动, and its contest icon at status 23.
    void openBets() {
        // Must be set before the hub opens, since the status asked there decides whether the bets
        // icon appears at all.
        cross.host().setReply("get_st_super_sport_status", R"({ "st_super_sport_status": 23 })");
        reachHub();
        player.swipe(journey::Swipe::Up);
        player.wait(1);
        player.tap("仙界活动");
        player.tap("icon_SMDZ.png");
        player.expectText("总冠军");
        player.wait(1);
        ASSERT_NE(page(), nullptr);
    }

    // Waits for the name before tapping it, because the list has to drop down first. Choosing
    // closes the list again.
    void choose(const std::string& name) {
        player.tap("btn_drop_list.png");
        player.expectText(name);
        player.tap(name);
        player.wait(0.5);
    }

    // Counts the confirmation layers that are direct children of the page, so a second one stacked
    // over the first is noticed. The page must be the current scene.
    std::size_t confirmations() const {
        std::size_t n = 0;
        for (const auto& child : page()->children()) n += dynamic_cast<BetMessageLayer*>(child.get()) != nullptr;
        return n;
    }
};

TEST_F(GodsBet, AtStep45ThePlayerChoosesSupportsConfirmsAndIsBacked) {
    openBets();
    player.expectText("今天");
    // The expected text comes from the function under the page's own clock line, so it agrees in
    // whatever time zone the test runs.
    player.expectText(gods_bet::hourMinute(1767355200));
    player.expectText("将进行16强赛");
    EXPECT_EQ(cross.count("get_stss_race_list"), 1u);
    EXPECT_FALSE(page()->betTable()->isVisible());

    // The list, strongest first.
    player.tap("btn_drop_list.png");
    player.expectText("凌霄子[一区-凌霄殿]");
    ASSERT_NE(page()->betTable()->getData(), nullptr);
    ASSERT_EQ(page()->betTable()->getData()->size(), 8u);
    EXPECT_EQ(page()->betTable()->getData()->atAs<engine::Dictionary>(0)->text("nickname"), "凌霄子");
    player.tap("赤炎尊者");
    player.wait(0.5);
    EXPECT_FALSE(page()->betTable()->isVisible());
    player.expectText("赤炎尊者[二");  // shortened to the head's room

    player.tap("支持");
    player.expectText("是否支持 赤炎尊者 进行总冠军竞猜?");
    // Calls the delegate directly with the pressed tag while the first confirmation is still open;
    // it must neither add a layer nor send the bet.
    page()->layerActionDelegate(0, BetItem::kSupportPressed, page()->betItem());  // a second press
    EXPECT_EQ(confirmations(), 1u);
    EXPECT_EQ(cross.count("stss_bet"), 0u);
    player.tap("确认");
    player.expectText("支持成功");
    // The bet names the contestant by player id, so the order in which the list was sorted has no
    // influence on who is backed.
    EXPECT_THAT(cross.last("stss_bet"), HasField("st_player_id", 80104));
    player.expectText("已支持");
    EXPECT_FALSE(page()->betItem()->getbetButn()->isVisible());
    EXPECT_FALSE(page()->betItem()->getbar()->isVisible());
    EXPECT_EQ(confirmations(), 0u);
    player.expectText("1280");  // coins paid the bet: the ingots are the server's as they were

    player.tap("排名");
    player.expectText("我的排名:C组5名 积分:1260");
    EXPECT_NE(dynamic_cast<SMJJRankingScene*>(SceneControl::getInstance()->getCurrentScene()), nullptr);
}

TEST_F(GodsBet, ARefusedBetKeepsTheChoiceForAnotherConfirmation) {
    // Result 63 is answered with the text for too few coins.
    cross.host().setReply("stss_bet", R"({ "result": 63 })");
    openBets();
    choose("太虚真人");
    player.tap("支持");
    player.tap("确认");
    player.expectText("铜钱不足");
    EXPECT_THAT(cross.last("stss_bet"), HasField("st_player_id", 80105));
    player.wait(1.6);
    // The button and the chosen name both stay, so the second attempt below needs no new choice
    // and sends 80105 again.
    EXPECT_TRUE(page()->betItem()->getbetButn()->isVisible());
    EXPECT_FALSE(player.sees("已支持"));
    player.expectText("太虚真人[五");
    player.tap("支持");
    player.expectText("是否支持 太虚真人");
    player.tap("确认");
    player.expectText("铜钱不足");
    EXPECT_EQ(cross.count("stss_bet"), 2u);
    EXPECT_THAT(cross.last("stss_bet"), HasField("st_player_id", 80105));
}

TEST_F(GodsBet, ANewListUnderAnOpenConfirmationStillBacksTheChosenContestant) {
    openBets();
    choose("赤炎尊者");
    player.tap("支持");
    player.expectText("是否支持 赤炎尊者");
    // The new list no longer holds the chosen contestant.
    cross.host().push("get_stss_race_list", R"({ "player_list": [
      { "group": 31, "st_player_id": 90001, "nickname": "新秀", "stage_name": "六区", "server_name": "蓬莱岛", "war_power": 100 } ] })");
    player.wait(0.5);
    // Shows that the new list has replaced the old one before the choice is examined; the chosen
    // record has to outlive the list it was picked from.
    ASSERT_EQ(page()->betTable()->getData()->size(), 1u);
    ASSERT_NE(page()->chosenPlayer(), nullptr);
    EXPECT_EQ(page()->chosenPlayer()->text("nickname"), "赤炎尊者");
    player.tap("确认");
    player.expectText("已支持");
    EXPECT_THAT(cross.last("stss_bet"), HasField("st_player_id", 80104));
}

TEST_F(GodsBet, AtStep57TheResultShowsTheWinningsOrTheLoss) {
    // With a bet already placed the supported contestant is named by this reply itself, which is
    // why the row can be filled though the list is never asked.
    cross.host().setReply("get_stss_race_bet", R"({ "cur_race_step": 57, "is_bet": 59,
      "nickname": "凌霄子", "stage_name": "一区", "server_name": "凌霄殿" })");
    openBets();
    player.expectText("神魔大战已结束");
    player.expectText("支持成功,获利");
    player.expectText("12万铜钱");
    EXPECT_EQ(cross.count("get_stss_player_bet"), 1u);
    EXPECT_EQ(cross.count("get_stss_race_list"), 0u);
    player.expectText("凌霄子[一");
    player.expectText("已支持");
    EXPECT_FALSE(page()->betItem()->getbetButn()->isVisible());

    // The page redraws from the latest result alone, so a loss pushed afterwards has to remove the
    // winnings text.
    cross.host().push("get_stss_player_bet",
                      R"({ "result": [ { "race_step": 57, "bet_result": 0, "win_coin": 0 } ] })");
    player.expectText("支持失败");
    player.expectText("，无奖励");
    EXPECT_FALSE(player.sees("获利"));

    // Amounts past the signed 32-bit range, and a sum past 2^32, are still a win.
    cross.host().push("get_stss_player_bet",
                      R"({ "result": [ { "race_step": 57, "bet_result": 1, "win_coin": 3000000000 },
      { "race_step": 57, "bet_result": 1, "win_coin": 2000000000 } ] })");
    player.expectText("50亿铜钱");
    EXPECT_FALSE(player.sees("支持失败"));
}

TEST_F(GodsBet, InAMatchTheListIsAskedButCannotOpenAndSupportDoesNothing) {
    // Step 46 is a match under way with the bet not yet placed: the list is still fetched, but the
    // drop-down stays shut, so no one can be chosen.
    cross.host().setReply("get_stss_race_bet", R"({ "cur_race_step": 46, "is_bet": 60 })");
    openBets();
    player.expectText("当前正在进行16强赛");
    EXPECT_EQ(cross.count("get_stss_race_list"), 1u);
    player.tap("btn_drop_list.png");
    player.wait(0.5);
    EXPECT_FALSE(page()->betTable()->isVisible());
    EXPECT_FALSE(player.sees("凌霄子"));
    player.tap("支持");  // nobody chosen
    player.wait(0.5);
    EXPECT_EQ(confirmations(), 0u);
    EXPECT_EQ(cross.count("stss_bet"), 0u);
}

TEST_F(GodsBet, RepeatedLateAndEmptyRepliesBuildTheBarOnceAndCrashNothing) {
    openBets();
    // Kept for comparing identity: a later reply must fill this same bar, not replace it.
    engine::Node* bar = page()->bottomView();
    ASSERT_NE(bar, nullptr);
    const std::size_t children = page()->childCount();
    cross.host().push("get_stss_race_bet", R"({ "cur_race_step": 47, "next_race_time": 1767355200, "is_bet": 60 })");
    player.expectText("将进行8强赛");
    player.wait(1);  // and the list it asks for
    EXPECT_EQ(page()->bottomView(), bar);
    // An equal child count rules out a second bar laid over the first, which the pointer check
    // alone would miss.
    EXPECT_EQ(page()->childCount(), children);
    EXPECT_EQ(page()->stateNode()->parent(), bar);

    // Each reply the page handles is sent without a single field, so every value has to fall back
    // to its default.
    for (const char* name : {"get_stss_race_bet", "get_stss_race_list", "get_stss_player_bet", "stss_bet"})
        cross.host().push(name, "{}");
    player.wait(1);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->bottomView(), bar);
    EXPECT_EQ(page()->betTable()->getData()->size(), 0u);
    // With the list emptied and nobody chosen, the button must not open a confirmation.
    player.tap("支持");
    player.wait(0.5);
    EXPECT_EQ(confirmations(), 0u);
}

}  // namespace
