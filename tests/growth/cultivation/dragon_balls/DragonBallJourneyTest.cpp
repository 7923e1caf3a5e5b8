// Journeys through the dragon ball offering and the dragon ball bag: from the function hall,
// by taps, over real sockets to the sandbox game host.

#include "../../pets/house/HallRoad.h"

using journey::HasField;

namespace {

// One ball as the server's JSON. A price of 0 makes the row show experience, any other price a
// sale.
std::string ball(int id, int level, int cur, int max, int price) {
    return "{ \"dragonball_id\": " + std::to_string(id) + ", \"level\": " + std::to_string(level) +
           ", \"cur_experience\": " + std::to_string(cur) + ", \"max_experience\": " + std::to_string(max) +
           ", \"price\": " + std::to_string(price) + " }";
}

// A successful answer: result 6 with the balls, given as objects joined by commas.
std::string offered(const std::string& balls) { return R"({ "result": 6, "dragon_ball_list": [ )" + balls + " ] }"; }

/// The vertical position of a visible text, top of the screen first.
float heightOf(journey::Journey& j, const std::string& text) {
    // Part of a text is enough to match, and the first match wins. World y grows upward, so a
    // larger value is higher on the screen.
    for (const auto& shown : j.app.probe().visibleTexts())
        if (shown.text.find(text) != std::string::npos) return shown.world.origin.y;
    return -1;
}

class DragonBalls : public hall::HallJourney {
protected:
    DragonBalls() {
        playerIs(3, 1280);
        // The batch prices are eight times the single ones (8 × 20000 = 160000, 8 × 10 = 80), so
        // the figures in a question show which set was used.
        host().setReply("get_player_dragonball_info",
                        R"({ "remain_normal_count": 8, "remain_high_count": 3, "coin_cost": 20000, "ingot_cost": 10,
                             "auto_coin_cost": 160000, "auto_ingot_cost": 80 })");
    }

    // The screen asks for its counts while opening, so a test that needs other counts must set
    // that reply before this call.
    void openOffering() {
        openFromHall("icon_slsg.png");
        player.expectText("神龙上供");
        player.expectText("普通上供");
        player.wait(1);
    }
};

TEST_F(DragonBalls, OfferingsListTheBallsNewestFirst) {
    // The first ball has price 0 and shows 经验0/120; the second has price 500 and shows the sale
    // instead. Id 9 has no name to show, hence 未知.
    host().setReply("dragonball_sacrifice", offered(ball(2, 1, 0, 120, 0) + "," + ball(9, 1, 0, 0, 500)));
    openOffering();
    // The grey picture is absent while both kinds have offerings left.
    EXPECT_EQ(pictures("btn_none_2.png"), 0u);
    player.tap("普通上供");
    player.expectText("青木龙珠");
    player.expectText("经验0/120");
    player.expectText("售价500铜钱");
    player.expectText("未知");
    // 226 is the normal kind and 227 the advanced one; `is_auto` is 5 for a single offering and 4
    // for a batch.
    EXPECT_THAT(server.last("dragonball_sacrifice"), HasField("sacrifice_type", 226));
    EXPECT_THAT(server.last("dragonball_sacrifice"), HasField("is_auto", 5));
    player.wait(1);
    // One request comes from opening the screen, the second follows the successful offering.
    EXPECT_EQ(server.count("get_player_dragonball_info"), 2u) << "the counts are asked again";
    EXPECT_EQ(server.count("get_player_ingot"), 1u);

    // The second answer must add to the list, not replace it, so the rows of the first stay below
    // the new one.
    host().setReply("dragonball_sacrifice", offered(ball(4, 3, 10, 300, 0)));
    player.tap("普通上供");
    player.expectText("紫电龙珠");
    // C, then the second ball of the first answer, then its first: newest first.
    const float c = heightOf(*this, "紫电龙珠"), b = heightOf(*this, "未知"), a = heightOf(*this, "青木龙珠");
    EXPECT_GT(c, b);
    EXPECT_GT(b, a);
}

