// Journeys through the fortune dice, from the function hall's icon, over real sockets: the
// openings, throws, free, paid and refused rerolls, batches, a one-key run and collecting, and
// the steps of a batch or a run that are refused, never answered or cut off by a lost link.

#include "activity/daily/fortune_dice/SmilesOfFortuneScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

// An accepted throw of type 1, whose title is 【一秀】. It is not the top result, so it can be
// rerolled, at 10 ingots when no free reroll is left.
constexpr const char* kPlainThrow =
    R"({ "result": 6, "type": 1, "reroll_ingot": 10, "number_1": 4, "number_2": 2, "number_3": 6, "number_4": 3, "number_5": 1, "number_6": 5 })";
// Six 4s with type 7, the top result 【状元】, after which no reroll is offered.
constexpr const char* kTopThrow =
    R"({ "result": 6, "type": 7, "reroll_ingot": 10, "number_1": 4, "number_2": 4, "number_3": 4, "number_4": 4, "number_5": 4, "number_6": 4 })";

// Builds one reroll reply. canFree is the number of free rerolls left after it, which decides
// whether the next one is free or paid. The dice text must keep the form "4, 4, 1, 2, 6, 5", since
// sscanf stops at the first mismatch and the remaining dice stay 0.
std::string reroll(int result, int type, int canFree, const char* dice = "4, 4, 1, 2, 6, 5") {
    int d[6] = {};
    std::sscanf(dice, "%d, %d, %d, %d, %d, %d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
    std::string json = "{ \"result\": " + std::to_string(result) + ", \"type\": " + std::to_string(type) +
                       ", \"can_free\": " + std::to_string(canFree) + ", \"reroll_ingot\": 10";
    for (int i = 0; i < 6; ++i) json += ", \"number_" + std::to_string(i + 1) + "\": " + std::to_string(d[i]);
    return json + " }";
}

class Dice : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // The throws left stand in two replies, both of which the opening asks for, so they are set
    // together to agree. Call it before openDice, or the opening will already have read the old
    // counts.
    void counts(int throws, int free) {
        host().setReply("get_roll_cake_count", "{ \"count\": " + std::to_string(throws) +
                                                   ", \"free_chang_luck_times\": " + std::to_string(free) + " }");
        host().editReply("get_roll_cake_state", [throws](Json::Value& f) { f["count"] = throws; });
    }
    // Replies that the opening should see must be set before this call. It returns with the dice
    // screen up and its first answers shown, so request counts in the tests include one count and
    // one state request from here.
    void openDice() {
        setPlayer({.functions = {{0, hosts::kFunctionOpen}}});
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        player.tap("icon_JXGZ.png");
        player.expectText("吉星高照");
        player.expectText("今日还可投掷");
        player.wait(0.5);
    }
    // Fits only a throw that can still be rerolled, because it waits for the batch button. Six 4s
    // never show that button, so the test for them taps the throw itself.
    void throwOnce() {
        player.tap("投掷");
        player.expectText("批量改运");
        player.wait(0.5);
    }
    // Gives null when another scene is on top, which is why the tests assert it before reading the
    // phase.
    SmilesOfFortuneScene* scene() {
        return dynamic_cast<SmilesOfFortuneScene*>(SceneControl::getInstance()->getCurrentScene());
    }
    // Counts whole texts only, so shown("1") finds a badge without also matching "1280", and 0
    // proves that a button is gone.
    int shown(const std::string& text) {
        int n = 0;
        for (const auto& t : app.probe().visibleTexts())
            if (t.text == text) ++n;
        return n;
    }
};

TEST_F(Dice, AnIdleOpeningAsksCountsAndStateAndOffersTheThrow) {
    openDice();
    EXPECT_EQ(server.count("get_roll_cake_count"), 1u);
    EXPECT_EQ(server.count("get_roll_cake_state"), 1u);
    EXPECT_EQ(shown("投掷"), 1);
    EXPECT_EQ(shown("收取"), 0);
    player.expectText("境界等级3");
    player.expectText("境界经验  1200/5000");
}

