// Journeys through the scripture escort from the cross-server hub's icon, over real sockets to
// the game host and the cross-server host: the envoy chosen, refreshed, summoned and blessed,
// the escort with its countdown and speed-ups, and the interception.

#include "activity/contests/escort/FetchScene.h"
#include "activity/contests/escort/InterceptEnemyScene.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

#include <cstdio>

using journey::HasField;

namespace {

// The constructor gives the player this level, and the state request has to carry it back as
// player_level.
constexpr int kLevel = 60;
/// The server's time at the cross-server login (the sandbox's "server_time").
constexpr long long kServerTime = 1767225600;

/// The state reply with envoy `envoy`, `left` escorts left and the escort arriving at `arrival`.
std::string state(int envoy, int left = 3, long long arrival = 0, int bless = 30, int quick = 0) {
    // The take_time values are minutes: envoy 4's 20 starts a countdown of 20 * 60 seconds. Envoy
    // 2 has no entry in the list, so a state built with it has no rewards to show and the panel's
    // bottom box stays hidden.
    return R"({ "protection_list": [
        { "protection": 3, "take_time": 15, "award_coin": 12000, "award_fame": 20, "award_st_exp": 5, "npc_level": 60 },
        { "protection": 4, "take_time": 20, "award_coin": 18000, "award_fame": 33, "award_st_exp": 8, "npc_level": 65 },
        { "protection": 5, "take_time": 25, "award_coin": 24000, "award_fame": 45, "award_st_exp": 12, "npc_level": 70 },
        { "protection": 6, "take_time": 30, "award_coin": 32000, "award_fame": 60, "award_st_exp": 16, "npc_level": 75 },
        { "protection": 7, "take_time": 41, "award_coin": 50000, "award_fame": 90, "award_st_exp": 25, "npc_level": 80 } ],
      "remain_take_count": )" +
           std::to_string(left) + R"(, "refresh_price": 20, "can_protectioin": )" + std::to_string(envoy) +
           R"(, "arrival_time": )" + std::to_string(arrival) + R"(, "bless": )" + std::to_string(bless) +
           R"(, "buff": 10, "quick_time": )" + std::to_string(quick) + " }";
}

// The tests set host replies first, then open the screen, because the deeds and the state are
// asked for on opening. Replies changed later affect the next request only, and push() delivers an
// answer at a moment the test picks.
class Escort : public journey::PhoneJourney {
protected:
    // Done in the constructor so that the level and the open function are in place before a test
    // body starts.
    Escort() {
        hosts::PlayerState player;
        player.level = kLevel;
        player.functions = {{16, hosts::kFunctionOpen}};
        setPlayer(player);
    }

    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    FetchScene* escortScreen() const { return screen<FetchScene>(); }
    // Reads the client's own model, so it shows what the client has booked, not what a host
    // believes.
    static int ingots() { return UserinfoModel::getInstanceModel()->getIngot(); }
    // Polls instead of sleeping for a fixed time, so `done` runs repeatedly and should have no
    // side effects.
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }

    /// Home -> 仙界活动 -> the escort icon, until `shown` is on screen.
    void openEscort(const std::string& shown = "当前使者") {
        // The default text needs a state that shows the choose panel with a listed envoy. Tests
        // that open on something else pass a text of their own, such as 今日次数用完 for a day with no
        // escorts left.
        reachHub();
        player.swipe(journey::Swipe::Up);
        player.wait(1);
        player.tap("仙界活动");
        player.tap("icon_HSQJ.png");
        player.expectText(shown);
        player.wait(0.5);
        ASSERT_NE(escortScreen(), nullptr);
    }

    /// What the escort row's time label shows.
    std::string timeShown() const {
        // The list exists only while an escort is shown, so each step may be null and the result
        // is then an empty string.
        HuSongListLayer* list = escortScreen() ? escortScreen()->escortList() : nullptr;
        HuSongCell* cell = list ? list->getfirstCell() : nullptr;
        return cell && cell->gettiemtext() ? cell->gettiemtext()->string() : std::string();
    }
    int secondsShown() const {
        const std::string shown = timeShown();
        // The clock is what follows the last space: "剩余时间   00:19:58" gives 19 * 60 + 58 = 1198.
        // Without a readable clock the result is -1, which no running countdown can equal.
        const std::size_t at = shown.rfind(' ');
        if (at == std::string::npos) return -1;
        const std::string clock = shown.substr(at + 1);
        int h = 0, m = 0, s = 0;
        if (std::sscanf(clock.c_str(), "%d:%d:%d", &h, &m, &s) != 3) return -1;
        return h * 3600 + m * 60 + s;
    }
    /// The choose panel's line of escorts left, its three labels read together.
    std::string timesShown() const {
        FetchChooseLayer* panel = escortScreen() ? escortScreen()->choosePanel() : nullptr;
        std::string line;
        // The labels are joined in child order and other nodes are skipped, because the sentence
        // is split over several labels and no single one holds all of it.
        if (panel)
            for (const engine::Ref<engine::Node>& child : panel->getshangxiangTimesBox()->children())
                if (auto* label = dynamic_cast<engine::Label*>(child.get())) line += label->string();
        return line;
    }
    void expectTimes(const std::string& line) {
        // The panel is read afresh at each poll, so it may be built or replaced while this waits.
        waitFor([&] { return timesShown() == line; });
    }
    // Also false when there is no choose panel at all, so a false result does not prove that the
    // panel is there.
    bool bottomBoxShown() const {
        FetchChooseLayer* panel = escortScreen() ? escortScreen()->choosePanel() : nullptr;
        return panel && panel->getbottomBox()->isVisible();
    }
};

