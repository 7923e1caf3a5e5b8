// The three contests' bet answers: what each code shows, and that only a success tells the
// page, under the one name all three post.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using BetReplies = ReplyTest;
}  // namespace

TEST_F(BetReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"bet_server_war", {{"result", 6}}, {"show 下注成功", "post bet_server_war"}},
        {"bet_server_war", {{"result", 111}}, {"show 铜钱不足"}},
        {"bet_server_war", {{"result", 216}}, {"show 重复下注"}},
        {"bet_server_war", {{"result", 217}}, {"show 无效赛程"}},
        {"bet_server_war", {{"result", 1}}, {}},
        {"bet_twin_dragons", {{"result", 6}}, {"show 下注成功", "post bet_server_war"}},
        {"bet_twin_dragons", {{"result", 111}}, {"show 铜钱不足"}},
        {"bet_twin_dragons", {{"result", 216}}, {"show 重复下注"}},
        {"bet_twin_dragons", {{"result", 217}}, {"show 无效赛程"}},
        {"bet_new_top_war", {{"result", 6}}, {"show 下注成功", "post bet_server_war"}},
        {"bet_new_top_war", {{"result", 111}}, {"show 铜钱不足"}},
        {"bet_new_top_war", {{"result", 217}}, {"show 无效赛程"}},
        {"bet_new_top_war", {}, {}},  // cut short before its result
    };
    expectResults(100, cases);
}