TEST_F(Dice, AThrownOpeningShowsTheWaitingThrow) {
    // Result 84 means that a throw is still waiting, so the screen opens on the collect and reroll
    // buttons. Four 3s at level 3 pass their level gate, which adds the bonus name to the title of
    // type 2.
    host().setReply("get_roll_cake_state",
                    R"({ "result": 84, "type": 2, "reroll_ingot": 10, "count": 2, "number_1": 3, "number_2": 3,
                         "number_3": 3, "number_4": 3, "number_5": 1, "number_6": 5, "state_point_level": 3 })");
    openDice();
    player.expectText("【二举】+四星拱月");
    EXPECT_EQ(shown("收取"), 1);
    EXPECT_EQ(shown("免费改运"), 1);
    EXPECT_EQ(shown("投掷"), 0);
    // A reroll whose dice give no bonus shows its own prize alone, not the earlier bonus.
    host().setReply("reroll", reroll(6, 2, 1));
    player.tap("免费改运");
    player.expectText("铜钱＋4000");
    player.expectText("【二举】");
    EXPECT_FALSE(player.sees("+四星拱月"));
}

TEST_F(Dice, AThrowWithoutDiceKeepsTheDiceAndAMissingPrizeRowShowsNoTitle) {
    // The reply is accepted but has no number fields, and no prize row has id 99. The throw must
    // still count as made, with its buttons, while the title and the coin line stay away.
    host().setReply("roll", R"({ "result": 6, "type": 99 })");
    openDice();
    player.tap("投掷");
    player.expectText("批量改运");
    player.wait(0.5);
    EXPECT_EQ(server.count("roll"), 1u);
    EXPECT_FALSE(player.sees("【"));
    EXPECT_FALSE(player.sees("铜钱＋"));
}

TEST_F(Dice, FreeRerollsRunOutAndTheirButtonGoes) {
    host().setReply("roll", kPlainThrow);
    // in_turn answers each request with the next entry. The first reroll leaves one free reroll,
    // which the badge shows, and the second leaves none, so the paid button takes the place of the
    // free one.
    host().setReply("reroll",
                    R"({ "in_turn": [ )" + reroll(6, 2, 1) + ", " + reroll(6, 3, 0, "1, 1, 2, 3, 5, 6") + " ] }");
    openDice();
    throwOnce();
    player.expectText("【一秀】");
    EXPECT_EQ(server.count("roll"), 1u);
    player.tap("免费改运");
    player.expectText("【二举】");
    EXPECT_EQ(shown("1"), 1);  // the badge
    player.tap("免费改运");
    player.expectText("【四进】");
    player.wait(0.5);
    EXPECT_EQ(shown("免费改运"), 0);
    EXPECT_EQ(shown("逆天改运"), 1);
    EXPECT_EQ(server.count("reroll"), 2u);
    player.expectText("1280");  // free rerolls cost nothing
}

TEST_F(Dice, APaidRerollIsConfirmedOrCancelledAndAfterwardsTheIngotsAreTheServers) {
    // With no free rerolls the very first reroll is a paid one and has to be confirmed.
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    host().setReply("reroll", reroll(6, 2, 0));
    openDice();
    throwOnce();
    player.tap("逆天改运");
    player.expectText("是否继续");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("reroll"), 0u);
    player.expectText("1280");
    player.tap("逆天改运");
    player.tap("继续");
    player.expectText("【二举】");
    // One confirmed reroll at 10 ingots: 1280 − 10. The cancelled one before it sent no request
    // and cost nothing.
    player.expectText("1270");
    EXPECT_EQ(server.count("reroll"), 1u);
}

TEST_F(Dice, ARefusedRerollShowsItsTextAndKeepsTheThrowAndItsPrice) {
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    host().setReply("reroll", R"({ "result": 10 })");
    openDice();
    throwOnce();
    player.tap("逆天改运");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    // The refusal's empty fields neither rewrite the throw nor make the next reroll free.
    player.expectText("【一秀】");
    EXPECT_EQ(shown("逆天改运"), 1);
    player.wait(1.6);
    host().setReply("reroll", R"({ "result": 82 })");
    player.tap("逆天改运");
    player.expectText("是否继续");
    player.tap("继续");
    player.expectText("没有改运次数续");
    player.wait(1.6);
    host().setReply("reroll", reroll(6, 2, 0));
    player.tap("逆天改运");
    player.tap("继续");
    player.expectText("【二举】");
    // Three rerolls were confirmed but two were refused, so only the last is paid for: 1280 − 10.
    player.expectText("1270");
}

