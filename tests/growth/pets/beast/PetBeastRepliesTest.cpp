// The feeding answers' result codes and what they book: only an ingot feeding's success takes
// its price off the ingots.

#include <gtest/gtest.h>

#include "ReplyFixture.h"
#include "link/PINetwork.h"

using namespace replytest;

namespace {
using PetBeastReplies = ReplyTest;

/// The player confirmed an ingot feeding of 13.
void confirmIngotFeeding() {
    const messages::Action* feed = actionNamed(100, "feed_pet_animal");
    ASSERT_NE(feed, nullptr);
    UserinfoModel::getInstanceModel()->confirmSpend(-13, requestKey(100, static_cast<unsigned>(feed->actionId)));
}
}  // namespace

TEST_F(PetBeastReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"feed_pet_animal", {{"result", 1}}, {"show 喂养失败"}},
        {"feed_pet_animal", {{"result", 58}}, {"show 经验太多"}},
        {"feed_pet_animal", {{"result", 59}}, {"show 元宝不足"}},
        {"feed_pet_animal", {{"result", 60}}, {"show 铜钱不足"}},
        {"feed_pet_animal", {{"result", 61}}, {"show 等级不足"}},
        {"feed_pet_animal", {{"result", 62}}, {"show VIP等级不足"}},
        {"feed_pet_animal", {{"result", 64}}, {}},
    };
    expectResults(100, cases);
}

TEST_F(PetBeastReplies, OnlyAnIngotFeedingsSuccessBooksItsPrice) {
    struct Case { std::vector<std::pair<int, int>> replies; int ingots; };  // (result, type) in order
    const Case cases[] = {
        {{{6, 1}}, 487},
        {{{6, 0}}, 500},           // a coin feeding answered first books nothing
        {{{59, 1}, {6, 0}}, 500},  // a refused ingot feeding, then a coin one
    };
    for (const Case& c : cases) {
        user()->setIngot(500);
        user()->setWillSpendIngot(0);
        confirmIngotFeeding();
        for (auto [result, type] : c.replies)
            mobileRun("feed_pet_animal", reply({{"result", result}, {"type", type}, {"award_exp", 10}}));
        EXPECT_EQ(user()->getIngot(), c.ingots) << c.replies.size();
    }
}
