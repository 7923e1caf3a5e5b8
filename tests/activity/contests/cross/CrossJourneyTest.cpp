// Journeys through the cross-server hub from the home hub's button, over real sockets to the
// game host and the cross-server host.

#include "activity/contests/cross/XianJieActionScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

// Every test starts from the home hub, or from a live cross-server link, and tells what opening
// the hub sends by comparing request counts at the two hosts.
class CrossHub : public journey::PhoneJourney {
protected:
    CrossHub() {
        hosts::PlayerState state;
        state.functions = {{15, hosts::kFunctionOpen}, {16, hosts::kFunctionOpen}};
        setPlayer(state);
    }

    // Looked up afresh on each call; the cast gives null when another scene is current, so a
    // non-null result also proves that the hub is showing.
    XianJieActionScene* hub() const {
        return dynamic_cast<XianJieActionScene*>(SceneControl::getInstance()->getCurrentScene());
    }

    /// The hub's button lies below the fold of the home hub.
    void tapHubButton() {
        player.swipe(journey::Swipe::Up);
        player.wait(1);
        player.tap("仙界活动");
    }

    void openHub() {
        tapHubButton();
        player.wait(2);
        ASSERT_NE(hub(), nullptr);
    }

    // Zero stands for no hub, no list and an empty list alike, so a test expecting 0 first asserts
    // that the hub is there.
    std::size_t icons() const { return hub() && hub()->getIconList() ? hub()->getIconList()->size() : 0; }
};

TEST_F(CrossHub, WithTheLinkDownItLogsInThenAsksTheStatusAndItsIconsOpenTheirPages) {
    reachHub();
    // Taken after arriving, so that only the request caused by opening the hub is measured.
    const std::size_t infos = server.count("get_st_login_info");
    openHub();
    EXPECT_EQ(server.count("get_st_login_info"), infos + 1);
    EXPECT_EQ(cross.count("st_login"), 1u);
    EXPECT_EQ(cross.count("get_st_super_sport_status"), 1u);
    EXPECT_EQ(hub()->sportStatus(), 22);
    EXPECT_EQ(icons(), 4u);
    EXPECT_TRUE(player.sees("icon_SMJJ.png"));
    EXPECT_FALSE(player.sees("icon_SMDZ.png"));
    player.tap("icon_HSQJ.png");
    player.expectText("当前使者");
}

TEST_F(CrossHub, WithTheLinkUpOnlyTheStatusGoesOutAndStatus23ShowsTheBets) {
    cross.host().setReply("get_st_super_sport_status", R"({ "st_super_sport_status": 23 })");
    reachCrossServer();
    // Reaching the cross-server host may already have logged in; the later checks compare with
    // these counts, not with zero.
    const std::size_t infos = server.count("get_st_login_info"), logins = cross.count("st_login");
    openHub();
    EXPECT_EQ(server.count("get_st_login_info"), infos);
    EXPECT_EQ(cross.count("st_login"), logins);
    EXPECT_EQ(cross.count("get_st_super_sport_status"), 1u);
    EXPECT_TRUE(player.sees("icon_SMDZ.png"));
    EXPECT_FALSE(player.sees("icon_SMJJ.png"));
    player.tap("icon_SMDZ.png");
    player.expectText("总冠军");
}

TEST_F(CrossHub, ASecondLoginRebuildsTheIconsInsteadOfAddingASet) {
    reachHub();
    openHub();
    ASSERT_EQ(icons(), 4u);
    // The null reply takes the path of a successful login: the status is asked a second time, and
    // its answer must leave 4 icons, not 8.
    hub()->st_login(nullptr);  // the link logged in again while the hub is open
    player.wait(1.5);
    EXPECT_EQ(cross.count("get_st_super_sport_status"), 2u);
    EXPECT_EQ(icons(), 4u);
}

TEST_F(CrossHub, AFailedLoginShowsItsTextAndNoIcons) {
    cross.host().setReply("st_login", R"({ "result": 1 })");
    reachHub();
    tapHubButton();
    player.expectText("仙界跨服登录失败");
    player.wait(1);
    ASSERT_NE(hub(), nullptr);
    // The status is asked only after a login that succeeded, so a refused one leaves the scene
    // open with nothing to build icons from.
    EXPECT_EQ(cross.count("get_st_super_sport_status"), 0u);
    EXPECT_EQ(icons(), 0u);
}

}  // namespace