TEST_F(Escort, OpeningAsksTheDeedsThenTheStateWithThePlayersLevel) {
    openEscort();
    EXPECT_EQ(cross.count("sttb_deeds_so_activity"), 1u);
    EXPECT_THAT(cross.last("get_st_take_bible_info_new"), HasField("player_level", kLevel));
    expectTimes("今日还可取经 3 次");
    player.expectText("当前使者：【沙悟净 Lv.65】");
    player.expectText("铜钱+18000   声望+37");  // 33 fame and a bonus of 10%, rounded up
    player.expectText("道缘+8");
    player.expectText("+30%生命和战力");
    player.expectText("+10%");
    player.expectText("icon_selected_HS_4.png");
    EXPECT_FALSE(player.sees("立地成佛，每次护送使者X2"));
    // The choose panel and the escort list take turns; with no escort running there must be no
    // list.
    EXPECT_EQ(escortScreen()->escortList(), nullptr);
}

TEST_F(Escort, TheDeedsActivityShowsItsPicturesNamesAndDoubling) {
    // Only the look changes under this activity: the envoy's name, the pictures and the X2 mark
    // differ from the plain opening, while the level stays 65.
    cross.host().setReply("sttb_deeds_so_activity", R"({ "is_deeds_so_activity": 39 })");
    openEscort();
    player.expectText("立地成佛，每次护送使者X2");
    player.expectText("当前使者：【金身罗汉 Lv.65】X2");
    player.expectText("icon_selected_HS_2_4.png");
    player.expectText("icon_HSB_2_1.png");
}

TEST_F(Escort, AtEnvoyTwoTheFreeRefreshGoesUnconfirmedOnceAndBooksNothing) {
    cross.host().setReply("get_st_take_bible_info_new", state(2));
    cross.host().setReply("buy_sttb_protection", R"({ "result": 8 })");
    openEscort("今日还可取经");
    // Nothing to show below the envoy line until a refresh brings an envoy that has rewards.
    EXPECT_FALSE(bottomBoxShown());
    player.tap("护送");
    player.expectText("没有刷新使者");
    // Stopped on the client: at envoy 2 the escort cannot start, so no request may reach the host.
    EXPECT_EQ(cross.count("start_st_take_bible"), 0u);
    player.wait(1.6);

    // A summon the server refuses leaves no spend behind for the free refresh to take.
    player.tap("召唤唐僧");
    player.expectText("您将花费200个元宝");
    player.tap("继续");
    player.expectText("元宝不足");
    EXPECT_EQ(cross.count("buy_sttb_protection"), 1u);
    player.wait(1.6);

    // Two quick taps send one refresh; its answer shows the new envoy and rewards.
    cross.host().setSilent("refresh_st_take_bible");
    // The host is silent, so the first refresh is still unanswered when the second tap comes, and
    // that is the moment when a second request must be held back.
    player.tap("刷新使者");
    player.tap("刷新使者");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("您将花费"));
    EXPECT_EQ(cross.count("refresh_st_take_bible"), 1u);
    cross.host().push("refresh_st_take_bible", R"({ "result": 0, "new_protection": 5, "next_price": 40, "buff": 10 })");
    player.expectText("当前使者：【猪八戒 Lv.70】");
    // 45 fame with the 10% bonus is 49.5, rounded up to 50.
    player.expectText("铜钱+24000   声望+50");
    EXPECT_TRUE(bottomBoxShown());
    EXPECT_EQ(escortScreen()->refreshPrice(), 40);
    player.wait(0.5);
    // Still the opening amount. Had the refused summon left its 200 booked, the free refresh's
    // success would have brought this to 1080.
    EXPECT_EQ(ingots(), 1280);
    player.expectText("1280");
}

