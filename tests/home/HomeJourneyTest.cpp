// Journeys through the home hub: from the login, by taps, over real sockets to the sandbox.

#include "app/native/HostBridge.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

/// The phone around the companion: a network, an application of a known version.
class Phone : public app::HostBridge {
public:
    void getApplicationInfo() override {
        app::reportApplicationInfo(R"({"appversion":"1.4.0","appname":"云溪门助手","deviceuid":"dev-0042",)"
                                   R"("devicemodel":"Pixel 7","deviceversion":"14"})");
    }
    void getNetworkState() override { app::reportNetworkState(1, "wifi"); }
};

class Home : public journey::Journey {
protected:
    static void SetUpTestSuite() {
        static Phone phone;
        app::installHost(&phone);
    }
    static void TearDownTestSuite() { app::installHost(nullptr); }

    /// Logs in, chooses the first server and waits for the player's values.
    void reachHome() {
        // The first start of this version shows the guide over the login screen.
        player.expectText("记住密码");
        for (int page = 0; page < 4; ++page) {
            player.swipe(journey::Swipe::Left);
            player.wait(0.5);
        }
        player.expectText("记住密码");
        player.type("请输入您的邮箱帐号", "lingxiao@yunximen.cn");
        player.type("至少输入6位密码", "qingyun88");
        player.tap("登陆");
        player.expectText("选择服务器");
        player.tap("选择服务器");
        player.expectText("三区 紫霞洞");
        player.tap("三区 紫霞洞");
        // The sandbox game host speaks the two-byte header of this server's version.
        player.expectText("青云子");
    }
};

TEST_F(Home, TheChosenServerOpensTheHomeHubWithThePlayersValues) {
    reachHome();
    EXPECT_THAT(server.last("assistant_login"), HasField("player_name", "凌霄子"));
    EXPECT_EQ(server.count("get_player_info"), 1u);
    player.expectText("88");         // level
    player.expectText("35万");       // coins 356,000
    player.expectText("1280");       // ingots
    player.expectText("96/200");     // power
    player.expectText("领取奖励");
    player.expectText("背包");
}

}  // namespace
