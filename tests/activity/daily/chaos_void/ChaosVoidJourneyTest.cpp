// Journeys through the chaos-void hunt, from the function hall's icon, over real sockets:
// searches free and paid, a catch, a bought chance, the refusals and the beast bag.

#include "support/Journey.h"

namespace {

// Shared ground for the hunt's journeys: host() sets what the sandbox answers and openChaosVoid()
// walks to the page. Replies that the page needs on arrival have to be set before it is opened.
class ChaosVoid : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    // The swipe comes before the tap to bring the icon into view, and the waits let each screen
    // settle. Seeing the remaining-catches text is the sign that the page is up.
    void openChaosVoid() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        player.swipe(journey::Swipe::Up);
        player.wait(1);
        player.tap("icon_hdxk.png");
        player.expectText("今日还可抓捕");
        player.wait(0.5);
    }
};

TEST_F(ChaosVoid, ASearchFindsABeastAndTheCatchBringsItsGoods) {
    openChaosVoid();
    player.expectText("12%");
    player.tap("寻找异兽");
    player.expectText("桃夭");
    player.expectText("chaospace_item_id_1835.png");
    // The request field is spelt "find_tyep" on the wire. 226 is the free search, and the advanced
    // one below sends 227.
    EXPECT_THAT(server.last("do_space_find"), journey::HasField("find_tyep", 226));
    EXPECT_FALSE(player.sees("寻找异兽"));
    player.tap("抓捕");
    player.expectText("抓捕成功，\n混沌灵液+50  虚空炎碎片+10");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("寻找异兽"));
    EXPECT_TRUE(player.sees("桃夭"));  // the last beast stays on show
    EXPECT_EQ(server.count("get_space_find"), 1u);
}

TEST_F(ChaosVoid, AnAdvancedSearchIsConfirmedAndTheIngotsAreTheServers) {
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    openChaosVoid();
    player.tap("高级寻找");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    // Cancelling the question must send nothing; the search goes out only after the second tap is
    // confirmed.
    EXPECT_EQ(server.count("do_space_find"), 0u);
    player.tap("高级寻找");
    player.tap("继续");
    player.expectText("抓捕");
    player.expectText("1260");
    EXPECT_THAT(server.last("do_space_find"), journey::HasField("find_tyep", 227));
}

TEST_F(ChaosVoid, ABoughtChanceLowersTheIngotsAndARefusedOneLeavesNoSpendBehind) {
    // With the balance request unanswered, the figures below come from the page's own sums. It
    // starts at 1280, and the refused purchase leaves it there.
    host().setSilent("get_player_ingot");
    host().setReply("buy_space_find_count", R"({ "result": 186 })");
    openChaosVoid();
    player.tap("btn_add_XJSD.png");
    player.expectText("您将花费30个元宝");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    player.expectText("1280");
    // The next paid success takes its own price only.
    player.wait(1.2);
    player.tap("高级寻找");
    player.tap("继续");
    player.expectText("抓捕");
    // 1280 - 20 = 1260. Had the refused 30 stayed pending, this success would have taken it as
    // well and shown 1230.
    player.expectText("1260");

    host().setReply("buy_space_find_count", R"({ "result": 6, "count": 6, "buy_ingot": 40 })");
    player.tap("btn_add_XJSD.png");
    player.tap("继续");
    // The purchase costs the 30 that was asked for, 1260 - 30 = 1230. The 40 in the reply is not
    // what is taken, or 1220 would show.
    player.expectText("1230");
}

TEST_F(ChaosVoid, NoChancesGreyTheSearchesAndRefusalsShowTheirTexts) {
    host().setReply("get_player_space_find_info", R"({ "count": 0, "golden": 5, "find_ingot": 20, "buy_ingot": 30 })");
    openChaosVoid();
    player.tap("寻找异兽");
    player.tap("高级寻找");
    player.wait(0.5);
    // With a count of 0 neither tap sends a search, and the paid one does not even raise its
    // question.
    EXPECT_EQ(server.count("do_space_find"), 0u);
    EXPECT_FALSE(player.sees("是否继续"));

    // A pushed state with chances left brings the searches back without reopening the page.
    host().push("get_player_space_find_info", R"({ "count": 2, "golden": 5, "find_ingot": 20 })");
    host().setReply("do_space_find", R"({ "result": 24 })");
    player.wait(0.5);
    player.tap("寻找异兽");
    player.expectText("已经探索");
    EXPECT_TRUE(player.sees("寻找异兽"));
}

TEST_F(ChaosVoid, ASecondTapBeforeTheAnswerSendsNothingAndOddRepliesCrashNothing) {
    host().setSilent("do_space_find");
    openChaosVoid();
    player.tap("寻找异兽");
    player.wait(0.3);
    player.tap("寻找异兽");
    player.wait(0.5);
    // The first search is still unanswered, so the second tap is swallowed and one request is all
    // the server sees.
    EXPECT_EQ(server.count("do_space_find"), 1u);
    host().push("do_space_find", R"({ "result": 6, "item_id": 4242, "golden": 3 })");  // no row, no picture
    player.expectText("未知");
    // Each reply arrives without any of its fields; the page has to survive them and still be
    // showing at the end.
    for (const char* name : {"get_player_space_find_info", "do_space_find", "get_space_find", "buy_space_find_count"}) {
        host().push(name, "{}");
        player.wait(0.3);
    }
    host().push("get_space_find", R"({ "result": 6, "count": 3 })");  // nothing caught: no message
    player.wait(0.5);
    EXPECT_FALSE(player.sees("抓捕成功"));
    EXPECT_TRUE(player.sees("今日还可抓捕"));
}

TEST_F(ChaosVoid, TheBagListsTheGoodsWithTheirCounts) {
    openChaosVoid();
    player.tap("text_ystj.png");
    // The bag's title is awaited first, so the goods and counts that follow are read from the open
    // bag.
    player.expectText("异兽图鉴");
    player.expectText("混沌灵液");
    player.expectText("120/200");
    player.expectText("2/10");
}

}  // namespace
