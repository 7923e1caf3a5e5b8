// The item and grid actions' result codes: what the player is shown, which notifications go
// out and what the model counts.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {
using ItemReplies = ReplyTest;
}  // namespace

TEST_F(ItemReplies, ResultCodes) {
    user()->setIngot(500);
    user()->upItmeNum(20, 5, 30, 2);
    const ResultCase cases[] = {
        // Item and grid actions succeed with 14; the counts move before the message.
        {"move_pack_grid_item_to_warehouse",
         {{"result", 14}},
         {"post upItemNum *", "show 放入仓库成功", "post deletItem"}},
        {"move_warehouse_grid_item_to_pack", {{"result", 19}}, {"show 背包满"}},
        {"player_sell_item", {{"result", 23}}, {"show 绑定了灵件不能卖"}},
        // A bought grid counts in the model before the screens hear of it.
        {"add_pack_grid",
         {{"result", 14}},
         {"show 购买成功", "post upItemNum *", "post add_grid_sucess", "post upUserIngot *"}},
        {"add_warehouse_grid",
         {{"result", 14}},
         {"show 购买格子成功", "post upItemNum *", "post add_grid_sucess", "post upUserIngot *"}},
        {"add_pack_grid", {{"result", 16}}, {"show 元宝不足"}},
        {"add_warehouse_grid", {{"result", 20}}, {"show 仓库已满"}},
    };
    expectResults(100, cases, [] { user()->setWillSpendIngot(-50); });
}

TEST_F(ItemReplies, BoughtGridsAreCountedFromTheReply) {
    struct Bought {
        const char* action;
        Fields fields;
        int bag, warehouse;
    };
    const Bought cases[] = {
        {"add_pack_grid", {{"result", 14}, {"begin_grid_id", 31}, {"end_grid_id", 33}}, 33, 20},
        {"add_pack_grid", {{"result", 14}}, 31, 20},  // cut short after its result: one grid
        {"add_pack_grid", {{"result", 14}, {"begin_grid_id", 9}, {"end_grid_id", 2}}, 31, 20},
        {"add_warehouse_grid", {{"result", 14}, {"begin_grid_id", 21}, {"end_grid_id", 21}}, 30, 21},
        {"add_warehouse_grid", {{"result", 20}}, 30, 20},
        {"add_pack_grid", {{"result", 16}}, 30, 20},
    };
    for (const Bought& c : cases) {
        user()->upItmeNum(30, 30, 20, 20);
        mobileRun(c.action, reply(c.fields));
        EXPECT_EQ(user()->getItemGirdsNum()->i32("totalPGrids"), c.bag) << c.action;
        EXPECT_EQ(user()->getItemGirdsNum()->i32("totalWGrids"), c.warehouse) << c.action;
    }
}
