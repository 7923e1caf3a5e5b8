// Journeys through seal the demon, over real sockets. The alliance hub that opens it is a
// screen of its own; here it is shown after the login.

#include "support/Journey.h"

namespace {

// A list row for the player himself. A member list that holds it opens the screen with him already
// joined.
constexpr const char* kMe =
    R"({ "player_id": 10086, "player_name": "青云子", "role": 3, "join_time": 9, "is_joined": 1 })";

// Opens the screen on a chosen member list and drives it by taps and by messages pushed from the
// game host. The seats, the bar and the buttons are read back from the texts shown.
class SealDemon : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // The list has to be set before the scene opens, because opening is what asks for it. Without
    // an argument the group is empty.
    void openSeal(const char* members = R"({ "join_member_list": [] })") {
        host().setReply("seal_satan_member_list", members);
        reachHub();
        player.wait(0.5);
        play("open SealTheMagicScene\n");
        player.expectText("七星封魔");
        player.wait(1);
    }
    // Counts the texts equal to the title, as expectText cannot tell six call buttons from one.
    int shown(const std::string& title) {
        int n = 0;
        for (const auto& text : app.probe().visibleTexts())
            if (text.text == title) ++n;
        return n;
    }
};

TEST_F(SealDemon, AnEmptyGroupOffersTheJoinAndCountsNobody) {
    openSeal();
    player.expectText("封魔人数 0/7");
    // Only the player's own row offers the join; the six free seats offer nothing until he is in,
    // and his row is not counted as a member.
    EXPECT_EQ(shown("加入"), 1);
    EXPECT_EQ(shown("召唤"), 0);
    EXPECT_EQ(server.count("seal_satan_member_list"), 1u);
}

TEST_F(SealDemon, JoiningOffersCallsAndACallIsConfirmedFirst) {
    host().setReply("join_seal_satan", R"({ "result": 161 })");
    openSeal();
    player.tap("加入");
    player.expectText("加入成功");
    player.wait(0.5);
    EXPECT_EQ(server.count("join_seal_satan"), 1u);
    // Seven seats less his own leave six to call for.
    EXPECT_EQ(shown("召唤"), 6);
    player.expectText("青云子");

    player.tap("召唤");
    player.expectText("是否继续");
    player.tap("取消");
    player.wait(0.5);
    // The request goes out on the confirmation, not on the first tap, so a cancelled call leaves
    // no trace on the server.
    EXPECT_EQ(server.count("seal_satan_call_npc"), 0u);

    player.tap("召唤");
    player.expectText("是否继续");
    player.tap("继续");
    player.expectText("召唤成功");
    // The call took 5 ingots: the next test, where no call succeeds, still reads 1280.
    player.expectText("1275");
    EXPECT_EQ(server.count("seal_satan_call_npc"), 1u);
}

TEST_F(SealDemon, ARefusedCallShowsItsTextAndAFreeJoinTakesNoIngots) {
    // 166 refuses the call and 161 accepts a join. The player is in the list from the start, so
    // the call buttons are there without joining first.
    host().setReply("seal_satan_call_npc", R"({ "result": 166 })");
    host().setReply("join_seal_satan", R"({ "result": 161 })");
    openSeal((std::string(R"({ "join_member_list": [ )") + kMe + " ] }").c_str());
    player.expectText("封魔人数 1/7");
    player.tap("召唤");
    player.tap("继续");
    player.expectText("NPC满");
    player.wait(1.6);
    // The refused call's spend must not come off with the next, free, answer.
    host().push("join_seal_satan", R"({ "result": 161 })");
    player.wait(0.5);
    player.expectText("1280");
}

TEST_F(SealDemon, AJoinNoticeFillsSeatsAndTooManyMembersCrashNothing) {
    openSeal();
    // The player has not joined, but his own row keeps one of the seven seats. This member takes
    // the second and leaves five free.
    host().push(
        "seal_satan_join_notify",
        R"({ "join_member_list": [ { "player_id": 555, "player_name": "紫霞仙子", "role": 2, "is_joined": 1 } ] })");
    player.expectText("紫霞仙子");
    player.expectText("封魔人数 1/7");
    std::string crowd = R"({ "join_member_list": [ )";
    for (int i = 0; i < 10; ++i)
        crowd += (i ? "," : "") + std::string(R"({ "player_id": )") + std::to_string(600 + i) +
                 R"(, "player_name": "n)" + std::to_string(i) + R"(", "role": 1, "is_joined": 1 })";
    host().push("seal_satan_join_notify", crowd + " ] }");
    // The five free seats take five of them: the bar counts the six members drawn.
    player.expectText("封魔人数 6/7");
    // n0 to n4 took the last seats, so n5 is the first member of the crowd without one.
    EXPECT_FALSE(player.sees("n5"));
    EXPECT_TRUE(player.sees("七星封魔"));
}

TEST_F(SealDemon, TheAwardNoticeAsksForTheListAgainAndLeavesThePlayerOut) {
    openSeal((std::string(R"({ "join_member_list": [ )") + kMe + " ] }").c_str());
    // Replaced only after the screen has opened with him in the group, so the empty list answers
    // the second request, the one that follows the award.
    host().setReply("seal_satan_member_list", R"({ "join_member_list": [] })");
    host().push("seal_satan_award_notify", R"({ "result": 6, "fame": 300 })");
    player.expectText("300声望奖励");
    // The award box has nothing to cancel; its one button closes it.
    EXPECT_FALSE(player.sees("取消"));
    player.tap("确定");
    player.wait(1);
    EXPECT_EQ(server.count("seal_satan_member_list"), 2u);
    // The join is offered again, so the new list has cleared his joined state as well as his seat.
    EXPECT_EQ(shown("加入"), 1);
}

}  // namespace
