// Journeys through the monthly sign-in over real sockets: the month of the application's
// clock, paging, a sign, a repeated sign and the paid make-up.

#include "activity/daily/sign_in/SignInScene.h"
#include "engine/runtime/Screens.h"
#include "support/Journey.h"

namespace {

// The screen as the contest hub will open it, talking to the sandbox.
COMPANION_SCREEN("sign_in_live", [] { return SignInScene::create(); });

class SignIn : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    void openSignIn() {
        reachHub();
        show("sign_in_live");
        player.expectText("2026年1月");
        player.wait(1);
    }
    /// Taps the month arrow on the left (back) or on the right (on).
    void page(bool forward) {
        auto arrows = app.probe().pictures("arrow_nor.png");
        ASSERT_EQ(arrows.size(), 2u);
        if ((arrows[0].world.minX() < arrows[1].world.minX()) == forward) std::swap(arrows[0], arrows[1]);
        const engine::Rect r = arrows[0].world;
        app.probe().tapAt({r.minX() + r.size.width / 2, r.minY() + r.size.height / 2});
        player.wait(0.5);
    }
    /// The days drawn signed.
    std::size_t signedCells() { return app.probe().pictures("unsigned_bg.png").size(); }
};

TEST_F(SignIn, TheMonthOfTheClockShowsTheSignedDaysAndPagesBothWays) {
    openSignIn();
    EXPECT_EQ(server.count("get_sign_in_info"), 1u);
    player.expectText("活动时间：2025年12月20日 - 2026年1月31日");
    player.expectText("周一");
    EXPECT_EQ(signedCells(), 2u);  // 29 and 30 December, leading the month
    page(false);
    player.expectText("2025年12月");
    EXPECT_EQ(signedCells(), 2u);
    page(false);
    player.expectText("2025年11月");
    EXPECT_EQ(signedCells(), 0u);
    for (int i = 0; i < 3; ++i) page(true);
    player.expectText("2026年2月");
    EXPECT_EQ(signedCells(), 0u);
}

TEST_F(SignIn, ASignMarksTheDayAndASecondOneIsRefused) {
    openSignIn();
    player.tap("signin.png");
    player.expectText("签到成功");
    player.wait(0.5);
    EXPECT_EQ(signedCells(), 3u);
    player.expectText("3");
    host().setReply("player_sign_in", R"({ "result": 221 })");
    player.wait(1.6);
    player.tap("signin.png");
    player.expectText("已经签到过了");
    player.wait(0.5);
    EXPECT_EQ(signedCells(), 3u);
    EXPECT_EQ(server.count("player_sign_in"), 2u);
}

TEST_F(SignIn, AMakeUpIsConfirmedForItsPriceAndTheIngotsAreTheServers) {
    host().setSilent("get_player_ingot");
    openSignIn();
    player.tap("resignin.png");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("player_repair_sign_in"), 0u);
    player.tap("resignin.png");
    player.tap("继续");
    player.expectText("签到成功");
    player.expectText("1260");
    player.wait(0.5);
    EXPECT_EQ(signedCells(), 4u);

    host().setReply("player_repair_sign_in", R"({ "result": 10 })");
    player.wait(1.2);
    player.tap("resignin.png");
    player.tap("继续");
    player.expectText("元宝不足");
    player.wait(0.5);
    player.expectText("1260");  // a refused make-up spends nothing and leaves nothing pending
    host().push("player_sign_in", R"({ "result": 6, "total_sign_in": 4 })");
    player.wait(0.5);
    player.expectText("1260");
}

TEST_F(SignIn, OddRepliesCrashNothing) {
    openSignIn();
    for (const char* name : {"get_sign_in_info", "player_sign_in", "player_repair_sign_in"}) {
        host().push(name, "{}");
        player.wait(0.3);
    }
    host().push("get_sign_in_info", R"({ "sign_in_data": [ {}, { "timestamp": 1766966400 } ] })");
    player.wait(0.5);
    EXPECT_EQ(signedCells(), 1u);  // a time of 0 marks no day of the month; 29 December is marked
    EXPECT_TRUE(player.sees("2026年1月"));
}

}  // namespace
