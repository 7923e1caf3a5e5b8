// The feeding answers' result codes and what they book: only an ingot feeding's success takes
// its price off the ingots.

#include <gtest/gtest.h>

#include "ReplyFixture.h"
#include "link/PINetwork.h"

using namespace replytest;

namespace {
using PetBeastReplies = ReplyTest;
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
    // The feedings go out in the order of `sent` ('c' a coin feeding, 'i' an ingot feeding of
    // 13 the player confirmed); the replies (result, type) answer them in that order.
    struct Case {
        const char* sent;
        std::vector<std::pair<int, int>> replies;
        int ingots;
    };
    const Case cases[] = {
        {"i", {{6, 1}}, 487},           {"i", {{59, 1}}, 500},
        {"ci", {{6, 0}, {6, 1}}, 487},  // the coin reply leaves the ingot feeding's spend alone
        {"ci", {{6, 0}}, 500},  // the ingot feeding is still out
        {"ci", {{60, 0}, {6, 1}}, 487}, {"ci", {{6, 0}, {59, 1}}, 500},
        {"ic", {{6, 1}, {6, 0}}, 487},  {"ic", {{59, 1}, {6, 0}}, 500},  // a refused ingot feeding, then a coin one
    };
    for (const Case& c : cases) {
        PINetwork::getInstance()->_purgeRelease();
        user()->setIngot(500);
        user()->setWillSpendIngot(0);
        for (const char* k = c.sent; *k; ++k) {
            const std::uint64_t request = sent(100, "feed_pet_animal");
            if (*k == 'i') user()->confirmSpend(-13, request);
        }
        for (auto [result, type] : c.replies)
            mobileRun("feed_pet_animal", reply({{"result", result}, {"type", type}, {"award_exp", 10}}));
        EXPECT_EQ(user()->getIngot(), c.ingots) << c.sent << " " << c.replies.size();
    }
}