TEST_F(Escort, AtEnvoyFourThePaidActionsAreConfirmedAndPriced) {
    // The ingots run through the whole test: 1280 less 20 for the refresh is 1260, less 15 for
    // each of two blessings is 1230, and less 200 for the summon is 1030. A step added in between
    // shifts the later amounts.
    openEscort();
    // A refresh cancelled sends nothing; confirmed, its price comes off and the next one shows.
    player.tap("刷新使者");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("refresh_st_take_bible"), 0u);
    player.tap("刷新使者");
    player.tap("继续");
    player.expectText("当前使者：【猪八戒 Lv.70】");
    EXPECT_EQ(cross.count("refresh_st_take_bible"), 1u);
    player.expectText("1260");
    player.tap("刷新使者");
    // The second price comes from the answer to the first refresh, not from the opening state's
    // 20.
    player.expectText("您将花费40个元宝");
    player.tap("取消");
    player.wait(0.5);

    // The summon on the fixed clock's Thursday.
    player.tap("召唤唐僧");
    player.expectText("您将花费200个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("buy_sttb_protection"), 0u);

    // Blessings until 100%, when the button goes.
    player.tap("鼓舞士气");
    player.expectText("您将花费15个元宝");
    player.tap("继续");
    player.expectText("+45%生命和战力");
    player.expectText("1245");
    // The percentage shown is the server's new_bless, not a sum made by the client, which lets one
    // answer jump from 45 to 100.
    cross.host().setReply("buy_sttb_bless", R"({ "result": 0, "new_bless": 100 })");
    player.tap("鼓舞士气");
    player.tap("继续");
    player.expectText("+100%生命和战力");
    player.wait(0.3);
    EXPECT_FALSE(player.sees("鼓舞士气"));
    EXPECT_EQ(ingots(), 1230);

    // The summon bought: the top envoy, whose refresh and summon say so.
    player.tap("召唤唐僧");
    player.tap("继续");
    player.expectText("当前使者：【唐僧 Lv.80】");
    player.expectText("1030");
    player.expectText("icon_selected_HS_1.png");
    player.tap("刷新使者");
    player.expectText("已经是唐僧");
    // This one request is the refresh confirmed earlier, so the tap at the top envoy was stopped
    // on the client.
    EXPECT_EQ(cross.count("refresh_st_take_bible"), 1u);
}

TEST_F(Escort, ARefusedRefreshShowsItsTextAndCostsNothing) {
    cross.host().setReply("refresh_st_take_bible", R"({ "result": 8 })");
    openEscort();
    player.tap("刷新使者");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    // The price may come off only on a successful answer, and a refusal must leave both the model
    // and the label alone.
    EXPECT_EQ(ingots(), 1280);
    player.expectText("1280");
    EXPECT_EQ(escortScreen()->envoy(), 4);
    // The next paid success takes its own price only.
    cross.host().setReply("refresh_st_take_bible",
                          R"({ "result": 0, "new_protection": 6, "next_price": 40, "buff": 0 })");
    player.wait(1.2);
    player.tap("刷新使者");
    player.tap("继续");
    player.expectText("当前使者：【孙悟空 Lv.75】");
    // 1280 - 20. If the refused attempt's price were still pending, 40 would come off and this
    // would read 1240.
    player.expectText("1260");
}

