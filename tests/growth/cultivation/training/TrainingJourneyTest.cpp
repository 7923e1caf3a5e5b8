// Journeys through the cross-server training rooms, after the cross-server login, over real
// sockets to the sandbox cross-server host.

#include "growth/GrowthScenes.h"
#include "growth/cultivation/training/TrainingRules.h"
#include "growth/cultivation/training/Xianjie_Training_Room.h"
#include "growth/cultivation/training/XjPracticeRoomScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

// Builds a room's reply with a fixed total of 500 and a bonus of 50 percent, which the screen
// shows as 750. `seats` takes seat() objects joined by commas, and an empty string gives an empty
// list. `rob` is the number of seizures left today.
std::string info(int timeLeft, const std::string& seats, int rob = 3) {
    return "{ \"practice_time_left\": " + std::to_string(timeLeft) +
           ", \"exp_total\": 500, \"rob_time_left\": " + std::to_string(rob) +
           ", \"exp_plus_percent\": 50, \"room_quality\": 3, \"seat_list\": [ " + seats + " ] }";
}

// Builds one entry for info()'s seat list. The name goes into the JSON unescaped, so it must hold
// no quotes or backslashes. In these journeys id 7001 is the player's own.
std::string seat(int seq, int playerId, const char* name) {
    return "{ \"st_practice_player_info\": { \"seat_seq\": " + std::to_string(seq) +
           ", \"role_id\": 1, \"st_player_id\": " + std::to_string(playerId) + ", \"nickname\": \"" + name + "\" } }";
}

// Seats 1 to 3 are taken, so in the eight-seat three-star room the next row is the free one.
const std::string kOthers = seat(1, 9100, "碧瑶") + "," + seat(2, 9101, "张小凡") + "," + seat(3, 9102, "陆雪琪");

class Training : public journey::PhoneJourney {
protected:
    // Gives null when the current scene is of another type, so callers assert on the result before
    // using it.
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    // A failed ASSERT here returns from this helper alone, and the calling test goes on to its
    // next line.
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }
    // Checks for exactly `n` requests: it waits until that many have come, then 0.3 seconds more,
    // so that a surplus request is caught as well as a missing one. Counts run on through the
    // whole test, which is why later steps add to a count taken beforehand.
    void expectCount(const std::string& name, std::size_t n) {
        waitFor([&] { return cross.count(name) >= n; });
        player.wait(0.3);
        EXPECT_EQ(cross.count(name), n) << name;
    }

    // `shown` must be a text that the room list's reply brings up. A test that replaces that reply
    // has to do so before this call and pass a title its own list contains.
    void openRooms(const char* shown = "三星练功房") {
        reachCrossServer();
        BasicScene* here = SceneControl::getInstance()->getCurrentScene();
        ASSERT_NE(here, nullptr);
        here->pushSenc(createGrowthScene(GrowthScene::Xianjie_Training_Room), true);
        player.expectText(shown);
        player.wait(0.5);
    }
};

TEST_F(Training, TheRoomsShowInTheirOrderWhateverTheReply) {
    openRooms();
    EXPECT_EQ(cross.count("get_st_practice_rooms"), 1u);
    auto* list = screen<Xianjie_Training_Room>();
    ASSERT_NE(list, nullptr);
    // These are the qualities as the server sends them: the common room is 100 and comes first,
    // ahead of one to five stars.
    const int expected[] = {100, 1, 2, 3, 4, 5};
    for (int row = 0; row < 6; ++row) {
        engine::Dictionary* room = list->getDataByQuality(row);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->u8("room_quality"), expected[row]) << row;
    }
    player.expectText("3/8");
    EXPECT_TRUE(app.probe().findInRow("三星练功房", "3/8").has_value());
    EXPECT_TRUE(player.sees("12/12"));
    EXPECT_FALSE(app.probe().findInRow("普通练功房", "40/0").has_value()) << "the common room has no count";

    // A room of no known quality reads nothing past the tables.
    cross.host().push("get_st_practice_rooms", R"({ "room_list": [ { "room_quality": 9, "player_count": 2 } ] })");
    player.expectText("练功房");
    EXPECT_NE(screen<Xianjie_Training_Room>(), nullptr);
}