TEST_F(DragonBalls, ABatchAdvancedOfferingConfirmedAndCancelled) {
    host().setReply("dragonball_sacrifice", offered(ball(6, 1, 0, 200, 0)));
    openOffering();
    // The radio button switches from single to batch, which changes both the prices asked and the
    // `is_auto` sent.
    player.tap("radio_normal.png");
    player.tap("高级上供");
    player.expectText("您确认花费80元宝、16万");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("dragonball_sacrifice"), 0u) << "a cancelled offering sends nothing";

    // Set before the confirmation, because the ingots are asked for once the offering succeeds.
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1200 })");
    player.tap("高级上供");
    player.expectText("您确认花费80元宝、16万");
    player.tap("继续");
    player.expectText("烈焰龙珠");
    EXPECT_THAT(server.last("dragonball_sacrifice"), HasField("sacrifice_type", 227));
    EXPECT_THAT(server.last("dragonball_sacrifice"), HasField("is_auto", 4));
    player.expectText("1200");  // the server's ingots after the offering
}

TEST_F(DragonBalls, ASingleAdvancedOfferingNamesTheSinglePrices) {
    openOffering();
    // The radio button is untouched, so the single prices apply; 20000 is written in full where
    // the batch's 160000 became 16万.
    player.tap("高级上供");
    player.expectText("您确认花费10元宝、20000");
}

TEST_F(DragonBalls, RefusalsShowTheirTexts) {
    openOffering();
    struct Case {
        int result;
        const char* text;
    };
    for (const Case c : {Case{19, "龙珠背包满"}, Case{195, "铜钱不足"}, Case{193, "神龙技巧等级不足"}}) {
        host().setReply("dragonball_sacrifice", "{ \"result\": " + std::to_string(c.result) + " }");
        player.tap("普通上供");
        player.expectText(c.text);
        // The pause keeps the rounds apart, so each text belongs to its own tap.
        player.wait(2);
    }
    // The one request is from opening; a success would have made it two.
    EXPECT_EQ(server.count("get_player_dragonball_info"), 1u) << "a refusal changes nothing";
}

TEST_F(DragonBalls, ASpentKindGreysForTheScreensLife) {
    // No advanced offerings are left from the start, so exactly one button is grey.
    host().setReply("get_player_dragonball_info",
                    R"({ "remain_normal_count": 8, "remain_high_count": 0, "coin_cost": 20000, "ingot_cost": 10 })");
    host().setReply("dragonball_sacrifice", offered(ball(2, 1, 0, 120, 0)));
    openOffering();
    EXPECT_EQ(pictures("btn_none_2.png"), 1u);
    player.tap("高级上供");
    player.wait(1);
    // 继续 is the question's confirming button; without it, no question was opened.
    EXPECT_FALSE(player.sees("继续")) << "the spent kind cannot be asked for";
    // The normal offering below makes the screen ask again and receive 2 advanced offerings, yet
    // the button must not recover.
    host().setReply("get_player_dragonball_info",
                    R"({ "remain_normal_count": 7, "remain_high_count": 2, "coin_cost": 20000, "ingot_cost": 10 })");
    player.tap("普通上供");
    player.expectText("青木龙珠");
    player.wait(1);
    EXPECT_EQ(pictures("btn_none_2.png"), 1u) << "stays grey while the screen lives";
}

TEST_F(DragonBalls, TheBagShowsTheBallsAndItsFill) {
    // The three balls cover experience in full (3600), shortened experience (1250000 / 10000 =
    // 125万) and an id without a name (77). The fill 3/24 comes from the two pack numbers.
    host().setReply("get_player_dragonball_pack",
                    R"({ "dragon_ball_list": [ { "dragonball_id": 4, "level": 5, "cur_experience": 3600 },
                                               { "dragonball_id": 6, "level": 9, "cur_experience": 1250000 },
                                               { "dragonball_id": 77, "level": 1, "cur_experience": 0 } ],
                         "cur_pack_num": 3, "max_pack_num": 24 })");
    openOffering();
    player.tap("text_lzbg.png");
    player.expectText("龙珠背包");
    player.expectText("紫电龙珠");
    player.expectText("经验3600");
    player.expectText("经验125万");
    player.expectText("未知");
    player.expectText("3/24");
    player.back();
    player.expectText("普通上供");
}

}  // namespace

namespace {

// These answers are pushed without a request, so the screen has to cope with replies it never
// asked for.
TEST_F(DragonBalls, OddAnswersChangeNothing) {
    openOffering();
    host().push("dragonball_sacrifice", "{}");  // cut short
    host().push("dragonball_sacrifice", R"({ "result": 6 })");  // no balls
    host().push("get_player_dragonball_pack", "{}");  // not this screen's
    player.wait(1);
    EXPECT_TRUE(player.sees("普通上供"));
    // No level text means that no ball row was added.
    EXPECT_FALSE(player.sees("Lv."));
}

}  // namespace
