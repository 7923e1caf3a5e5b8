// Journeys through the demon hunt, from the function hall's icon, over real sockets.

#include "activity/daily/demon_hunt/HuntingMonsterScene.h"
#include "scene/model/MessageLayer.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

// A fragment of a JSON object, without outer braces, for hunted() to splice in. It holds one award
// of each of the types 0, 1 and 2; only type 1 takes its name from an item id, here 303, shown as
// 聚灵石.
constexpr const char* kAwards = R"("award_list": [
    { "hunt_demon.award_info": { "award_type": 0, "item_id": 0, "number": 1500 } },
    { "hunt_demon.award_info": { "award_type": 1, "item_id": 303, "number": 2 } },
    { "hunt_demon.award_info": { "award_type": 2, "item_id": 0, "number": 300 } } ])";

// Builds a successful hunt reply with the three awards and the counts left after the hunt. The
// next ingot price is fixed at 25, unlike the 20 in the opening replies, so a test can tell which
// of the two the screen uses.
std::string hunted(int freeLeft, int coinLeft, int ingotLeft) {
    return std::string(R"({ "result": 6, "is_lucky": 0, )") + kAwards + R"(, "free_times": )" +
           std::to_string(freeLeft) + R"(, "coin_times": )" + std::to_string(coinLeft) + R"(, "ingot_times": )" +
           std::to_string(ingotLeft) + R"(, "need_ingot_next": 25 })";
}

class DemonHunt : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    void openHunt() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_LY.png");
        player.expectText("猎妖");
        player.expectText("元宝猎妖");
        player.wait(0.5);
    }
};

// The left button moves from free to coins once the reply says no free hunt is left, and the
// request's type follows: 0 free, 1 coins, 2 ingots.
TEST_F(DemonHunt, FreeHuntsThenCoinsThenIngotsWithTheAwardsInTwoColumns) {
    host().setReply("open_hunt_demon", R"({ "free_times": 1, "coin_times": 5, "ingot_times": 3, "need_ingot": 20 })");
    host().setReply("hunt_demon", hunted(0, 5, 3));
    openHunt();
    player.tap("免费猎妖");
    player.expectText("铜钱 +1500");
    player.expectText("聚灵石 +2");
    player.expectText("阅历 +300");
    EXPECT_THAT(server.last("hunt_demon"), HasField("type", 0));
    player.expectText("铜钱猎妖");
    player.wait(2);
    player.tap("铜钱猎妖");
    player.wait(1);
    EXPECT_THAT(server.last("hunt_demon"), HasField("type", 1));

    // The ingot hunt, at the server's next price; cancelled first.
    player.wait(1.5);
    player.tap("元宝猎妖");
    player.expectText("您将花费25个元宝");
    player.tap("取消");
    player.wait(0.5);
    // Two hunts are the free one and the coin one; the cancelled ingot hunt must not add a third.
    EXPECT_EQ(server.count("hunt_demon"), 2u);
    // An array reply sends two messages for one request: the hunt's result, then the server's
    // balance. 1280 less the price of 25 is the 1255 expected below.
    host().setReply("hunt_demon", std::string("[ { \"message\": \"hunt_demon\", \"fields\": ") + hunted(0, 5, 2) +
                                      R"( }, { "message": "get_player_ingot", "fields": { "cur_ingot": 1255 } } ])");
    player.tap("元宝猎妖");
    player.tap("继续");
    player.wait(1);
    EXPECT_THAT(server.last("hunt_demon"), HasField("type", 2));
    player.expectText("1255");
}

// A spend remembered from the refused hunt would come off at the next success. The free hunt
// afterwards gives it that chance, and the balance must still be 1280.
TEST_F(DemonHunt, ARefusedIngotHuntTakesNothingAndAFreeOneAfterItNeither) {
    host().setReply("hunt_demon", R"({ "result": 186 })");
    openHunt();
    player.tap("元宝猎妖");
    player.tap("继续");
    player.wait(1.6);
    host().setReply("hunt_demon", hunted(1, 5, 3));
    player.tap("免费猎妖");
    player.expectText("铜钱 +1500");
    player.expectText("1280");
}

TEST_F(DemonHunt, AFullBagSendsNothing) {
    // The pack is full at 30 of 30, while the warehouse has room at 3 of 20. Free warehouse room
    // must not let the hunt through.
    host().setReply("get_player_grid_info", R"({ "unlock_pack_grid_number": 30, "cur_pack_grid_item_number": 30,
                                                 "unlock_warehouse_grid_number": 20, "cur_warehouse_grid_item_number": 3 })");
    openHunt();
    player.tap("免费猎妖");
    player.expectText("背包已满");
    player.wait(0.5);
    EXPECT_EQ(server.count("hunt_demon"), 0u);
}

TEST_F(DemonHunt, AHuntWithNoAwardToShowOpensNoMessageBox) {
    // Looks up the current scene afresh at each call and gives false when it is another scene or
    // has no box. The last check of this test, which expects true, shows that the lookup does find
    // the box.
    const auto boxShown = [] {
        auto* hunt = dynamic_cast<HuntingMonsterScene*>(SceneControl::getInstance()->getCurrentScene());
        return hunt && hunt->messageBox() && hunt->messageBox()->isVisible();
    };
    host().setReply("open_hunt_demon", R"({ "free_times": 3, "coin_times": 5, "ingot_times": 3, "need_ingot": 20 })");
    openHunt();
    // Two ways to have nothing to show: an empty list, and an award of type 7, which has no text.
    // Each runs with and without luck, since the lucky line alone must not open the box either.
    for (const char* awards :
         {R"("award_list": [])", R"("award_list": [ { "hunt_demon.award_info": { "award_type": 7 } } ])"}) {
        for (const int lucky : {0, 1}) {
            host().setReply("hunt_demon", std::string(R"({ "result": 6, )") + awards + R"(, "is_lucky": )" +
                                              std::to_string(lucky) + R"(, "free_times": 2, "coin_times": 5 })");
            // Counts add up over the four rounds, so each round compares with its own start.
            // Without the assert below, a tap that sent nothing would also leave the box closed
            // and pass.
            const std::size_t before = server.count("hunt_demon");
            player.tap("免费猎妖");
            player.wait(0.5);
            ASSERT_EQ(server.count("hunt_demon"), before + 1) << awards;
            EXPECT_FALSE(boxShown()) << awards << " lucky " << lucky;
        }
    }
    // A hunt with an award still tells it.
    host().setReply("hunt_demon", hunted(2, 5, 3));
    player.tap("免费猎妖");
    player.expectText("铜钱 +1500");
    EXPECT_TRUE(boxShown());
}

// With all counts at 0 the left button still reads as the coin hunt but sends nothing. The pushes
// then answer no request: a success without awards, an award without its inner record, and an
// empty opening.
TEST_F(DemonHunt, NothingLeftSpendsBothButtonsAndOddRepliesCrashNothing) {
    host().setReply("open_hunt_demon", R"({ "free_times": 0, "coin_times": 0, "ingot_times": 0, "need_ingot": 20 })");
    openHunt();
    player.tap("铜钱猎妖");
    player.wait(0.5);
    EXPECT_EQ(server.count("hunt_demon"), 0u);
    host().push("hunt_demon", R"({ "result": 6 })");
    host().push("hunt_demon", R"({ "result": 6, "award_list": [ { "award_type": 7, "number": 1 } ] })");
    host().push("open_hunt_demon", "{}");
    player.wait(1);
    EXPECT_TRUE(player.sees("猎妖"));
}

}  // namespace
