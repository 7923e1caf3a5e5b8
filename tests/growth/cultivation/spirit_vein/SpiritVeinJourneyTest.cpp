// Journeys through the spirit vein: from the function hall, by taps, over real sockets to the
// sandbox game host; after every mix of golden and wooden gathers the ingots shown are the
// server's.

#include "../../pets/house/HallRoad.h"

using journey::HasField;

namespace {

// Builds a whole gather reply. The total is fixed at 13040, which is the opening 12800 and an
// award of 240, whatever award is passed in. A buff of 1 is the plain state without a multiplier.
// The two defaults leave gathers of both kinds, so neither gourd goes grey unless a test wants it.
std::string gathered(int result, int award, int buff, int lucky, int wooden = 4, int golden = 2) {
    return "{ \"result\": " + std::to_string(result) +
           ", \"nimbus_num\": 13040, \"award_nimbus\": " + std::to_string(award) +
           ", \"is_lucky\": " + std::to_string(lucky) + ", \"buff_time\": " + std::to_string(buff) +
           ", \"p_gather_num\": " + std::to_string(wooden) + ", \"y_gather_num\": " + std::to_string(golden) +
           ", \"need_ingot_next\": 20 }";
}

class SpiritVein : public hall::HallJourney {
protected:
    // Sets up the usual player with 1280 ingots and a golden gather priced at 20. This runs before
    // the test's body, so a test can still replace either one as long as it does so before opening
    // the vein.
    SpiritVein() {
        playerIs(3, 1280);
        host().setReply(
            "nimbus_info",
            R"({ "nimbus_num": 12800, "p_gather_num": 5, "y_gather_num": 2, "buff_time": 1, "need_ingot": 20 })");
    }

    // Waits for the 12800 of the first reply, so tests that go on from here know the information
    // has arrived. A test that replaces the reply has to keep that number, and one that silences
    // it has to open the screen by its own steps.
    void openVein() {
        openFromHall("icon_LM.png");
        player.expectText("灵脉");
        player.expectText("我的灵气 12800");
    }
};

TEST_F(SpiritVein, AWoodenGatherAVeinAndItsMultiplier) {
    host().setReply("gather_nimbus", gathered(6, 240, 1, 0));
    openVein();
    EXPECT_FALSE(player.sees("发现灵脉下次灵气"));
    player.tap("木葫芦");
    player.expectText("获得灵气 +240");
    player.expectText("我的灵气 13040");
    // The kind of gather goes out as type: 0 for wooden, 1 for golden.
    EXPECT_THAT(server.last("gather_nimbus"), HasField("type", 0));
    player.wait(2);
    // A lucky gather: no award, but a multiplier of 2 for the next one.
    host().setReply("gather_nimbus", gathered(6, 0, 2, 1));
    player.tap("木葫芦");
    player.expectText("发现灵脉芦");
    EXPECT_FALSE(player.sees("金葫芦次数加1")) << "only after a golden gather";
    player.expectText("发现灵脉下次灵气");
    player.expectText("X2");
    player.wait(2);
    host().setReply("gather_nimbus", gathered(6, 480, 1, 0));
    player.tap("木葫芦");
    player.expectText("获得灵气 +480");
    // The last reply brought the buff back to 1, so the multiplier leaves the screen.
    EXPECT_FALSE(player.sees("X2"));
    // Three wooden gathers later the ingots are where they began.
    EXPECT_TRUE(player.sees("1280"));
}

TEST_F(SpiritVein, GoldenGathersConfirmedAndCancelled) {
    openVein();
    player.tap("金葫芦");
    player.expectText("20");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("gather_nimbus"), 0u) << "a cancelled gather sends nothing";
    host().setReply("gather_nimbus", gathered(6, 0, 3, 1));
    player.tap("金葫芦");
    player.tap("继续");
    player.expectText("金葫芦次数加1");
    player.expectText("X3");
    EXPECT_THAT(server.last("gather_nimbus"), HasField("type", 1));
    // 1280 less the price of 20, shown once the golden gather has succeeded.
    player.expectText("1260");
}

TEST_F(SpiritVein, TheGoldenGourdWaitsForItsPrice) {
    host().setSilent("nimbus_info");
    // openVein would wait for a total that never comes, so the test goes in from the hall and
    // waits only for the title.
    openFromHall("icon_LM.png");
    player.expectText("灵脉");
    player.wait(1);
    player.tap("金葫芦");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("继续")) << "no confirmation without a price";
    EXPECT_FALSE(player.sees("您将花费0个元宝"));
    host().push("nimbus_info",
                R"({ "nimbus_num": 12800, "p_gather_num": 5, "y_gather_num": 2, "buff_time": 1, "need_ingot": 20 })");
    player.expectText("我的灵气 12800");
    player.tap("金葫芦");
    // With the price known, the same tap now asks, and the question names the 20 from the reply.
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("gather_nimbus"), 0u);
}