TEST_F(Dice, SixFoursLeaveOnlyTheCollect) {
    host().setReply("roll", kTopThrow);
    openDice();
    player.tap("投掷");
    player.expectText("【状元】");
    player.wait(0.5);
    EXPECT_EQ(shown("收取"), 1);
    EXPECT_EQ(shown("批量改运"), 0);
    EXPECT_EQ(shown("免费改运"), 0);
    EXPECT_EQ(shown("逆天改运"), 0);
}

TEST_F(Dice, ABatchStopsAtSixFoursAndEachPaidRerollCostsItsPrice) {
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    // Only the third reply shows six 4s, so the batch has to go on past the first two and then
    // stop well before its limit of ten. The cost is 1280 − 3 × 10 = 1250.
    host().setReply("reroll", R"({ "in_turn": [ )" + reroll(6, 2, 0) + ", " + reroll(6, 3, 0) + ", " +
                                  reroll(6, 7, 0, "4, 4, 4, 4, 4, 4") + " ] }");
    openDice();
    throwOnce();
    player.tap("批量改运");
    player.expectText("该操作将会消费元宝，是否继续");
    player.tap("继续");
    player.expectText("【状元】");
    player.wait(1);
    EXPECT_EQ(server.count("reroll"), 3u);
    player.expectText("1250");
    EXPECT_EQ(shown("批量改运"), 0);
}

TEST_F(Dice, ABatchEndsAfterTenRerolls) {
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    // The same reply comes every time and is never the top result, so nothing but the limit can
    // end this batch. Ten rerolls at 10 ingots leave 1280 − 100 = 1180.
    host().setReply("reroll", reroll(6, 2, 0));
    openDice();
    throwOnce();
    player.tap("批量改运");
    player.tap("继续");
    player.wait(3);
    EXPECT_EQ(server.count("reroll"), 10u);
    player.expectText("1180");
    // A press of the batch while it ran started no second chain.
    player.tap("批量改运");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("reroll"), 10u);
}

TEST_F(Dice, ARefusalEndsABatch) {
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    // The first reroll is accepted and the second refused with 75. The batch must keep the result
    // and the price of the first, 1280 − 10, and send no third request during the wait.
    host().setReply("reroll", R"({ "in_turn": [ )" + reroll(6, 2, 0) + R"(, { "result": 75 } ] })");
    openDice();
    throwOnce();
    player.tap("批量改运");
    player.tap("继续");
    player.expectText("失败");
    player.wait(2);
    EXPECT_EQ(server.count("reroll"), 2u);
    player.expectText("【二举】");
    player.expectText("1270");
}

TEST_F(Dice, AOneKeyRunThrowsEveryThrowAndSumsThem) {
    // Three throws share two free rerolls. The run spends both on the first throw, whose replies
    // leave 1 and then 0, and collects the other two as they were thrown. That makes three rolls,
    // two rerolls and three collects.
    counts(3, 2);
    host().setReply(
        "roll",
        R"({ "in_turn": [ )" + std::string(kPlainThrow) + ", " +
            R"({ "result": 6, "type": 2, "reroll_ingot": 10, "number_1": 1, "number_2": 2, "number_3": 6, "number_4": 3, "number_5": 1, "number_6": 5 }, )" +
            kPlainThrow + " ] }");
    host().setReply("reroll", R"({ "in_turn": [ )" + reroll(6, 3, 1) + ", " + reroll(6, 4, 0) + " ] }");
    openDice();
    // Ticking this box turns the next tap on the throw button into a one-key run.
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.expectText("总计:");
    EXPECT_EQ(server.count("roll"), 3u);
    EXPECT_EQ(server.count("reroll"), 2u);
    EXPECT_EQ(server.count("get_roll_cake_award"), 3u);
    // The first throw rerolled twice (四进, then 三红), the others as thrown.
    player.expectText("第1次投掷: ");
    player.expectText("【三红】");
    player.expectText("第2次投掷: ");
    player.expectText("【二举】");
    player.expectText("第3次投掷: ");
    player.expectText("【一秀】");
    player.expectText("阅历+140");  // 80 + 40 + 20
    player.expectText("铜钱＋14000");  // 8000 + 4000 + 2000
    // Collects made by the run stay silent; the summary reports them instead.
    EXPECT_FALSE(player.sees("收取成功"));
    // The summary's collect button stands under the list.
    for (int i = 0; i < 3; ++i) {
        player.swipe(journey::Swipe::Up);
        player.wait(0.5);
    }
    player.tap("收取");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("总计:"));
    EXPECT_EQ(shown("投掷"), 0);  // no throws left
    // The run has already collected each throw, so the summary's button only closes the list and
    // sends no fourth collect.
    EXPECT_EQ(server.count("get_roll_cake_award"), 3u);
}

