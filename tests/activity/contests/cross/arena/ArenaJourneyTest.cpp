// Journeys through the arena, reached from the home hub through the cross-server hub, over
// real sockets to the game host and the cross-server host.

#include "activity/contests/cross/arena/ArenaRules.h"
#include "activity/contests/cross/arena/SMJJCell.h"
#include "activity/contests/cross/arena/SMJJScene.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

/// The state after a challenge: one challenge fewer and five minutes of cooldown.
constexpr const char* kInCooldown =
    R"({ "remain_challenge_times": 4, "next_buy_ingot": 20, "cd_time": 300, "refresh_remian_time": 3540, "refresh_ingot": 10 })";

// Drives the arena page by its visible texts and then reads rows, counters and ingots from the
// live scene. The row helpers search the table on each call because rows are made again whenever a
// new list arrives or the page is returned to.
class Arena : public journey::PhoneJourney {
protected:
    Arena() {
        hosts::PlayerState state;
        state.functions = {{15, hosts::kFunctionOpen}, {16, hosts::kFunctionOpen}};
        setPlayer(state);
    }

    SMJJScene* arena() const { return dynamic_cast<SMJJScene*>(SceneControl::getInstance()->getCurrentScene()); }
    // Read from the model, so a test can tell the stored amount from the text on the screen, which
    // it checks with expectText.
    static int ingots() { return UserinfoModel::getInstanceModel()->getIngot(); }
    // The condition is polled while the app runs, ten seconds at most by default; replies cross
    // real sockets, so their arrival cannot be tied to a fixed wait.
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }

    /// Home → 仙界活动 → 神魔竞技, as a player goes.
    void openArena() {
        reachHub();
        player.swipe(journey::Swipe::Up);
        player.wait(1);
        player.tap("仙界活动");
        player.tap("icon_SMJJ.png");
        player.expectText("今日还可以挑战");
        // An opponent's name appears only once the list has been answered, so after this line the
        // rows can be used.
        player.expectText("碧瑶");
        player.wait(0.5);
        ASSERT_NE(arena(), nullptr);
    }

    /// The row showing `name`.
    SMJJCell* row(const std::string& name) const {
        // Null when the arena is not the current scene or no cell holds that nickname. Cells
        // without data are passed over, and the helpers below turn null into a plain false or an
        // empty text.
        SMJJCell* found = nullptr;
        if (!arena()) return nullptr;
        arena()->getTable()->walk([&](engine::Node& n) {
            auto* cell = dynamic_cast<SMJJCell*>(&n);
            if (cell && cell->getData() && cell->getData()->text("nickname") == name) found = cell;
            return found == nullptr;
        });
        return found;
    }
    // Both the cooldown button and its time must show; a row that merely waits for the cooldown to
    // end fails this.
    bool counts(const std::string& name) const {
        SMJJCell* r = row(name);
        return r && r->getTimeButn()->isVisible() && r->gettimeText()->isVisible();
    }
    // A waiting row keeps its button in view but disabled, so visibility alone would not tell
    // whether a challenge can be sent.
    bool challengeable(const std::string& name) const {
        SMJJCell* r = row(name);
        return r && r->gettiaozhan()->isVisible() && r->gettiaozhan()->isEnabled();
    }
    std::string countdownOf(const std::string& name) const {
        SMJJCell* r = row(name);
        return r ? r->gettimeText()->string() : "";
    }
    std::string freeRefresh() const { return arena() ? arena()->bottomLayer()->timeLabel()->string() : ""; }

    /// Challenges 碧瑶 and waits for the cooldown to land on her row.
    void challengeBiyao() {
        // The success text comes before the cooldown does: the state and the list are asked again
        // first, so the row has to be waited for separately.
        player.tapInRow("碧瑶", "挑战");
        player.expectText("挑战成功");
        waitFor([&] { return counts("碧瑶"); });
    }
};

