// Journeys through the two alliance hubs, over real sockets.

#include "support/Journey.h"

namespace {

// The hub of the player's own alliance. Its replies come from the game host, and they have to be
// set before openHub when the first answers matter.
class AllianceHub : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    void openHub() {
        // Function 3 carries the incense icon: the level five test closes it and expects that icon
        // to be gone.
        setPlayer({.functions = {{3, hosts::kFunctionOpen}, {17, hosts::kFunctionOpen}, {18, hosts::kFunctionOpen}}});
        reachHub();
        player.wait(0.5);
        player.tap("帮派活动");
        player.expectText("icon_BPJS.png");
    }
};

TEST_F(AllianceHub, TapsBeforeTheRepliesAreRefusedAndEachIsAskedOnce) {
    // With both requests unanswered, the taps are judged by the hub's starting values: incense
    // refuses as for a player without an alliance, the other two as for a level too low.
    host().setSilent("get_player_faction_level");
    host().setSilent("is_new_faction_member");
    openHub();
    player.wait(1);
    player.tap("icon_BPJS.png");
    player.expectText("未加入帮派不能上香");
    player.wait(1.6);
    player.tap("icon_QXFM.png");
    player.expectText("等级不够暂时不能使用该功能");
    // The dice refuses with the same words as seal the demon, so without a pause the check could
    // be met by the message before it.
    player.wait(1.6);
    player.tap("icon_BPJXGZ.png");
    player.expectText("等级不够暂时不能使用该功能");
    // Three refused taps have passed by now, and none of them asked the server again.
    EXPECT_EQ(server.count("get_player_faction_level"), 1u);
    EXPECT_EQ(server.count("is_new_faction_member"), 1u);
}

TEST_F(AllianceHub, SealTheDemonIsClosedTodayOn183AndOpensOtherwise) {
    host().setReply("get_player_faction_level", R"({ "faction_level": 3 })");
    // Level 3 is enough for seal the demon, so the refusal that follows can come only from the
    // 183, and its text speaks of today, not of the level.
    host().setReply("is_new_faction_member", R"({ "result": 183 })");
    openHub();
    player.wait(1);
    player.tap("icon_QXFM.png");
    player.expectText("今日不可参加此活动");
    // The dice wants more than level 4.
    player.wait(1.6);
    player.tap("icon_BPJXGZ.png");
    player.expectText("等级不够暂时不能使用该功能");
    // A later answer of the same kind changes the gate while the hub lives.
    host().push("is_new_faction_member", R"({ "result": 1 })");
    player.wait(1.6);
    player.tap("icon_QXFM.png");
    player.expectText("七星封魔");
}

TEST_F(AllianceHub, LevelFiveOpensTheDiceAndAClosedFunctionHasNoIcon) {
    host().setReply("get_player_faction_level", R"({ "faction_level": 5 })");
    // The steps of openHub are repeated here because it opens all three functions, and function 3
    // must be closed before the hub is reached.
    setPlayer({.functions = {{3, hosts::kFunctionClosed}, {17, hosts::kFunctionOpen}, {18, hosts::kFunctionOpen}}});
    reachHub();
    player.wait(0.5);
    player.tap("帮派活动");
    player.expectText("icon_BPJXGZ.png");
    EXPECT_FALSE(player.sees("icon_BPJS.png"));
    player.wait(1);
    player.tap("icon_BPJXGZ.png");
    player.wait(1);
    EXPECT_FALSE(player.sees("等级不够暂时不能使用该功能"));
    // The missing refusal alone would also fit a tap that did nothing; the missing icon shows that
    // the hub was left.
    EXPECT_FALSE(player.sees("icon_BPJXGZ.png"));
}

// The hub on the cross server, where the union level decides how many buttons stand. Its replies
// are set on the cross host, not on the game host.
class CrossAllianceHub : public journey::PhoneJourney {
protected:
    // Adds up the pictures found for the three images, so a button drawn twice after a return
    // would raise the sum above 3.
    int buttons() {
        int n = 0;
        for (const char* image : {"immortalfaction_activity_tree.png", "immortalfaction_activity_donate.png",
                                  "immortalfaction_activity_store.png"})
            n += static_cast<int>(app.probe().pictures(image).size());
        return n;
    }
    void openHub(int level) {
        setPlayer({.level = 100});
        // Set before the cross server is reached, so that the level is in place whenever it is
        // asked for.
        cross.host().setReply("get_player_st_union_info", R"({ "st_union_level": )" + std::to_string(level) + " }");
        reachCrossServer();
        player.wait(0.5);
        player.tap("仙盟活动");
        player.expectText("仙盟活动");
        player.wait(1);
    }
};

TEST_F(CrossAllianceHub, LevelOneShowsTheTreeAlone) {
    openHub(1);
    EXPECT_EQ(buttons(), 1);
    EXPECT_TRUE(player.sees("immortalfaction_activity_tree.png"));
}

TEST_F(CrossAllianceHub, LevelThreeShowsThreeAndStillThreeAfterTheDonationAndBackWorks) {
    openHub(3);
    EXPECT_EQ(buttons(), 3);
    player.tap("immortalfaction_activity_donate.png");
    player.wait(1.5);
    player.back();
    player.wait(1.5);
    EXPECT_EQ(buttons(), 3);
    // The hub counts as entered: its back leaves it.
    player.back();
    player.wait(1.5);
    EXPECT_EQ(buttons(), 0);
}

}  // namespace