TEST_F(Dice, ARunWhoseCollectIsRefusedAsksTheStateAgain) {
    counts(3, 0);
    host().setReply("roll", kPlainThrow);
    host().setReply("get_roll_cake_award", R"({ "result": 40 })");
    openDice();
    // Changed only after the opening, so the first question finds the dice idle and the second
    // finds the throw whose collect was refused. The screen then returns to that waiting throw,
    // with its batch button, instead of going on to the next.
    host().setReply("get_roll_cake_state",
                    R"({ "result": 84, "type": 1, "reroll_ingot": 10, "count": 2, "number_1": 4, "number_2": 2,
                         "number_3": 6, "number_4": 3, "number_5": 1, "number_6": 5 })");
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.expectText("收取");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_roll_cake_state"), 2u);
    EXPECT_EQ(shown("批量改运"), 1);
}

TEST_F(Dice, ARefusedThrowEndsARunAndTheIdleButtonsComeBack) {
    host().setReply("roll", R"({ "result": 75 })");
    openDice();
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.expectText("失败");
    player.wait(0.5);
    // One question from the opening and one from the end of the run. The second answer is idle
    // again, which brings the throw button back.
    EXPECT_EQ(server.count("get_roll_cake_state"), 2u);
    EXPECT_EQ(shown("投掷"), 1);
}

TEST_F(Dice, AThrowRefusedWithAnyCodeMidRunEndsTheRunAndTheThrowButtonSendsAgain) {
    counts(3, 0);
    // The second throw of the run is answered with a code the screen has no text for.
    host().setReply("roll", R"({ "in_turn": [ )" + std::string(kPlainThrow) + R"(, { "result": 40 } ] })");
    openDice();
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.wait(1);
    EXPECT_EQ(server.count("roll"), 2u);
    // Only the first throw was collected. With no free rerolls it went straight to its collect,
    // and the second throw was refused.
    EXPECT_EQ(server.count("get_roll_cake_award"), 1u);
    EXPECT_EQ(server.count("get_roll_cake_state"), 2u);  // the run ended and asked where the dice stand
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->phase(), dice::Phase::Idle);
    EXPECT_EQ(shown("投掷"), 1);
    host().setReply("roll", kPlainThrow);
    player.tap("投掷");
    player.wait(1);
    EXPECT_GT(server.count("roll"), 2u);  // a new run: the box is still ticked
}

TEST_F(Dice, AStepNeverAnsweredEndsARunAfterThirtySeconds) {
    counts(3, 2);
    host().setReply("roll", kPlainThrow);
    // The request still reaches the server and is counted, but no answer comes, so the run hangs
    // on this step until its time limit.
    host().setSilent("reroll");
    openDice();
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.wait(1);
    EXPECT_EQ(server.count("reroll"), 1u);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->phase(), dice::Phase::Running);
    EXPECT_EQ(shown("投掷"), 0);
    // The two waits bracket the limit of thirty seconds: after 1 + 25 = 26 seconds the run must
    // still be going, and after 6 more, at 32, it must have ended.
    player.wait(25);
    EXPECT_EQ(scene()->phase(), dice::Phase::Running);
    player.wait(6);
    EXPECT_EQ(scene()->phase(), dice::Phase::Idle);
    EXPECT_EQ(server.count("get_roll_cake_state"), 2u);
    player.expectText("投掷");
    // The reroll's late answer changes nothing.
    host().push("reroll", reroll(6, 7, 0, "4, 4, 4, 4, 4, 4"));
    player.wait(1);
    EXPECT_EQ(server.count("get_roll_cake_award"), 0u);
    EXPECT_EQ(scene()->phase(), dice::Phase::Idle);
}