TEST_F(Escort, TheEscortCountsDownAndItsSpeedUpsArePricedByWhatIsLeft) {
    // The silence keeps the first start unanswered while the second tap lands; the answer is
    // pushed once the count has been checked.
    cross.host().setSilent("start_st_take_bible");
    openEscort();
    // Two quick taps start one escort.
    player.tap("护送");
    player.tap("护送");
    player.wait(0.3);
    EXPECT_EQ(cross.count("start_st_take_bible"), 1u);
    cross.host().push("start_st_take_bible", R"({ "result": 0 })");
    player.expectText("沙悟净         正在护送...");
    player.expectText("剩余时间   00:");
    player.expectText("铜钱+18000   声望+37");
    player.expectText("+30%生命和战力");
    EXPECT_EQ(escortScreen()->choosePanel(), nullptr);
    // The start's answer carries no count, so the client takes one off the 3 itself.
    EXPECT_EQ(escortScreen()->escortsLeft(), 2);
    const int before = secondsShown();
    // Envoy 4 takes 20 minutes. The upper bound is the full time and the lower one allows up to a
    // minute for the steps before this reading.
    EXPECT_GT(before, 19 * 60);
    EXPECT_LE(before, 20 * 60);
    player.wait(2);
    EXPECT_EQ(secondsShown(), before - 2);

    // One step with none used: 25; its answer restarts the countdown from the new arrival.
    cross.host().setReply("sttb_quickly", R"({ "result": 0, "arrival_time": )" + std::to_string(kServerTime + 600) +
                                              R"(, "quick_time": 1 })");
    player.tap("单次加速");
    player.expectText("您将花费25个元宝");
    player.tap("继续");
    // The new arrival lies 600 s after the login time, and part of that has already passed, so the
    // minutes read 09.
    player.expectText("剩余时间   00:09:");
    // Type 0 asks for a single step; the full speed-up sends 1.
    EXPECT_THAT(cross.last("sttb_quickly"), HasField("type", 0));
    EXPECT_EQ(escortScreen()->speedUpsUsed(), 1);
    EXPECT_FALSE(escortScreen()->escortEnded());
    // 1280 - 25, booked when the answer came.
    player.expectText("1255");
    player.wait(0.5);

    // The next step costs 50; with about ten minutes left the whole way costs 50 too.
    player.tap("单次加速");
    player.expectText("您将花费50个元宝");
    player.tap("取消");
    player.wait(0.3);
    player.tap("马力全开");
    player.expectText("您将花费50个元宝");
    player.tap("取消");
}

TEST_F(Escort, AFullSpeedUpOfFortyOneMinutesCostsTheFourStepsAndEndsOnTheChoosePanel) {
    cross.host().setReply("get_st_take_bible_info_new", state(7));
    openEscort("当前使者：【唐僧 Lv.80】");
    player.tap("护送");
    player.expectText("唐僧         正在护送...");
    // Replaced only after the opening has read the first state, so the 2 left can come from the
    // second request alone.
    cross.host().setReply("get_st_take_bible_info_new", state(7, 2));
    // The arrival is still 60 s ahead. A full speed-up must end the escort on its answer all the
    // same, without counting that minute down.
    cross.host().setReply("sttb_quickly", R"({ "result": 0, "arrival_time": )" + std::to_string(kServerTime + 60) +
                                              R"(, "quick_time": 5 })");
    player.tap("马力全开");
    // Each step costs 25 more than the one before, so four steps make 25 + 50 + 75 + 100 = 250.
    player.expectText("您将花费250个元宝");
    player.tap("继续");
    // Ended: the state is asked again, and shows envoy 2 whatever it says.
    expectTimes("今日还可取经 2 次");
    EXPECT_THAT(cross.last("sttb_quickly"), HasField("type", 1));
    EXPECT_EQ(cross.count("get_st_take_bible_info_new"), 2u);
    EXPECT_THAT(cross.last("get_st_take_bible_info_new"), HasField("player_level", kLevel));
    // The state just received names envoy 7, but after an ended escort the screen starts over at
    // 2, which also hides the bottom box.
    EXPECT_EQ(escortScreen()->envoy(), 2);
    // Starts again from zero for the next escort, although the speed-up's answer said 5.
    EXPECT_EQ(escortScreen()->speedUpsUsed(), 0);
    EXPECT_TRUE(escortScreen()->escortEnded());
    EXPECT_FALSE(bottomBoxShown());
    EXPECT_EQ(escortScreen()->escortList(), nullptr);
    player.expectText("1030");
}