TEST_F(Arena, AChallengeShowsItsAwardAndTheRowsCooldownRunsOutOnTheClock) {
    openArena();
    EXPECT_EQ(cross.count("get_player_st_super_sport"), 1u);
    EXPECT_EQ(cross.count("stss_challenge_list"), 1u);
    player.expectText("战力 152300");
    player.expectText("碧瑶  [S3]鬼王宗");
    EXPECT_TRUE(app.probe().findInRow("陆雪琪  [S1]小竹峰", "已挑战").has_value());
    EXPECT_TRUE(challengeable("碧瑶"));
    EXPECT_TRUE(challengeable("张小凡"));
    EXPECT_EQ(arena()->remainTimes(), 5);

    player.tapInRow("碧瑶", "挑战");
    player.expectText("挑战成功");
    player.expectText("铜钱+12000 声望+30 血脉精华+5 道缘+40 积分+12");
    // The request names the opponent by the place in the list, not by the player id.
    EXPECT_THAT(cross.last("stss_challenge"), HasField("sequence_id", 1));
    // The state and the list are asked again; the cooldown lands on her row, the others wait.
    waitFor([&] { return counts("碧瑶"); });
    EXPECT_EQ(cross.count("get_player_st_super_sport"), 2u);
    EXPECT_EQ(cross.count("stss_challenge_list"), 2u);
    EXPECT_EQ(arena()->remainTimes(), 4);
    // The 300 seconds of the cooldown, written as hours, minutes and seconds.
    EXPECT_EQ(countdownOf("碧瑶"), "00:05:00");
    EXPECT_FALSE(challengeable("张小凡"));
    EXPECT_FALSE(challengeable("鬼厉"));
    player.tapInRow("张小凡", "挑战");  // grey: nothing goes out
    player.wait(0.5);
    EXPECT_EQ(cross.count("stss_challenge"), 1u);

    // One minute off 300 s leaves 240 s, 00:04:00; the second accepted value allows for one more
    // tick during the checks before this wait.
    player.wait(60);
    const std::string left = countdownOf("碧瑶");
    EXPECT_TRUE(left == "00:04:00" || left == "00:03:59") << left;
    // 60 and 240 seconds make up the whole cooldown; the wait after it covers the last tick, which
    // frees the other rows together with hers.
    player.wait(240);
    waitFor([&] { return challengeable("碧瑶") && challengeable("张小凡"); });
    EXPECT_EQ(arena()->cdTime(), 0);
    player.tapInRow("张小凡", "挑战");
    waitFor([&] { return cross.count("stss_challenge") == 2; });
    EXPECT_THAT(cross.last("stss_challenge"), HasField("sequence_id", 2));
}

TEST_F(Arena, EndingACooldownAsksItsStartedMinutesAndACancelSendsNothing) {
    // One request is answered by two messages: the result under the request's own name, then the
    // player's ingots, 1280 less the 4 paid.
    cross.host().setReply(
        "clear_stss_cd_time",
        R"([ { "fields": { "result": 0 } }, { "message": "get_player_ingot", "fields": { "cur_ingot": 1276 } } ])");
    openArena();
    ASSERT_EQ(ingots(), 1280);
    challengeBiyao();
    player.wait(1.6);

    // 300 s left: five minutes. Cancelled, nothing goes out.
    player.tap("btn_cd.png");
    player.expectText("您将花费5个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("clear_stss_cd_time"), 0u);
    EXPECT_TRUE(counts("碧瑶"));

    // 61 s later 239 s are left: four minutes, confirmed; the server's ingots show.
    player.wait(61);
    // Every remainder from 181 to 240 seconds costs 4, so the two seconds or so used up by the
    // earlier waits do not alter the price.
    player.tap("btn_cd.png");
    player.expectText("您将花费4个元宝");
    player.tap("继续");
    player.expectText("成功");
    waitFor([&] { return challengeable("碧瑶") && challengeable("鬼厉"); });
    EXPECT_EQ(cross.count("clear_stss_cd_time"), 1u);
    // The ingots come in a message of their own, so the rows may be free before the amount has
    // changed.
    waitFor([&] { return ingots() == 1276; });
    player.expectText("1276");
}

TEST_F(Arena, ARefusedEndOfTheCooldownKeepsItAndTheIngots) {
    // Result 30 is answered with the text for too few ingots; the cooldown has to go on, since it
    // is ended by a successful reply and not by the confirmation.
    cross.host().setReply("clear_stss_cd_time", R"({ "result": 30 })");
    openArena();
    challengeBiyao();
    player.wait(1.6);
    player.tap("btn_cd.png");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    EXPECT_TRUE(counts("碧瑶"));
    EXPECT_EQ(ingots(), 1280);
}

TEST_F(Arena, BuyingAChallengeAndAPaidRefreshShowTheServersCountsListAndIngots) {
    // The reply carries both the new count and the next price, and the second message the ingots
    // left, 1280 - 20 = 1260.
    cross.host().setReply("buy_stss_challenge_times",
                          R"([ { "fields": { "result": 0, "remain_challenge_times": 6, "next_buy_ingot": 40 } },
                               { "message": "get_player_ingot", "fields": { "cur_ingot": 1260 } } ])");
    openArena();
    player.tap("增加");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("buy_stss_challenge_times"), 0u);
    player.tap("增加");
    player.tap("继续");
    player.expectText("成功");
    waitFor([&] { return arena()->remainTimes() == 6; });
    // This price from the reply is the one the next confirmation must name.
    EXPECT_EQ(arena()->nextBuyIngot(), 40);
    waitFor([&] { return ingots() == 1260; });
    player.wait(1.6);

    // The next one costs 40; the server refuses it for want of ingots: nothing changes.
    cross.host().setReply("buy_stss_challenge_times", R"({ "result": 30 })");
    player.tap("增加");
    player.expectText("您将花费40个元宝");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    EXPECT_EQ(arena()->remainTimes(), 6);
    EXPECT_EQ(ingots(), 1260);
    player.wait(1.6);

    // A paid refresh brings new opponents: the list is asked after it.
    cross.host().setReply("refresh_stss_challenge_list",
                          R"([ { "fields": { "result": 0, "refresh_ingot": 20 } },
                               { "message": "get_player_ingot", "fields": { "cur_ingot": 1250 } } ])");
    cross.host().setReply("stss_challenge_list", R"({ "challenge_players": [
        { "sequence_id": 5, "st_player_id": 8105, "nickname": "田灵儿", "attack_power": 99000, "is_challenge": 24,
          "stage_name": "[S2]", "server_name": "大竹峰" } ] })");
    // The list was already asked when the page opened, so the check below is on the difference.
    const std::size_t lists = cross.count("stss_challenge_list");
    player.tap("立即刷新");
    player.expectText("您将花费10个元宝");
    player.tap("继续");
    // Waiting for the new opponent first gives meaning to the check that the old one is gone;
    // before the list arrives she would still be seen.
    player.expectText("田灵儿");
    EXPECT_EQ(cross.count("stss_challenge_list"), lists + 1);
    EXPECT_FALSE(player.sees("碧瑶"));
    EXPECT_EQ(arena()->refreshIngot(), 20);
    waitFor([&] { return ingots() == 1250; });
    player.expectText("1250");
}