TEST_F(Dice, ABatchRerollNeverAnsweredEndsTheBatchAndKeepsTheThrow) {
    counts(3, 2);
    host().setReply("roll", kPlainThrow);
    openDice();
    throwOnce();
    // Silenced only now, after the throw has arrived, so that the batch's first reroll is the step
    // left waiting.
    host().setSilent("reroll");
    player.tap("批量改运");
    player.tap("继续");
    player.wait(1);
    EXPECT_EQ(server.count("reroll"), 1u);
    player.tap("免费改运");  // ignored while the batch runs
    player.wait(1);
    EXPECT_EQ(server.count("reroll"), 1u);
    player.wait(30);
    ASSERT_NE(scene(), nullptr);
    // Unlike a run, a batch that times out goes back to Thrown and not to Idle, since its throw is
    // not collected yet. The free reroll below shows that the buttons work again.
    EXPECT_EQ(scene()->phase(), dice::Phase::Thrown);
    player.expectText("【一秀】");
    host().setReply("reroll", reroll(6, 2, 1));
    player.tap("免费改运");
    player.expectText("【二举】");
    EXPECT_EQ(server.count("reroll"), 2u);
}

TEST_F(Dice, ALostLinkEndsARunWithoutAskingOverTheDeadLink) {
    counts(3, 2);
    host().setReply("roll", kPlainThrow);
    host().setSilent("reroll");
    openDice();
    player.tap("radio_normal.png");
    player.tap("投掷");
    player.wait(1);
    // Losing the link replaces this scene with the server choice. The reference keeps the object
    // alive, so its phase can still be read afterwards.
    engine::Ref<SmilesOfFortuneScene> held(scene());
    ASSERT_TRUE(held);
    ASSERT_EQ(held->phase(), dice::Phase::Running);
    host().dropClients();
    player.expectText("选择服务器");
    EXPECT_EQ(held->phase(), dice::Phase::Idle);
    // Still only the opening's question: a run normally asks for the state when it breaks off, but
    // here there is no link to ask over.
    EXPECT_EQ(server.count("get_roll_cake_state"), 1u);
}

TEST_F(Dice, ACollectBooksTheThrowOnceAndASecondTapSendsNothing) {
    openDice();
    throwOnce();
    // Without an answer the first collect is still pending when the second tap comes, which is the
    // moment a double request could go out.
    host().setSilent("get_roll_cake_award");
    player.tap("收取");
    player.tap("收取");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_roll_cake_award"), 1u);
    host().setReply("get_roll_cake_award", R"({ "result": 6 })");
    // Answers the pending collect by hand. The success text then appears and the throw button
    // returns.
    host().push("get_roll_cake_award", R"({ "result": 6 })");
    player.expectText("收取成功");
    player.wait(0.5);
    EXPECT_EQ(shown("投掷"), 1);
    EXPECT_EQ(server.count("get_player_state_point_info"), 2u);  // the opening's idle state and the collect's
}

TEST_F(Dice, ASecondThrowTapSendsNothingAndLateRepliesChangeNothing) {
    openDice();
    host().setSilent("roll");
    player.tap("投掷");
    player.tap("投掷");
    player.wait(0.5);
    EXPECT_EQ(server.count("roll"), 1u);
    // The one pending throw gets its answer here, so whatever is pushed after it has no request
    // waiting.
    host().push("roll", kPlainThrow);
    player.expectText("【一秀】");
    // Replies nobody asked for: a repeated throw, a reroll, a state and a collect.
    host().push("roll", kTopThrow);
    host().push("reroll", reroll(6, 7, 0, "4, 4, 4, 4, 4, 4"));
    host().push("get_roll_cake_state", R"({ "result": 83 })");
    host().push("get_roll_cake_award", R"({ "result": 6 })");
    host().push("reroll", "{}");
    player.wait(1);
    // Had any of those replies been taken, the title would have become 【状元】, the batch button
    // would have gone, or the collect's text would have appeared.
    player.expectText("【一秀】");
    EXPECT_FALSE(player.sees("收取成功"));
    EXPECT_EQ(shown("批量改运"), 1);
}

}  // namespace
