// The sweeps' result codes: what the player is shown and which notifications the pages hear.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using MissionReplies = ReplyTest;
}  // namespace

TEST_F(MissionReplies, ResultCodes) {
    user()->setIngot(500);
    const ResultCase cases[] = {
        {"start_practice", {{"result", 6}}, {"post missionResult"}},
        {"start_practice", {{"result", 7}}, {"show 体力不足", "post hyposthenia -"}},
        {"start_practice", {{"result", 8}}, {"show 背包满无法挂机"}},
        {"start_practice", {{"result", 9}}, {"show 没有可以扫荡的副本"}},
        {"start_practice", {{"result", 11}}, {}},
        {"start_practice", {}, {}},  // cut short before its result
        {"quickly", {{"result", 10}}, {"show 元宝不足"}},
        {"quickly", {{"result", 6}}, {}},
        {"practise_notify", {{"notify_type", 12}}, {"post missionResultData"}},
        {"practise_notify", {{"notify_type", 13}}, {}},
        // A reset is paid: its success books the spend.
        {"buy_hero_challenge", {{"result", 6}}, {"post buy_hero_challenge", "post upUserIngot *"}},
        {"buy_hero_challenge", {{"result", 10}}, {"show 元宝不足"}},
        {"buy_hero_challenge", {{"result", 85}}, {"show 购买次数不足"}},
    };
    expectResults(100, cases, [] { user()->setWillSpendIngot(-20); });
}