TEST_F(Escort, AFullSpeedUpTappedWhileAStepIsOutLeavesThatStepsAnswerAStep) {
    openEscort();
    player.tap("护送");
    player.expectText("正在护送...");
    // Holds the step's answer back, so that the full speed-up is tapped while that request is
    // still out.
    cross.host().setSilent("sttb_quickly");
    player.tap("单次加速");
    player.tap("继续");
    player.wait(0.3);
    player.tap("马力全开");  // nothing opens while the step is out
    player.wait(0.3);
    EXPECT_FALSE(player.sees("您将花费"));
    cross.host().push("sttb_quickly", R"({ "result": 0, "arrival_time": )" + std::to_string(kServerTime + 900) +
                                          R"(, "quick_time": 1 })");
    player.expectText("剩余时间   00:14:");
    // Had the second tap marked the pending request as a full speed-up, this answer would have
    // ended the escort: the list would be gone and the state asked a second time. The checks below
    // rule out each of these.
    EXPECT_FALSE(escortScreen()->escortEnded());
    EXPECT_EQ(cross.count("sttb_quickly"), 1u);
    EXPECT_EQ(cross.count("get_st_take_bible_info_new"), 1u);
    EXPECT_NE(escortScreen()->escortList(), nullptr);
}

TEST_F(Escort, AnEscortRunningShowsTheListAndItsEndAsksTheStateAgain) {
    // Arriving 3 s after the login: the list counts down, then the state is asked again.
    cross.host().setReply("get_st_take_bible_info_new", state(5, 2, kServerTime + 8, 30, 2));
    openEscort("猪八戒         正在护送...");
    // Taken from quick_time in the state, so the price of the next step carries on after the
    // screen is reopened.
    EXPECT_EQ(escortScreen()->speedUpsUsed(), 2);
    // Set while the escort runs, so that only the request made at its end gets envoy 2 and no
    // arrival.
    cross.host().setReply("get_st_take_bible_info_new", state(2, 2));
    expectTimes("今日还可取经 2 次");
    EXPECT_EQ(cross.count("get_st_take_bible_info_new"), 2u);
    // Stays false when the countdown runs out by itself, unlike after a full speed-up, where the
    // test above expects true.
    EXPECT_FALSE(escortScreen()->escortEnded());
}

TEST_F(Escort, ALargeCoinAwardShowsUnsigned) {
    // 3000000000 does not fit a signed 32-bit number and would read as -1294967296. The text 18000
    // occurs once in the reply, in envoy 4's coins, so the replacement touches nothing else.
    std::string large = state(4);
    large.replace(large.find("18000"), 5, "3000000000");
    cross.host().setReply("get_st_take_bible_info_new", large);
    openEscort();
    player.expectText("铜钱+3000000000   声望+37");
}

TEST_F(Escort, NoEscortAndNoneLeftShowsOnlyThatTheDayIsOver) {
    // With no escorts left and no arrival time, neither panel may be built, even though the state
    // still names envoy 4.
    cross.host().setReply("get_st_take_bible_info_new", state(4, 0));
    openEscort("今日次数用完");
    EXPECT_EQ(escortScreen()->choosePanel(), nullptr);
    EXPECT_EQ(escortScreen()->escortList(), nullptr);
    EXPECT_FALSE(player.sees("当前使者"));
    EXPECT_FALSE(player.sees("刷新使者"));
}

