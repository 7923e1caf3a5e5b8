// Journeys through the alliance dice and its ranking, over real sockets. The alliance hub
// that opens them is a screen of its own; here the dice are shown after the login.

#include "support/Journey.h"

#include "engine/graphics/Node.h"

namespace {

class AllianceDice : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    void openDice() {
        reachHub();
        player.wait(0.5);
        show("alliance_dice");
        player.expectText("帮派吉星高照");
        player.expectText("帮派总积分 15230");
        player.wait(0.5);
    }
    int shown(const std::string& text) {
        int n = 0;
        for (const auto& t : app.probe().visibleTexts())
            if (t.text == text) ++n;
        return n;
    }
    std::optional<engine::Color3> colourOf(const std::string& text) {
        for (const auto& t : app.probe().visibleTexts())
            if (t.text == text) return t.node->color();
        return std::nullopt;
    }
};

TEST_F(AllianceDice, TwoThrowsTakeTheCountToNothingAndTheButtonGoes) {
    openDice();
    EXPECT_EQ(server.count("faction_roll_cake_info"), 1u);
    player.expectText("今日积分 120");
    player.tap("投掷");
    // Four 3s add the bonus to the prize; its coin is the sum.
    player.expectText("【二举】+四星拱月");
    player.expectText("积分+40   今日累积 160");
    player.expectText("铜钱 5000");
    player.expectText("今日积分 160");
    player.wait(0.5);
    player.tap("投掷");
    player.expectText("积分+20   今日累积 180");
    player.expectText("【一秀】");
    player.expectText("帮派总积分 15290");
    player.wait(0.5);
    EXPECT_EQ(server.count("roll_cake"), 2u);
    EXPECT_EQ(shown("投掷"), 0);
    // The server may give throws back.
    host().push("faction_roll_cake_remain_times", R"({ "remain_times": 1 })");
    player.wait(0.5);
    EXPECT_EQ(shown("投掷"), 1);
}

TEST_F(AllianceDice, TooFewThrowsChangesNothingAndASecondTapWaitsForTheFirst) {
    host().setReply("roll_cake", R"({ "result": 109 })");
    openDice();
    player.tap("投掷");
    player.expectText("次数不够");
    player.wait(0.5);
    player.expectText("今日积分 120");
    EXPECT_EQ(shown("投掷"), 1);
    host().setSilent("roll_cake");
    player.wait(1.6);
    player.tap("投掷");
    player.tap("投掷");
    player.wait(0.5);
    EXPECT_EQ(server.count("roll_cake"), 2u);
    // A throw reply without dice and with a prize the template lacks crashes nothing.
    host().push("roll_cake", R"({ "result": 6, "type": 99, "score": 5, "today_score": 125 })");
    player.expectText("积分+5   今日累积 125");
    EXPECT_EQ(shown("今日积分 125"), 1);
}

TEST_F(AllianceDice, AThrowReplyWithNoThrowOutChangesNothing) {
    openDice();
    player.tap("投掷");
    player.expectText("积分+40   今日累积 160");
    player.wait(0.5);
    // The same answer again, with no throw of this screen out: one throw is still left.
    host().push("roll_cake", R"({ "result": 6, "type": 2, "score": 40, "today_score": 160,
      "number_list": [ { "number": 3 }, { "number": 3 }, { "number": 6 }, { "number": 3 }, { "number": 3 }, { "number": 1 } ] })");
    player.wait(0.5);
    EXPECT_EQ(shown("投掷"), 1);
    player.tap("投掷");
    player.expectText("积分+20   今日累积 180");
    player.wait(0.5);
    EXPECT_EQ(server.count("roll_cake"), 2u);
    EXPECT_EQ(shown("投掷"), 0);
}

TEST_F(AllianceDice, TheRankingListsMembersInOrderAndRefreshesTheDice) {
    openDice();
    player.tap("text_CKPM.png");
    player.expectText("最高单日积分排行");
    player.expectText("紫霞仙子");
    player.expectText("玄冥真人");
    EXPECT_EQ(server.count("faction_roll_cake_info"), 2u);
    const auto own = colourOf("青云子");
    const auto other = colourOf("紫霞仙子");
    ASSERT_TRUE(own && other);
    EXPECT_EQ(*own, (engine::Color3{234, 151, 0}));
    EXPECT_EQ(*other, (engine::Color3{255, 255, 255}));
    EXPECT_EQ(*colourOf("640"), (engine::Color3{234, 151, 0}));
    // The same reply refreshed the dice screen below.
    host().setReply("faction_roll_cake_info",
                    R"({ "remain_times": 0, "today_best_score": 7, "faction_member_score": [] })");
    host().push("faction_roll_cake_info",
                R"({ "remain_times": 0, "today_best_score": 7, "faction_member_score": [] })");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("紫霞仙子"));  // an empty list leaves an empty table
    player.back();
    player.expectText("今日积分 7");
    player.wait(0.5);
    EXPECT_EQ(shown("投掷"), 0);
}

}  // namespace
