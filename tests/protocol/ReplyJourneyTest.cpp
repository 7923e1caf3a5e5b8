// Journeys over real sockets to the sandbox game host: the game login and what follows it,
// the refused logins, the cross-server login, and mail notices that outlive a restart.

#include <gtest/gtest.h>

#include "ReplyFixture.h"
#include "link/LinkScene.h"

using namespace replytest;

namespace {

/// The scene base's part of a login: the game login when the main link comes up, the
/// cross-server login when the cross-server link does.
struct LoggingInScene : LinkScene {
    void didConnectToHost(SOCKETTYPE type) override {
        if (type == SOCKET_MAIN) {
            Module_Mobile::getInstance()->sendAssistant_login(engine::box("qingyun"), engine::box("h4sh"),
                                                              engine::box("1767225600"));
        } else {
            Module_St_mobile::getInstance()->sendSt_login(engine::box("云溪一区"), engine::boxInt(10086),
                                                          engine::box("青云子"), engine::boxInt(1767225600),
                                                          engine::box("c0ffee42"));
        }
    }
    void didDisonnectToHost(SOCKETTYPE) override {}
};

// Two hosts take part: game_ from the base answers the main link, and cross_ here, with its data
// from the cross folder, answers the link that opens once the player has the cross-server login
// information.
class ReplyJourney : public LinkedReplyTest {
protected:
    ReplyJourney() : LinkedReplyTest({SANDBOX_GAME_DATA_DIR}) {}
    void SetUp() override {
        LinkedReplyTest::SetUp();
        // cross_ has to be running before its port is read, and game_ has to hold host and port
        // before a journey asks it for the cross-server login information.
        ASSERT_TRUE(cross_.start());
        game_.setVariable("cross.host", "127.0.0.1");
        game_.setVariable("cross.port", std::to_string(cross_.port()));
        link()->services().currentScene = [this] { return &scene_; };
        link()->services().keepStLoginInfo = [](Dictionary* info) {
            SceneControl::getInstance()->set(info, "st_login_info");
        };
        for (const char* name : {"userInnfo", "emailUp", "getHashCode", "accountOtherLogin", "upItemNum", "st_login"})
            rec.watch(name);
    }
    void TearDown() override {
        cross_.stop();
        LinkedReplyTest::TearDown();
    }
    // Matches whole strings, so the suffix is part of what is counted: "post userInnfo *" is
    // found, "post userInnfo" is not.
    std::size_t seen(const std::string& event) const { return std::count(rec.events.begin(), rec.events.end(), event); }
    // Counts from the last clear of rec.events and not from the call: an event already noted
    // satisfies it at once, so waiting for a second one needs n = 2.
    bool waitFor(const std::string& event, std::size_t n = 1) {
        return pumpUntil([&] { return seen(event) >= n; });
    }

    sandbox::GameHost cross_{options({std::string(SANDBOX_GAME_DATA_DIR) + "/cross"})};
    LoggingInScene scene_;
};

}  // namespace

TEST_F(ReplyJourney, LoggingInFillsTheModelAndAsksForThePlayersValues) {
    rec.events.clear();
    connect();
    ASSERT_TRUE(waitFor("post userInnfo *"));
    EXPECT_TRUE(user()->getIsInGame());
    EXPECT_EQ(user()->getplayer_id(), 10086);
    EXPECT_EQ(user()->getIngot(), 1280);
    EXPECT_EQ(user()->getPhysical(), 96);
    EXPECT_EQ(user()->getPlayer_function_lock(), 60);
    ASSERT_NE(user()->getGameUserInfo(), nullptr);
    EXPECT_EQ(user()->getGameUserInfo()->text("nickname"), "青云子");

    // The follow-ups come back and settle in the model.
    ASSERT_TRUE(waitFor("post upItemNum *"));
    // The follow-up replies are separate, so each value is pumped for until it is there; the
    // checks below read through these pointers and would hit null before that.
    ASSERT_TRUE(pumpUntil([&] { return user()->getplayer_moral_info() && user()->getFunction_list(); }));
    ASSERT_TRUE(pumpUntil([&] { return user()->getBuyPowerData() && user()->getGet_stone_state() == 1; }));
    EXPECT_EQ(user()->getItemGirdsNum()->i32("totalPGrids"), 30);
    EXPECT_EQ(user()->getItemGirdsNum()->i32("nowPGrids"), 6);
    EXPECT_EQ(user()->getBuyPowerData()->i32("next_buy_ingot"), 20);
    EXPECT_EQ(user()->getplayer_moral_info()->u8("cur_level"), 3);
    EXPECT_EQ(user()->getFunction_list()->list("function_list").size(), 6u);
    EXPECT_EQ(user()->getIs_can_get_camp_salary(), 1);
    for (const char* request :
         {"get_player_info", "get_game_function_list", "get_buy_power_data", "get_stone", "is_can_get_camp_salary",
          "get_player_addition_status", "get_player_moral_info", "get_player_grid_info"})
        EXPECT_EQ(game_.count(request), 1u) << request;
}

