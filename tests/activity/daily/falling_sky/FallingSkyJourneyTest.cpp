// Journeys through the falling-sky draw, from the function hall's icon, over real sockets:
// draws, blows confirmed and cancelled, collects and a one-key run.

#include "support/Journey.h"

namespace {

// A first-stage green fish, the same kind of catch the tests expect from the host's usual draw.
// Two draws remain after it.
constexpr const char* kGreenFish =
    R"({ "result": 6, "fame": 20, "skill": 3000, "find_immortal_stage": 1, "image_id": 1, "remain_number": 2 })";

class FallingSky : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // The player's state is set before the hub is reached, so that the hall is entered with this
    // function open.
    void openFallingSky() {
        hosts::PlayerState state;
        state.functions = {{1, hosts::kFunctionOpen}};
        setPlayer(state);
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        player.tap("icon_XCTJ.png");
        player.expectText("我的龙鱼令");
        player.wait(0.5);
    }
    /// Answers the request that is out, then lets the screen take the answer.
    void answer(const char* action, const char* fields) {
        // Goes out as a push, so it works for an action set silent and also when no request is
        // out. The tests use the second case for repeated and odd replies.
        host().push(action, fields);
        player.wait(0.4);
    }
};

// Follows the balance through every way a blow can end: cancelled it stays at 1280, confirmed it
// drops by 50 to 1230, refused it stays at 1230. The collect at the end costs nothing.
TEST_F(FallingSky, ADrawBlowAndCollectAndTheIngotsFollowTheConfirmedBlowOnly) {
    openFallingSky();
    player.expectText("1280");
    player.tap("画龙鱼");
    player.expectText("【一阶绿色龙鱼】");
    player.expectText("声望+20");

    player.tap("吹龙鱼");
    player.expectText("您将花费50个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("goad"), 0u);

    player.tap("吹龙鱼");
    player.tap("继续");
    player.expectText("吹龙鱼成功奖励x4");
    player.expectText("二阶蓝色龙鱼");
    player.expectText("1230");

    // Replaces the successful blow's reply from here on, so the next confirmed blow reaches the
    // server and is refused there.
    host().setReply("goad", R"({ "result": 114 })");
    player.wait(1.6);
    player.tap("吹龙鱼");
    player.tap("继续");
    player.expectText("还未购买鱼旗，不能进阶");
    player.wait(0.5);
    player.expectText("1230");  // a refused blow spends nothing

    player.tap("见好就收");
    player.expectText("声望+80 阅历+12000\n境界+2 仙令+5");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("见好就收"));
    EXPECT_EQ(server.count("pickup_award"), 1u);
    player.expectText("1230");
}

TEST_F(FallingSky, ABlowAnsweredAfterThePlayerLeftStillBooksItsSpend) {
    // Silence keeps the blow unanswered until the test pushes its result, which leaves time to go
    // back to the hall in between.
    host().setSilent("goad");
    openFallingSky();
    player.expectText("1280");
    player.tap("画龙鱼");
    player.expectText("【一阶绿色龙鱼】");
    player.wait(1.6);
    player.tap("吹龙鱼");
    player.tap("继续");
    player.wait(0.5);
    ASSERT_EQ(server.count("goad"), 1u);
    player.back();
    player.expectText("icon_XCTJ.png");
    // The success arrives while the hall is on screen. The spend of 50 must still be booked, so
    // that the reopened screen starts from 1230 rather than the old 1280.
    answer("goad", R"({ "result": 6, "fame": 40, "find_immortal_stage": 2, "image_id": 2 })");
    player.tap("icon_XCTJ.png");
    player.expectText("我的龙鱼令");
    player.expectText("1230");
    EXPECT_FALSE(player.sees("1280"));
}

TEST_F(FallingSky, AFishBroughtBackIsPricedByItsStageAndAStageFiveFishOnlyHarvests) {
    // The opening already brings a fish at stage 3, drawn on an earlier visit as far as the screen
    // can tell. Its blow costs 100, which gives 1280 - 100 = 1180 further down.
    host().setReply("open_find_immortal",
                    R"({ "can_buy_number": 1, "find_immortal_stage": 3, "image_id": 3, "fame": 0 })");
    openFallingSky();
    player.tap("吹龙鱼");
    player.expectText("您将花费100个元宝");  // not 0: the opening's fish has its stage's price
    player.tap("取消");

    // The blow lifts the fish to stage 5, where both ordinary buttons give way to the single full
    // harvest.
    host().setReply("goad", R"({ "result": 6, "fame": 500, "find_immortal_stage": 5, "image_id": 4 })");
    player.wait(0.5);
    player.tap("吹龙鱼");
    player.tap("继续");
    player.expectText("满载而归");
    player.wait(1.6);
    EXPECT_FALSE(player.sees("吹龙鱼"));
    EXPECT_FALSE(player.sees("见好就收"));
    player.expectText("1180");
    player.tap("满载而归");
    player.expectText("声望+80");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("满载而归"));
    EXPECT_EQ(server.count("pickup_award"), 1u);
}

