// Journeys through the little assistant: from the function hall's icon, claims over real
// sockets.

#include "activity/daily/little_assistant/LittleHelperScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

class Assistant : public journey::PhoneJourney {
protected:
    Assistant() {
        // The assistant's function is open to this player.
        setPlayer({.vip = 3, .functions = {{9, hosts::kFunctionOpen}}});
    }

    sandbox::GameHost& host() { return server.host(); }


    void openAssistant() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_XZS.png");
        player.expectText("小助手");
        player.wait(1.5);
    }
    LittleHelperScene* scene() {
        return dynamic_cast<LittleHelperScene*>(SceneControl::getInstance()->getCurrentScene());
    }
};

TEST_F(Assistant, AClaimShowsItsRewardsAndWhatIsMissingForTheNext) {
    openAssistant();
    player.expectText("当前可领取奖励");
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->steps().size(), 15u);
    EXPECT_EQ(scene()->page()->ringFrame(), 2);
    player.tap("领取");
    player.expectText("阅历＋200");
    player.expectText("还差5活跃度可领取");
    EXPECT_THAT(server.last("get_award_assistant"), HasField("id", 1));
}

TEST_F(Assistant, TooManyTokensRefuseTheClaimOnTheScreen) {
    host().setReply("get_xun_xian_ling_number", R"({ "number": 20 })");
    openAssistant();
    player.tap("领取");
    player.expectText("龙鱼令已满");
    player.wait(0.5);
    EXPECT_EQ(server.count("get_award_assistant"), 0u);
}

TEST_F(Assistant, ARefusedClaimKeepsTheCount) {
    host().setReply("get_award_assistant", R"({ "result": 116 })");
    openAssistant();
    player.tap("领取");
    player.expectText("已经领取");
    player.wait(0.5);
    EXPECT_EQ(scene()->claimed(), 0);
    player.expectText("当前可领取奖励");
}

TEST_F(Assistant, AReopenedScreenHasItsStepsOnceAndOddRepliesCrashNothing) {
    openAssistant();
    player.back();
    player.wait(1);
    openHallIcon("icon_XZS.png");
    player.expectText("小助手");
    player.wait(1.5);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(scene()->steps().size(), 15u);
    host().push("info_assistant", R"({ "complete_number": 12000 })");
    player.wait(0.5);
    host().push("info_assistant", "{}");
    host().push("get_award_assistant", R"({ "result": 6 })");
    host().push("get_award_assistant", R"({ "result": 6 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("小助手"));
}

}  // namespace
