// The deploy actions' result codes: what the player is shown and when the editor is told that
// a drop failed (so that it puts the dragged role back).

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using FormationReplies = ReplyTest;
}  // namespace

TEST_F(FormationReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"up_super_deploy", {{"result", 134}}, {"show 主角色不能下阵", "post super_deploy_faile"}},
        {"up_super_deploy", {{"result", 155}}, {"show 玩家等级不足", "post super_deploy_faile"}},
        {"up_super_deploy", {{"result", 156}}, {"show 玩家角色不存在", "post super_deploy_faile"}},
        {"up_super_deploy", {{"result", 163}}, {"show 上阵人数满", "post super_deploy_faile"}},
        {"up_super_deploy", {{"result", 99}}, {}},
        {"down_super_deploy", {{"result", 134}}, {"show 主角色不能下阵", "post super_deploy_faile"}},
        {"down_super_deploy", {{"result", 156}}, {"show 玩家角色不存在", "post super_deploy_faile"}},
        {"down_super_deploy", {{"result", 155}}, {}},
        {"down_super_deploy", {}, {}},
    };
    expectResults(100, cases);
}