TEST_F(FallingSky, NoTokensGreyTheDrawAndASecondTapWhileOneIsOutSendsNothing) {
    host().setReply("open_find_immortal", R"({ "can_buy_number": 0 })");
    openFallingSky();
    player.tap("画龙鱼");
    player.wait(0.5);
    EXPECT_EQ(server.count("start_find_immortal"), 0u);

    // The reply covers later requests, while the push below reaches the screen that is already
    // open and makes the draw live again.
    host().setReply("open_find_immortal", R"({ "can_buy_number": 2 })");
    // The first draw stays unanswered, so the second tap meets a request that is still out.
    host().setSilent("start_find_immortal");
    host().push("open_find_immortal", R"({ "can_buy_number": 2 })");
    player.wait(0.5);
    player.tap("画龙鱼");
    player.wait(0.3);
    player.tap("画龙鱼");
    player.wait(0.5);
    EXPECT_EQ(server.count("start_find_immortal"), 1u);
    answer("start_find_immortal", kGreenFish);
    player.expectText("见好就收");
    answer("start_find_immortal", kGreenFish);  // a repeated answer replaces nothing on screen
    player.expectText("见好就收");
    // Empty replies carry no result and no fish; the screen has to take them and still show the
    // refusal text that follows.
    for (const char* name : {"open_find_immortal", "goad", "pickup_award"}) answer(name, "{}");
    answer("start_find_immortal", R"({ "result": 112 })");
    player.expectText("没有购买次数");
}

// Plays a whole run by hand. The gold fish is blown twice and collected, then a green and a blue
// one are collected at once, as the chosen row blows gold alone. The run ends when the third draw
// reports no draws left.
TEST_F(FallingSky, AOneKeyRunOfThreeDrawsBlowsGoldTwiceAndSumsUp) {
    // With all three actions silent, each step waits for the answer the test pushes, so the
    // request counts can be checked between steps.
    for (const char* name : {"start_find_immortal", "goad", "pickup_award"}) host().setSilent(name);
    openFallingSky();
    player.tap("radio_normal.png");
    player.tap("btn_drop_list.png");
    player.tap("出金色龙鱼吹2次");
    player.wait(0.3);
    player.tap("画龙鱼");
    player.wait(0.3);
    answer("start_find_immortal",
           R"({ "result": 6, "fame": 10, "find_immortal_stage": 1, "image_id": 4, "remain_number": 2 })");
    EXPECT_EQ(server.count("goad"), 1u);
    answer("goad", R"({ "result": 6, "fame": 30, "find_immortal_stage": 2, "image_id": 4 })");
    EXPECT_EQ(server.count("goad"), 2u);
    EXPECT_FALSE(player.sees("吹龙鱼成功奖励x4"));  // not shown during a run
    // Both blows of the chosen row are now used, so this answer must lead to the collect instead
    // of a third blow, although the fish is only at stage 3.
    answer("goad", R"({ "result": 6, "fame": 60, "find_immortal_stage": 3, "image_id": 4 })");
    EXPECT_EQ(server.count("goad"), 2u);
    EXPECT_EQ(server.count("pickup_award"), 1u);
    player.tap("画龙鱼");  // a press during the run starts nothing
    answer("pickup_award", R"({ "result": 6, "fame": 60 })");
    // The second draw is the run's own, sent once the collect is answered. The press above, made
    // while the collect was out, added none.
    EXPECT_EQ(server.count("start_find_immortal"), 2u);
    answer("start_find_immortal",
           R"({ "result": 6, "skill": 200, "find_immortal_stage": 1, "image_id": 1, "remain_number": 1 })");
    answer("pickup_award", R"({ "result": 6, "skill": 200 })");
    answer("start_find_immortal",
           R"({ "result": 6, "skill": 300, "find_immortal_stage": 1, "image_id": 2, "remain_number": 0 })");
    answer("pickup_award", R"({ "result": 6, "skill": 300 })");
    player.expectText("总计:");
    player.expectText("第1次画龙鱼: (一阶金色龙鱼)");  // the title of the draw: kept through its blows
    player.expectText("第3次画龙鱼: (一阶蓝色龙鱼)");
    // Each fish counts with its final award: fame is 60, not 10 + 30 + 60. Skill adds up over the
    // other two fish, 200 + 300 = 500.
    player.expectText("声望+60");
    player.expectText("阅历+500");
    // The two blows were made at stages 1 and 2, at 50 each: 1280 - 100 = 1180.
    player.expectText("1180");
    EXPECT_EQ(server.count("start_find_immortal"), 3u);
    EXPECT_EQ(server.count("goad"), 2u);
    EXPECT_EQ(server.count("pickup_award"), 3u);
}

TEST_F(FallingSky, AOneKeyRunCollectsAStageFiveGoldFish) {
    for (const char* name : {"start_find_immortal", "goad", "pickup_award"}) host().setSilent(name);
    host().setReply("open_find_immortal", R"({ "can_buy_number": 1 })");
    openFallingSky();
    player.tap("radio_normal.png");
    player.tap("btn_drop_list.png");
    // Four blows are allowed and the ingots would cover them, so the fish's stage is the one
    // reason left for not blowing.
    player.tap("出金色龙鱼吹4次");
    player.wait(0.3);
    player.tap("画龙鱼");
    player.wait(0.3);
    answer("start_find_immortal",
           R"({ "result": 6, "fame": 10, "find_immortal_stage": 5, "image_id": 4, "remain_number": 0 })");
    // A stage 5 gold fish goes straight to the collect. With no blow sent, the balance at the end
    // is still 1280.
    EXPECT_EQ(server.count("goad"), 0u);
    EXPECT_EQ(server.count("pickup_award"), 1u);
    answer("pickup_award", R"({ "result": 6, "fame": 10 })");
    player.expectText("总计:");
    player.expectText("1280");
}

}  // namespace