TEST_F(Escort, OddRepliesDoNotBreakTheScreen) {
    cross.host().setSilent("get_st_take_bible_info_new");
    // Waits for a picture that is there without a state, since the usual text would not appear
    // while the host is silent.
    openEscort("text_LJCR.png");
    // Replies before any state, empty and repeated.
    cross.host().push("refresh_st_take_bible", R"({ "result": 0, "new_protection": 5 })");
    cross.host().push("sttb_quickly", R"({ "result": 0 })");
    cross.host().push("start_st_take_bible", R"({ "result": 0 })");
    player.wait(0.5);
    // Missing fields count as zero: no escorts left and none running, so the screen says the day
    // is over.
    cross.host().push("get_st_take_bible_info_new", "{}");
    player.expectText("今日次数用完");
    // A proper state after the empty one has to take that text away and build the choose panel;
    // the repeat below must leave it the same.
    cross.host().push("get_st_take_bible_info_new", state(6));
    player.expectText("当前使者：【孙悟空 Lv.75】");
    // The speed-up answer pushed before any state must not leave the escort marked as ended.
    EXPECT_FALSE(escortScreen()->escortEnded());
    cross.host().push("get_st_take_bible_info_new", state(6));
    player.wait(0.5);
    EXPECT_FALSE(player.sees("今日次数用完"));
    EXPECT_NE(escortScreen()->choosePanel(), nullptr);
}

// --- the interception ----------------------------------------------------------------------

class Interception : public Escort {
protected:
    InterceptEnemyScene* interception() const { return screen<InterceptEnemyScene>(); }
    // The way in leads through the escort screen, so the ranking of replies matters here too: a
    // test that changes the enemy list sets it before calling this.
    void openInterception() {
        openEscort();
        player.tap("text_LJCR.png");
        player.expectText("今日还可拦截");
        player.wait(0.5);
        ASSERT_NE(interception(), nullptr);
    }
};

TEST_F(Interception, ListsTheEnemiesAndRobsTheRowTapped) {
    openInterception();
    EXPECT_EQ(cross.count("get_sttb_recent_rob_player_new"), 1u);
    player.expectText("当前有你的仇人正在护送...");
    player.expectText("今日还可拦截3次");
    player.expectText("[玄冥真人]  三区 紫霞洞");
    player.expectText("唐僧");
    player.expectText("金身罗汉");  // a deeds escort's envoy
    player.expectText("剩余时间   00:");

    // Keeps the robbery unanswered, so the second tap meets a request still out and the button can
    // be seen disabled.
    cross.host().setSilent("st_take_bible_rob_new");
    player.tapInRow("[碧瑶]  五区 青云山", "拦截");
    player.tapInRow("[碧瑶]  五区 青云山", "拦截");
    player.wait(0.3);
    EXPECT_EQ(cross.count("st_take_bible_rob_new"), 1u);
    // Entry 0 of the list is the header, so index 2 is the second enemy, the one with id 9202 and
    // sequence 2.
    auto* robbed = dynamic_cast<engine::Dictionary*>(interception()->getst_player_id_list()->at(2));
    ASSERT_NE(interception()->list()->buttonOf(robbed), nullptr);
    EXPECT_FALSE(interception()->list()->buttonOf(robbed)->isEnabled());
    EXPECT_THAT(cross.last("st_take_bible_rob_new"), HasField("st_player_id", 9202));
    EXPECT_THAT(cross.last("st_take_bible_rob_new"), HasField("sequence_id", 2));
    cross.host().push("st_take_bible_rob_new",
                      R"({ "result": 0, "rob_coin": 500, "rob_fame": 0, "rob_st_exp": 3, "remain_rob_count": 2 })");
    // An award of 0 is left out of the text, here the fame.
    player.expectText("铜钱+500  道缘+3");
    player.expectText("今日还可拦截2次");
    player.expectText("[碧瑶]  五区 青云山");  // the robbed row stays
    // The button is looked up again at each poll, as the row may have been rebuilt after the
    // answer.
    waitFor([&] {
        return interception()->list()->buttonOf(robbed) && interception()->list()->buttonOf(robbed)->isEnabled();
    });

    // A defeat, with the server's count.
    player.wait(1.6);
    // Result 0 without any of the rob_ awards is shown as a defeat, so the result code alone does
    // not tell a win from a loss.
    cross.host().setReply("st_take_bible_rob_new", R"({ "result": 0, "remain_rob_count": 1 })");
    player.tapInRow("[玄冥真人]  三区 紫霞洞", "拦截");
    player.expectText("你战败了");
    player.expectText("今日还可拦截1次");
    EXPECT_THAT(cross.last("st_take_bible_rob_new"), HasField("st_player_id", 9201));

    // Robbed already: its text, the count kept.
    player.wait(1.6);
    cross.host().setReply("st_take_bible_rob_new", R"({ "result": 12 })");
    player.tapInRow("[陆雪琪]  二区 天音寺", "拦截");
    player.expectText("已打劫过");
    // The refusal carries no count, so the 1 from the defeat before it must stay and not fall to
    // 0.
    EXPECT_EQ(interception()->robberiesLeft(), 1);
}

