// Journeys through the home hub: from the login, by taps, over real sockets to the sandbox.

#include "support/Journey.h"

using journey::HasField;

namespace {

class Home : public journey::Journey {
protected:
    /// Logs in, chooses the first server and waits for the player's values.
    void reachHome() {
        player.expectText("记住密码");
        player.type("请输入您的邮箱帐号", "lingxiao@yunximen.cn");
        player.type("至少输入6位密码", "qingyun88");
        player.tap("登陆");
        player.expectText("选择服务器");
        player.tap("选择服务器");
        player.expectText("一区 青云峰");
        player.tap("一区 青云峰");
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
