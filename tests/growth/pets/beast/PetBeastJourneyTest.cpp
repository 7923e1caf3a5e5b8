// Journeys through pet beast feeding: from the function hall, by taps, over real sockets to
// the sandbox game host; after every mix of paid and free feedings the ingots shown are the
// server's.

#include "../house/HallRoad.h"

using journey::HasField;

namespace {

// In the message the form travels as lv, the rank as stage and the feedings left as feed_number.
std::string beast(int form, int rank, int exp, int left) {
    return "{ \"name\": \"青龙\", \"lv\": " + std::to_string(form) + ", \"stage\": " + std::to_string(rank) +
           ", \"exp\": " + std::to_string(exp) + ", \"feed_number\": " + std::to_string(left) + " }";
}

// The answer to a feeding; lv 3 and stage 4 are fixed, so it suits the beast the fixture sets up.
// Type 0 is a coin feeding and 1 an ingot feeding. The default award of 180 matches the step from
// 800 to 980 experience that the tests use.
std::string fed(int result, int type, int exp, int left, int award = 180) {
    return "{ \"result\": " + std::to_string(result) + ", \"lv\": 3, \"stage\": 4, \"exp\": " + std::to_string(exp) +
           ", \"award_exp\": " + std::to_string(award) + ", \"type\": " + std::to_string(type) +
           ", \"feed_number\": " + std::to_string(left) + ", \"is_lucky\": 0 }";
}

// The default player is VIP 3, one level short of ingot feeding, with 1280 ingots; tests that feed
// with ingots raise the level before opening the page.
class PetBeast : public hall::HallJourney {
protected:
    PetBeast() {
        playerIs(3, 1280);
        host().setReply("pet_animal_info", beast(3, 4, 800, 5));
    }

    // Waits for 800/1000, so it fits a beast of rank 4 with 800 experience. Tests with another
    // beast call openFromHall themselves.
    void openBeast() {
        openFromHall("icon_YGHL.png");
        player.expectText("叶公好龙");
        player.expectText("龙王经验 800/1000");
    }
};

// The template's form 3 is 青龙; rank 4 needs 1000; a player of level 88 pays 5000 coins or
// 13 ingots.

TEST_F(PetBeast, FeedingWithCoins) {
    host().setReply("feed_pet_animal", fed(6, 0, 980, 4));
    openBeast();
    // The title counts changes from the second form on: form 3 is the second change, form 4 the
    // third.
    player.expectText("【四阶青龙】 第二变");
    player.expectText("攻击加成+420");
    player.expectText("今日可喂养");
    player.expectText("5000");
    EXPECT_THAT(server.last("pet_animal_info"), HasField("player_id", 10086));
    player.tap("普通喂养");
    player.expectText("经验+180");
    player.expectText("龙王经验 980/1000");
    EXPECT_THAT(server.last("feed_pet_animal"), HasField("type", 0));
    EXPECT_TRUE(player.sees("1280")) << "a coin feeding leaves the ingots";
}

TEST_F(PetBeast, IngotFeedingConfirmedAndCancelledAtVipFour) {
    playerIs(4, 1280);
    host().setReply("feed_pet_animal", fed(6, 1, 980, 4));
    openBeast();
    player.tap("元宝喂养");
    player.expectText("13");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("feed_pet_animal"), 0u) << "a cancelled feeding sends nothing";
    player.tap("元宝喂养");
    player.tap("继续");
    player.expectText("经验+180");
    EXPECT_THAT(server.last("feed_pet_animal"), HasField("type", 1));
    // 1280 less the price of 13 named in the confirmation; the cancelled attempt before it took
    // nothing.
    player.expectText("1267");
}

// Uses the fixture's VIP 3. The page refuses by itself, before any confirmation or request.
TEST_F(PetBeast, BelowVipFourThereIsNoIngotFeeding) {
    openBeast();
    player.tap("元宝喂养");
    player.expectText("VIP等级不足");
    EXPECT_FALSE(player.sees("继续")) << "no confirmation";
    EXPECT_EQ(server.count("feed_pet_animal"), 0u);
}