TEST_F(ReplyJourney, RefusedLogins) {
    // A stale credential starts one silent re-login; a second refusal in a row sends the
    // player back to the account page.
    game_.setReply("assistant_login", R"({"result": 1})");
    connect();
    ASSERT_TRUE(waitFor("post getHashCode *"));
    EXPECT_FALSE(user()->getIsInGame());
    EXPECT_FALSE(link()->getSocket()->getIsConnect()) << "closed for the renewed login's reconnect";
    // The host still answers 1, so this login is the second refusal in a row. It ends in
    // accountOtherLogin, and getHashCode staying at one post shows that no further silent re-login
    // began.
    link()->connectToHost();  // the renewed login's reconnect logs in again
    ASSERT_TRUE(waitFor("post accountOtherLogin *"));
    EXPECT_EQ(seen("post getHashCode *"), 1u);

    struct Case {
        const char* answer;
        const char* shown;
    };
    const Case cases[] = {
        {R"({"result": 2})", "show 防沉迷下线时间不足"},
        {R"({"result": 3})", "show 帐号屏蔽"},
        {R"({"result": 9, "player_id": 10086})", "show 登陆失败未知问题"},
    };
    // The login is sent over the link that is already up, without a reconnect. The answer with 9
    // carries player_id 10086, yet the model has to keep 0: the id of a refused login must not
    // reach it.
    for (const Case& c : cases) {
        game_.setReply("assistant_login", c.answer);
        scene_.didConnectToHost(SOCKET_MAIN);
        ASSERT_TRUE(waitFor(c.shown)) << c.answer;
        EXPECT_FALSE(user()->getIsInGame());
        EXPECT_EQ(user()->getplayer_id(), 0);
    }
    EXPECT_EQ(game_.count("get_player_info"), 0u);

    // After the re-login's fresh record the login goes through.
    game_.setReply("assistant_login", R"({"result": 1})");
    scene_.didConnectToHost(SOCKET_MAIN);
    // The first getHashCode is still among the events, hence 2. That this refusal posts it again,
    // and not accountOtherLogin, shows that the run of refusals had started over.
    ASSERT_TRUE(waitFor("post getHashCode *", 2));
    game_.setReply("assistant_login", R"({"result": 0, "player_id": 10086})");
    link()->connectToHost();
    ASSERT_TRUE(waitFor("post userInnfo *"));
    EXPECT_TRUE(user()->getIsInGame());
    EXPECT_EQ(Module_Mobile::loginfailTimes, 0);
}

// The request goes to game_; its answer leads to the second link, and that link coming up makes
// LoggingInScene send the cross-server login. The st_login notice therefore stands at the end of
// the whole chain.
TEST_F(ReplyJourney, TheCrossServerLoginInformationOpensTheCrossServerLink) {
    connect();
    ASSERT_TRUE(waitFor("post userInnfo *"));
    Module_St_mobile::getInstance()->sendGet_st_login_info();
    ASSERT_TRUE(waitFor("post st_login *"));
    EXPECT_TRUE(link()->getXianjieSocket()->getIsConnect());
    EXPECT_EQ(user()->getst_player_id(), 7001);
    EXPECT_EQ(user()->getserver_time(), 1767225600);
    EXPECT_EQ(game_.count("get_st_login_info"), 1u);
    engine::Ref<Dictionary> login(cross_.last("st_login"));
    ASSERT_TRUE(login);
    EXPECT_EQ(login->text("pass_code"), "c0ffee42");
    // The cast gives null for a missing entry as well as for one of another type, and the
    // assertion stops the test before the pointer is used.
    auto* info = dynamic_cast<Dictionary*>(SceneControl::getInstance()->get("st_login_info"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text("super_town_name"), "仙界");
}

TEST_F(ReplyJourney, MailNoticesAreListedAfterARestart) {
    connect();
    ASSERT_TRUE(waitFor("post userInnfo *"));
    Module_Mobile::getInstance()->sendReceive_player_delay_notify_message();
    ASSERT_TRUE(waitFor("post emailUp *"));

    // A restart: a new connection to the same file.
    engine::Ref<DataBaseManager> restarted(
        DataBaseManager::create(StoreOptions{.directory = storeFolder(), .useKeyring = false}));
    ASSERT_TRUE(restarted);
    engine::Ref<engine::Array> rows(restarted->getEmailTable()->getAllEmail("青云子"));
    ASSERT_TRUE(rows);
    ASSERT_GE(rows->size(), 3u);
    const std::size_t n = rows->size();
    // Looks at the last three rows only, so older mail in the table does no harm: with n = 5,
    // row(0) is index 2 and row(2) is index 4. The size check above keeps the unsigned n - 3 from
    // wrapping round.
    auto row = [&](std::size_t i) { return rows->atAs<Dictionary>(n - 3 + i); };
    EXPECT_EQ(row(0)->text("message"), "您在仙道会中获得[铜钱]Gt+5000，请到奖励中领取。");
    // 1767139200 is 86400 seconds, one day, before the login's 1767225600: this notice keeps a
    // time of its own, while the third row is expected to bear the clock's.
    EXPECT_EQ(row(0)->number("time"), 1767139200);
    EXPECT_EQ(row(1)->number("type"), 2);
    EXPECT_EQ(row(2)->number("time"), engine::Clock::shared().wallSeconds());
}