TEST_F(Training, InAThreeStarRoomThePlayerSitsSeizesCollectsBuysAndLeaves) {
    openRooms();
    player.tapInRow("三星练功房", "进入");
    player.expectText("陆雪琪");
    EXPECT_THAT(cross.last("get_st_practice_room_info"), HasField("room_quality", 3));
    player.expectText("累积经验: 750");
    player.expectText("今日还可争夺 3 次");
    player.expectText("剩余时间: 未开始");

    // Sit on the free seat: the room answers with the player on it and a practice time.
    cross.host().setReply("get_st_practice_room_info", info(5, kOthers + "," + seat(4, 7001, "青云子")));
    // The free seat has no nickname to search for, so its row is found by a single space.
    player.tapInRow(" ", "坐下");
    player.expectText("占位成功");
    // Sitting on a free seat sends 24 here, while seizing another player's seat sends 39 below.
    EXPECT_THAT(cross.last("st_practice_sit_down"), HasField("is_rob", 24));
    EXPECT_THAT(cross.last("st_practice_sit_down"), HasField("room_quality", 3));
    // The running countdown is labelled 剩于时间 and the idle one 剩余时间, so one cannot pass for the
    // other. The last digit is left off because the seconds are already falling from 5.
    player.expectText("剩于时间: 00:00:0");
    player.expectText("离开");
    // Six seconds outlast the five of practice, so the label must go back to the idle one without
    // a new reply.
    player.wait(6);
    player.expectText("剩余时间: 未开始");

    // Seize the first seat: taken already.
    cross.host().setReply("st_practice_sit_down", R"({ "result": 70 })");
    player.tapInRow("碧瑶", "争夺");
    player.expectText("座位已经被坐");
    EXPECT_THAT(cross.last("st_practice_sit_down"), HasField("is_rob", 39));
    EXPECT_THAT(cross.last("st_practice_sit_down"), HasField("seat_seq", 1));
    player.wait(1.6);

    // Collect, then buy seizures (sent at once; a second tap while it is out buys nothing).
    const std::size_t asked = cross.count("get_st_practice_room_info");
    auto* room = screen<XjPracticeRoomScene>();
    ASSERT_NE(room, nullptr);
    player.tap("领取");
    player.expectText("领取成功");
    expectCount("get_st_practice_room_exp", 1);
    // Collecting makes the screen ask for the room once more, hence one above the count taken
    // before the tap.
    expectCount("get_st_practice_room_info", asked + 1);
    player.wait(1.6);
    // With no answer coming, the first purchase is still out when the second tap lands.
    cross.host().setSilent("buy_st_practice_rob_times");
    CCButton* add = nullptr;
    // The button is found by its number, which holds the seat kind BuySeizures. The callback
    // answers false from the moment it has been found.
    room->layer()->walk([&](engine::Node& n) {
        auto* b = dynamic_cast<CCButton*>(&n);
        if (b && b->number == static_cast<int>(training::SeatKind::BuySeizures)) add = b;
        return add == nullptr;
    });
    ASSERT_NE(add, nullptr);
    for (int i = 0; i < 2; ++i) {
        app.probe().tapAt(add->worldBoundingBox().center());
        player.wait(0.3);
    }
    expectCount("buy_st_practice_rob_times", 1);
    // The late answer to the silent request is pushed by hand. It reports too few ingots and also
    // ends the wait, so the next tap on the button can send again.
    cross.host().push("buy_st_practice_rob_times", R"({ "result": 30, "rob_times": 3 })");
    player.expectText("元宝不足");
    player.wait(1.6);
    cross.host().setReply("buy_st_practice_rob_times", R"({ "result": 0, "rob_times": 4 })");
    cross.host().setReply("get_st_practice_room_info", info(0, kOthers + "," + seat(4, 7001, "青云子"), 4));
    app.probe().tapAt(add->worldBoundingBox().center());
    player.expectText("购买成功");
    player.expectText("今日还可争夺 4 次");
    player.wait(1.6);

    // Leave: the room answers without the player.
    cross.host().setReply("get_st_practice_room_info", info(0, kOthers));
    player.tapInRow("青云子", "离开");
    player.expectText("操作成功");
    // The row goes only when the refreshed room arrives, so its absence is waited for rather than
    // checked at once.
    waitFor([&] { return !player.sees("青云子"); });
    EXPECT_EQ(room->layer()->selfRoomQuality(), 0);

    // Back on the list, the rooms are asked for again.
    const std::size_t lists = cross.count("get_st_practice_rooms");
    player.wait(1.6);
    player.back();
    expectCount("get_st_practice_rooms", lists + 1);
}

TEST_F(Training, AFullRoomOffersSeizuresAndTheCommonRoomOnesOwnSeat) {
    std::string twelve;
    const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸", "子", "丑"};
    // All twelve seats of a five-star room are taken, and seat 5, 戊, carries the player's own id
    // 7001.
    for (int i = 1; i <= 12; ++i) twelve += (i > 1 ? "," : "") + seat(i, i == 5 ? 7001 : 9100 + i, names[i - 1]);
    // 3726 seconds are 1 hour, 2 minutes and 6 seconds, so the text 01:02:0 expected below holds
    // while the last digit runs down from 6. The reply is set before the room is entered.
    cross.host().setReply("get_st_practice_room_info", info(3726, twelve));
    openRooms();
    player.tapInRow("五星练功房", "进入");
    player.expectText("甲");
    EXPECT_FALSE(player.sees("坐下")) << "a full room has no free seat";
    player.tapInRow("戊", "离开");  // the player's own seat
    player.wait(1);
    player.expectText("剩于时间: 01:02:0");

    // A reply without practice time stops the countdown.
    cross.host().push("get_st_practice_room_info", info(0, twelve));
    player.expectText("剩余时间: 未开始");
    player.wait(2);
    // A countdown still running would have written its own label again within these two seconds.
    EXPECT_FALSE(player.sees("剩于时间"));
}

TEST_F(Training, TheCommonRoomShowsOnesOwnRowWhilePractisingThere) {
    // The flag 39 and the quality 100 say that the player practises in the common room. The room's
    // own seat list stays empty below, so the player's row has to come from these two fields.
    cross.host().setReply("get_st_practice_rooms", R"({ "in_practice_flag": 39, "self_room_quality": 100,
        "room_list": [ { "room_quality": 100, "player_count": 40 } ] })");
    cross.host().setReply("get_st_practice_room_info", info(0, ""));
    openRooms("普通练功房");
    player.expectText("普通练功房");
    player.tapInRow("普通练功房", "进入");
    player.expectText("坐下");
    player.expectText("离开");
    EXPECT_THAT(cross.last("get_st_practice_room_info"), HasField("room_quality", 100));
    player.tapInRow(" ", "坐下");
    player.expectText("占位成功");
    EXPECT_THAT(cross.last("st_practice_sit_down"), HasField("room_quality", 100));
}

}  // namespace