TEST_F(PetBeast, ACoinFeedingAfterARefusedIngotFeedingTakesNoIngots) {
    playerIs(4, 1280);
    host().setReply("feed_pet_animal", fed(59, 1, 800, 5));
    openBeast();
    player.tap("元宝喂养");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(2);
    // The same message now succeeds as a coin feeding. If the price of 13 were still waiting from
    // the refused attempt, this success would book it and show 1267.
    host().setReply("feed_pet_animal", fed(6, 0, 980, 4));
    player.tap("普通喂养");
    player.expectText("经验+180");
    player.wait(1);
    EXPECT_TRUE(player.sees("1280")) << "the refused feeding's price is not taken by the free one";
}

// At rank ten evolving takes the place of both feeding buttons. The answer sets form 5 at rank
// one, so the title changes and feeding returns in the same step.
TEST_F(PetBeast, AtRankTenOnlyEvolvingShowsAndEvolvingRetitles) {
    host().setReply("pet_animal_info", beast(4, 10, 4300, 5));
    host().setReply("up_pet_animal", R"({ "lv": 5, "stage": 1, "exp": 0 })");
    openFromHall("icon_YGHL.png");
    player.expectText("【十阶金龙】 第三变");
    player.expectText("进化");
    EXPECT_FALSE(player.sees("普通喂养"));
    EXPECT_FALSE(player.sees("元宝喂养"));
    player.tap("进化");
    player.expectText("【一阶银龙】 第四变");
    player.expectText("普通喂养");
    EXPECT_FALSE(player.sees("进化"));
    EXPECT_EQ(server.count("up_pet_animal"), 1u);
}

TEST_F(PetBeast, TheTopShowsNoButtonAndNoPrice) {
    host().setReply("pet_animal_info", beast(10, 10, 12345, 5));
    openFromHall("icon_YGHL.png");
    player.expectText("当前龙王已升至最高等级");
    // The experience shown is capped at what the rank needs: 12345 reads 3000/3000.
    player.expectText("龙王经验 3000/3000");
    for (const char* hidden : {"进化", "普通喂养", "元宝喂养", "铜钱喂养可获得经验", "今日可喂养"})
        EXPECT_FALSE(player.sees(hidden)) << hidden;
}

// With no feedings left the line about today's feedings stays, but both buttons go, so no request
// can be started from here.
TEST_F(PetBeast, NoFeedingsLeftShowNoFeedingButtons) {
    host().setReply("pet_animal_info", beast(3, 4, 800, 0));
    openBeast();
    player.expectText("今日可喂养");
    EXPECT_FALSE(player.sees("普通喂养"));
    EXPECT_FALSE(player.sees("元宝喂养"));
}

TEST_F(PetBeast, TheBeastIsAskedForOnceAndOddRepliesDrawWhatThereIs) {
    openBeast();
    // A template that arrives late could make the page ask again, so the count is read after they
    // are all in.
    player.wait(3);  // every template the start-up asked for has come
    EXPECT_EQ(server.count("pet_animal_info"), 1u);
    // A reply cut short ("lv" 0) and a form past the template's keys.
    host().push("pet_animal_info", "{}");
    player.wait(1);
    // Form 12 and rank 11 lie beyond the top of form 10 and rank 10. The page has nothing to look
    // up for them but must still draw its feeding button.
    host().push("pet_animal_info", beast(12, 11, 5, 2));
    player.wait(1);
    player.expectText("普通喂养");
    host().push("up_pet_animal", "{}");
    player.wait(1);
    // The title is still there after the empty evolving answer, so the page has survived all three
    // replies.
    EXPECT_TRUE(player.sees("叶公好龙"));
}

}  // namespace