TEST_F(SpiritVein, TwinGathersEachAnswerTheirOwnAndTheIngotsStayTheServers) {
    // With the host silent both gathers stay open, and the pushes below decide when each answer
    // comes.
    host().setSilent("gather_nimbus");
    openVein();
    // A wooden gather, then a confirmed golden one: the first answer is the wooden's.
    player.tap("木葫芦");
    // Keeps the two taps apart, so that the wooden request is the first to go out.
    player.wait(0.3);
    player.tap("金葫芦");
    player.tap("继续");
    player.wait(0.5);
    // Both requests must be out before the first answer is pushed. The answers do not say which
    // kind of gather they belong to, so they are matched by the order of sending.
    ASSERT_EQ(server.count("gather_nimbus"), 2u);
    host().push("gather_nimbus", gathered(6, 0, 2, 1));
    player.expectText("发现灵脉芦");
    EXPECT_FALSE(player.sees("金葫芦次数加1")) << "the wooden gather's answer";
    player.wait(0.5);
    EXPECT_TRUE(player.sees("1280")) << "the wooden success books nothing";
    player.wait(2);
    // The second answer belongs to the golden gather. It is a refusal, so its price must not be
    // taken.
    host().push("gather_nimbus", R"({ "result": 10 })");
    player.expectText("元宝不足");
    player.wait(2);
    EXPECT_TRUE(player.sees("1280")) << "the golden gather was refused";

    // A confirmed golden gather, then a wooden one: the first answer is the golden's.
    player.tap("金葫芦");
    player.tap("继续");
    player.wait(0.3);
    player.tap("木葫芦");
    player.wait(0.5);
    // The count runs on from the first pair: two and two make four.
    ASSERT_EQ(server.count("gather_nimbus"), 4u);
    host().push("gather_nimbus", gathered(6, 0, 3, 1));
    player.expectText("金葫芦次数加1");
    player.expectText("1260");
    player.wait(2);
    // The golden answer has already taken 20. This one is for the wooden gather and must leave the
    // 1260 alone.
    host().push("gather_nimbus", gathered(6, 240, 1, 0));
    player.expectText("获得灵气 +240");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("1260")) << "the wooden success books nothing more";
}

TEST_F(SpiritVein, TooFewIngotsSendNothing) {
    // Takes the place of the 1280 from the constructor. Ten ingots are fewer than the price of 20,
    // so the refusal comes on the phone, before any question.
    playerIs(3, 10);
    openVein();
    player.tap("金葫芦");
    player.expectText("元宝不足");
    EXPECT_FALSE(player.sees("继续"));
    player.wait(1);
    EXPECT_EQ(server.count("gather_nimbus"), 0u);
}

TEST_F(SpiritVein, AWoodenGatherAfterARefusedGoldenOneTakesNoIngots) {
    openVein();
    // The two refusals, too few ingots and too few gathers, are both tried, so that neither leaves
    // the price of 20 waiting for the next success. If one did, the wooden gather below would
    // bring the ingots to 1260.
    for (int refusal : {10, 194}) {
        host().setReply("gather_nimbus", "{ \"result\": " + std::to_string(refusal) + " }");
        player.tap("金葫芦");
        player.tap("继续");
        player.expectText(refusal == 10 ? "元宝不足" : "采集次数不足");
        player.wait(2);
    }
    host().setReply("gather_nimbus", gathered(6, 240, 1, 0));
    player.tap("木葫芦");
    player.expectText("获得灵气 +240");
    player.wait(1);
    EXPECT_TRUE(player.sees("1280")) << "the refused golden gathers' price is not taken by the wooden one";
}

TEST_F(SpiritVein, ASpentGourdIsGreyAndCannotBePressed) {
    host().setReply(
        "nimbus_info",
        R"({ "nimbus_num": 12800, "p_gather_num": 0, "y_gather_num": 2, "buff_time": 2, "need_ingot": 20 })");
    openVein();
    player.expectText("X2");
    // Only the wooden gourd has no gathers left, so there is one grey picture and not two.
    EXPECT_EQ(pictures("btn_none_2.png"), 1u);
    player.tap("木葫芦");
    player.wait(1);
    EXPECT_EQ(server.count("gather_nimbus"), 0u);
    // The spent wooden gourd does not hold up the golden one, which still asks.
    player.tap("金葫芦");
    player.expectText("继续");
}

}  // namespace

namespace {

TEST_F(SpiritVein, OddRepliesDrawWhatTheySay) {
    openVein();
    host().push("nimbus_info", "{}");  // cut short: nothing left
    // A missing number is read as 0, for the total and for both gather counts, so both gourds turn
    // grey.
    player.expectText("我的灵气 0");
    EXPECT_EQ(pictures("btn_none_2.png"), 2u);
    // The price is missing from this reply, yet both gourds come back: their look depends on the
    // gathers left.
    host().push("nimbus_info", R"({ "nimbus_num": 500, "p_gather_num": 1, "y_gather_num": 1, "buff_time": 1 })");
    player.expectText("我的灵气 500");
    EXPECT_EQ(pictures("btn_none_2.png"), 0u) << "a later reply with gathers left brings them back";
    host().push("gather_nimbus", R"({ "result": 6 })");  // a success cut short after its result
    // Without an award in the reply, the success is shown as a vein found.
    player.expectText("发现灵脉芦");
}

}  // namespace