TEST_F(Arena, ARefusedChallengeChangesNothing) {
    // Result 29 means no challenges are left. Unlike a success it does not ask the state again, so
    // the request count stays at 1 and no cooldown starts.
    cross.host().setReply("stss_challenge", R"({ "result": 29 })");
    openArena();
    player.tapInRow("碧瑶", "挑战");
    player.expectText("没有挑战次数");
    player.wait(0.5);
    EXPECT_EQ(cross.count("get_player_st_super_sport"), 1u);
    EXPECT_EQ(arena()->remainTimes(), 5);
    EXPECT_TRUE(challengeable("碧瑶"));
    EXPECT_TRUE(challengeable("张小凡"));
    player.tapInRow("碧瑶", "挑战");  // the button is back for another try
    waitFor([&] { return cross.count("stss_challenge") == 2; });
}

TEST_F(Arena, TheFreeRefreshCountdownTicksAndGoesOnAfterTheRanking) {
    openArena();
    // The text is cut before the last digit, so any time from 00:59:50 to 00:59:59 will do.
    player.expectText("00:59:5");
    const std::string first = freeRefresh();
    player.wait(2);
    EXPECT_NE(freeRefresh(), first);
    player.wait(10);
    const std::string before = freeRefresh();

    // A purchase does not start it again from the whole hour.
    player.tap("增加");
    player.tap("继续");
    player.expectText("成功");
    // Comparing as text works because the fixed-width, zero-padded form sorts like the time
    // itself; a restarted countdown would compare greater.
    EXPECT_LE(freeRefresh(), before);

    player.tap("排名");  // the ranking is another page; its entry opens the page of a closed function until then
    player.wait(20);
    player.back();
    player.wait(1);
    // Must come before the comparisons: without an arena freeRefresh gives an empty string, which
    // sorts before every time and would pass them.
    ASSERT_NE(arena(), nullptr);
    const std::string back = freeRefresh();
    EXPECT_LT(back, before) << "the time under the ranking counts";
    player.wait(2);
    EXPECT_LT(freeRefresh(), back) << "the countdown ticks again";
}

TEST_F(Arena, OpenedInACooldownNoRowCarriesItAndItEndsOnTheClock) {
    // The cooldown was running before this visit, so the page knows no opponent to attach it to
    // and every row that may be challenged just waits.
    cross.host().setReply("get_player_st_super_sport",
                          R"({ "remain_challenge_times": 3, "next_buy_ingot": 20, "cd_time": 5,
        "refresh_remian_time": 600, "refresh_ingot": 10 })");
    openArena();
    EXPECT_FALSE(challengeable("碧瑶"));
    EXPECT_FALSE(counts("碧瑶"));
    player.tapInRow("碧瑶", "挑战");
    player.wait(0.5);
    EXPECT_EQ(cross.count("stss_challenge"), 0u);
    // Opening the page already used part of the 5 seconds, so the cooldown is over by the end of
    // this wait.
    player.wait(5);
    waitFor([&] { return challengeable("碧瑶"); });
    player.tapInRow("碧瑶", "挑战");
    waitFor([&] { return cross.count("stss_challenge") == 1; });
}

