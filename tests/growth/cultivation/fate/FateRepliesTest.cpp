// The automatic hunt's result codes: what the player is shown and when the screen hears of it.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using FateReplies = ReplyTest;
}  // namespace

TEST_F(FateReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"auto_appoint_fate_npc", {{"result", 6}}, {"show 猎命成功", "post auto_appoint_fate_npc"}},
        // A full fate bag still lists the fates the hunt brought.
        {"auto_appoint_fate_npc", {{"result", 198}}, {"show 命格背包已满", "post auto_appoint_fate_npc"}},
        {"auto_appoint_fate_npc", {{"result", 111}}, {"show 铜币不足"}},
    };
    expectResults(100, cases);
}