TEST_F(Interception, WithNoRobberiesLeftNothingIsSent) {
    // The enemy is still listed although the count is 0, so the row can be tapped and the client
    // itself has to stop the request.
    cross.host().setReply("get_sttb_recent_rob_player_new", R"({ "remain_rob_count": 0, "st_player_id_list": [
        { "st_player_id": 9201, "nickname": "玄冥真人", "server_name": "三区 紫霞洞", "can_protectioin": 6,
          "arrival_time": 1767227400, "sequence_id": 1 } ] })");
    openInterception();
    player.tapInRow("[玄冥真人]  三区 紫霞洞", "拦截");
    player.expectText("打劫次数用完");
    EXPECT_EQ(cross.count("st_take_bible_rob_new"), 0u);
}

TEST_F(Interception, AnEmptyListShowsOnlyItsHeader) {
    cross.host().setReply("get_sttb_recent_rob_player_new", R"({ "remain_rob_count": 4 })");
    openInterception();
    player.expectText("当前没有你的仇人在护送...");
    player.expectText("今日还可拦截4次");
    ASSERT_NE(interception()->getst_player_id_list(), nullptr);
    // The one entry is the header, which is present even when the reply has no list at all.
    EXPECT_EQ(interception()->getst_player_id_list()->size(), 1u);
    EXPECT_FALSE(player.sees("剩余时间"));
}

TEST_F(Interception, TheCountsReadUnsigned) {
    // The count travels unsigned 16-bit: past 32767 it still shows as the number it is.
    cross.host().setReply("get_sttb_recent_rob_player_new", R"({ "remain_rob_count": 40000 })");
    openInterception();
    player.expectText("今日还可拦截40000次");
    // Read as a signed 16-bit number, 40000 would be 40000 - 65536 = -25536.
    EXPECT_EQ(interception()->robberiesLeft(), 40000);
    cross.host().push("st_take_bible_rob_new", R"({ "result": 0, "remain_rob_count": 40001 })");
    player.expectText("今日还可拦截40001次");
    // The largest value 16 bits can hold, which would read as -1 if signed. Each of the three
    // replies that carry the count is covered in this test.
    cross.host().push("buy_sttb_rob_times", R"({ "result": 0, "remain_rob_count": 65535 })");
    player.expectText("今日还可拦截65535次");
    EXPECT_EQ(interception()->robberiesLeft(), 65535);
}

TEST_F(Interception, BoughtRobberiesAreConfirmedAndTheIngotsAreTheServers) {
    // Set to differ on purpose from what the client could work out: 1280 less the price of 20 is
    // 1260, so seeing 1250 proves that the amount came from the game host.
    server.host().setReply("get_player_ingot", R"({ "cur_ingot": 1250 })");
    openInterception();
    player.tap("购买次数");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("buy_sttb_rob_times"), 0u);
    // Taken as a baseline because the game host may have been asked before; only the one request
    // that follows the purchase is counted.
    const std::size_t asked = server.count("get_player_ingot");
    player.tap("购买次数");
    player.tap("继续");
    player.expectText("今日还可拦截5次");
    waitFor([&] { return server.count("get_player_ingot") == asked + 1; });
    player.expectText("1250");
    EXPECT_EQ(ingots(), 1250);

    // Nothing of the purchase stays pending: the next paid action takes its own price only.
    player.back();
    player.expectText("当前使者");
    player.wait(0.5);
    player.tap("刷新使者");
    player.tap("继续");
    player.expectText("当前使者：【猪八戒 Lv.70】");
    player.expectText("1230");
    // 1250 - 20. A purchase price still pending would bring this down to 1210.
    EXPECT_EQ(ingots(), 1230);
}

}  // namespace