TEST_F(Arena, AChallengedOpponentLeavingTheListDoesNotGreyItForEver) {
    openArena();
    // After the challenge the server lists her as challenged: no row counts the cooldown.
    cross.host().setReply("get_player_st_super_sport", kInCooldown);
    // Flag 0 marks her as challenged and 24 marks a row that may still be challenged, so she
    // cannot carry the countdown and the other row waits.
    cross.host().setReply("stss_challenge_list", R"({ "challenge_players": [
        { "sequence_id": 1, "st_player_id": 8101, "nickname": "碧瑶", "attack_power": 152300, "is_challenge": 0 },
        { "sequence_id": 2, "st_player_id": 8102, "nickname": "张小凡", "attack_power": 148800, "is_challenge": 24 } ] })");
    player.tapInRow("碧瑶", "挑战");
    player.expectText("挑战成功");
    waitFor([&] { return cross.count("stss_challenge_list") == 2 && !challengeable("张小凡"); });
    // The scene keeps the cooldown itself, so it must run out even though no row displays it.
    EXPECT_EQ(arena()->cdTime(), 300);
    EXPECT_FALSE(counts("碧瑶"));
    player.wait(301);
    waitFor([&] { return challengeable("张小凡"); });
}

TEST_F(Arena, ARowMadeAgainCountsWhatRemainsAndAnEndedOneAsksNoIngots) {
    openArena();
    challengeBiyao();
    // 100, 30 and 1 seconds of waiting leave about 169 of the 300, which is 00:02:49 and falls
    // between the two bounds below.
    player.wait(100);
    player.tap("排名");
    player.wait(30);
    player.back();
    player.wait(1);
    ASSERT_NE(arena(), nullptr);
    // Made again on return: what is left of the five minutes, not all of them.
    waitFor([&] { return counts("碧瑶"); });
    const std::string left = countdownOf("碧瑶");
    EXPECT_LE(left, "00:02:50");
    EXPECT_GE(left, "00:02:45");

    // The cooldown's button pressed when nothing is left: it ends without a confirmation.
    player.wait(170);
    // Called directly, as a free row no longer offers the cooldown button; null data is passed if
    // the row is missing. The price would be 0, and neither a confirmation nor a request may
    // follow.
    arena()->cellActionL(arena::kCooldownButton, row("碧瑶") ? row("碧瑶")->getData() : nullptr);
    player.wait(0.5);
    EXPECT_FALSE(player.sees("您将花费0个元宝"));
    EXPECT_EQ(arena()->cdTime(), 0);
    EXPECT_EQ(cross.count("clear_stss_cd_time"), 0u);
}

TEST_F(Arena, EmptyShortLateAndRepeatedRepliesLeaveThePageStanding) {
    openArena();
    // An empty list, a short state, late answers nobody asked for.
    cross.host().push("stss_challenge_list", "{}");
    player.wait(0.5);
    EXPECT_EQ(arena()->getchallenge_list()->size(), 0u);
    cross.host().push("get_player_st_super_sport", "{}");
    player.wait(0.5);
    // A count missing from the reply reads as 0 instead of keeping the former 5.
    EXPECT_EQ(arena()->remainTimes(), 0);
    // Successful answers to actions the player never took: each is handled as it arrives, but the
    // ingots must stay at 1280 because only the server's own ingot message changes them.
    cross.host().push("clear_stss_cd_time", R"({ "result": 0 })");
    cross.host().push("buy_stss_challenge_times",
                      R"({ "result": 0, "remain_challenge_times": 2, "next_buy_ingot": 20 })");
    cross.host().push("refresh_stss_challenge_list", R"({ "result": 0, "refresh_ingot": 10 })");
    // Sent twice, with no challenged opponent waiting for either answer.
    cross.host().push("stss_challenge", R"({ "result": 0 })");
    cross.host().push("stss_challenge", R"({ "result": 0 })");
    player.wait(2);
    ASSERT_NE(arena(), nullptr);
    player.expectText("碧瑶");  // the list asked after them came back
    EXPECT_EQ(ingots(), 1280) << "answers nobody paid for spend nothing";
}

}  // namespace
