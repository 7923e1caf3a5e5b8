// The gather answers' result codes and what they book: a refused golden gather's price is
// dropped, so the wooden gather after it costs nothing.

#include <gtest/gtest.h>

#include "ReplyFixture.h"
#include "link/PINetwork.h"

using namespace replytest;

namespace {
using SpiritVeinReplies = ReplyTest;
}  // namespace

TEST_F(SpiritVeinReplies, ResultCodes) {
    const ResultCase cases[] = {
        {"gather_nimbus", {{"result", 1}}, {"show 采集失败"}},
        {"gather_nimbus", {{"result", 10}}, {"show 元宝不足"}},
        {"gather_nimbus", {{"result", 193}}, {"show 玩家等级不足"}},
        {"gather_nimbus", {{"result", 194}}, {"show 采集次数不足"}},
        {"gather_nimbus", {{"result", 77}}, {}},
    };
    expectResults(100, cases);
}

TEST_F(SpiritVeinReplies, ARefusedGoldenGathersPriceIsDropped) {
    for (int refusal : {10, 194, 1}) {
        user()->setIngot(500);
        user()->setWillSpendIngot(0);
        user()->confirmSpend(-20, sent(100, "gather_nimbus"));
        mobileRun("gather_nimbus", reply({{"result", refusal}}));
        sent(100, "gather_nimbus");  // the wooden gather after it
        mobileRun("gather_nimbus", reply({{"result", 6}}));
        EXPECT_EQ(user()->getIngot(), 500) << refusal;
    }
}
