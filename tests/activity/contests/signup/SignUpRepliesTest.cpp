// The three contests' sign-up answers: what each code shows, and that only a success tells
// the page, under the one name all three post.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using SignUpReplies = ReplyTest;
}  // namespace

TEST_F(SignUpReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"sign_up_server_war", {{"result", 6}}, {"post sign_up_server_war"}},
        {"sign_up_server_war", {{"result", 26}}, {"show 重复报名"}},
        {"sign_up_server_war", {{"result", 27}}, {"show 等级不足"}},
        {"sign_up_server_war", {{"result", 28}}, {"show 非报名阶段"}},
        {"sign_up_server_war", {{"result", 99}}, {}},
        {"sign_up_twin_dragons", {{"result", 6}}, {"show 报名成功", "post sign_up_server_war"}},
        {"sign_up_twin_dragons", {{"result", 26}}, {"show 重复报名"}},
        {"sign_up_twin_dragons", {{"result", 218}}, {"show 不是队长"}},
        {"sign_up_twin_dragons", {{"result", 219}}, {"show 非报名阶段"}},
        {"sign_up_twin_dragons", {{"result", 220}}, {"show 成员不足"}},
        {"sign_up_top_war", {{"result", 6}}, {"show 报名成功", "post sign_up_server_war -"}},
        {"sign_up_top_war", {{"result", 29}}, {"show 报名未开启"}},
        {"sign_up_top_war", {{"result", 30}}, {"show 队伍已报名"}},
        {"sign_up_top_war", {{"result", 31}}, {"show 报名未知错误"}},
        {"sign_up_top_war", {}, {}},  // cut short before its result
    };
    expectResults(100, cases);
}
