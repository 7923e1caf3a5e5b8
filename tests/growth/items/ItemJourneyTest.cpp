// Journeys through the bag and the warehouse: from the home hub, by taps, over real sockets to
// the sandbox game host, which the tests turn into the server's state of each moment.

#include "engine/controls/TableView.h"
#include "engine/runtime/Probe.h"
#include "growth/items/ItemCell.h"
#include "growth/items/ItemsScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

/// One item grid of a list reply.
std::string grid(int playerItemId, int itemId, int gridId, int number) {
    return R"({ "item.pack_item_info": { "player_item_id": )" + std::to_string(playerItemId) + R"(, "item_id": )" +
           std::to_string(itemId) + R"(, "grid_id": )" + std::to_string(gridId) + R"(, "number": )" +
           std::to_string(number) + " } }";
}

std::string list(int unlocked, const std::string& grids, int nextGridIngots = 50) {
    return R"({ "result": 14, "unlock_grid_number": )" + std::to_string(unlocked) + R"(, "new_grid_ingot": )" +
           std::to_string(nextGridIngots) + R"(, "infos": [ )" + grids + " ] }";
}

/// A success that names the item whose grid changed.
std::string named(const char* listField, int playerItemId) {
    return R"({ "result": 14, ")" + std::string(listField) + R"(": [ { "player_item_id": )" +
           std::to_string(playerItemId) + " } ] }";
}

class Items : public journey::PhoneJourney {
protected:
    Items() {
        // A player whose warehouse is open to him, with a bag of three rows.
        host().setReply("get_player_info", R"({ "nickname": "青云子", "level": 88, "ingot": 1280, "coins": 356000,
                                                "power": 96, "vip_level": 3, "main_role_id": 3,
                                                "player_function_lock": 180 })");
        host().setReply("get_player_pack_item_list",
                        list(30, grid(1001, 301, 1, 3) + "," + grid(1002, 302, 2, 1) + "," + grid(1003, 303, 3, 12)));
        counts(3, 30, 1, 20);
    }

    sandbox::GameHost& host() { return server.host(); }

    /// What the server's grid report says from now on.
    void counts(int bagUsed, int bagUnlocked, int warehouseUsed, int warehouseUnlocked) {
        host().setReply("get_player_grid_info",
                        "{ \"unlock_pack_grid_number\": " + std::to_string(bagUnlocked) +
                            ", \"cur_pack_grid_item_number\": " + std::to_string(bagUsed) +
                            ", \"unlock_warehouse_grid_number\": " + std::to_string(warehouseUnlocked) +
                            ", \"cur_warehouse_grid_item_number\": " + std::to_string(warehouseUsed) + " }");
    }

    void openBag() {
        reachHub();
        player.wait(1);  // the hub's own templates have come
        player.tap("背包");
        player.expectText("灵符(3)");
        player.expectText("背包3/30");
        player.wait(1);  // the grid report that follows the list has come back
    }
};

TEST_F(Items, SellingARowRemovesItAndFreesAGrid) {
    host().setReply("player_sell_item", named("updated_grid_list", 1002));
    openBag();
    player.expectText("仓库1/20");
    player.tapInRow("还魂丹(1)", "出售");
    player.expectText("出售成功");
    EXPECT_THAT(server.last("player_sell_item"), HasField("grid_id", 2));
    player.expectText("背包2/30");
    EXPECT_FALSE(player.sees("还魂丹(1)"));
    EXPECT_TRUE(player.sees("灵符(3)"));
    EXPECT_TRUE(player.sees("仓库1/20")) << "a sale from the bag leaves the warehouse's count";
}

TEST_F(Items, AnItemGoesToTheWarehouseAndBack) {
    openBag();
    host().setReply("move_pack_grid_item_to_warehouse", named("changed_grid_list", 1003));
    host().setReply("get_player_warehouse_grids", list(20, grid(2001, 307, 1, 5) + "," + grid(1003, 303, 2, 12)));
    counts(2, 30, 2, 20);
    player.tapInRow("聚灵石(12)", "放仓库");
    player.expectText("放入仓库成功");
    EXPECT_EQ(server.count("move_pack_grid_item_to_warehouse"), 1u);
    EXPECT_THAT(server.last("move_pack_grid_item_to_warehouse"), HasField("from_grid_id", 3));
    EXPECT_THAT(server.last("move_pack_grid_item_to_warehouse"), HasField("to_grid_id", 0));
    player.expectText("背包2/30");
    EXPECT_FALSE(player.sees("聚灵石(12)"));

    // The warehouse opens above the bag and shows the item in it.
    player.tap("仓库");
    player.expectText("仙灵果(5)");
    player.expectText("聚灵石(12)");
    player.expectText("仓库2/20");
    EXPECT_THAT(server.last("get_player_warehouse_grids"), HasField("town_npc_id", 0));

    host().setReply("move_warehouse_grid_item_to_pack", named("changed_grid_list", 1003));
    host().setReply("get_player_pack_item_list",
                    list(30, grid(1001, 301, 1, 3) + "," + grid(1002, 302, 2, 1) + "," + grid(1003, 303, 4, 12)));
    counts(3, 30, 1, 20);
    player.tapInRow("聚灵石(12)", "放背包");
    player.expectText("放入背包成功");
    EXPECT_THAT(server.last("move_warehouse_grid_item_to_pack"), HasField("from_grid_id", 2));
    player.expectText("仓库1/20");
    EXPECT_FALSE(player.sees("聚灵石(12)"));

    // Back on the bag, the rows are the server's again: the item is back.
    const std::size_t asked = server.count("get_player_pack_item_list");
    player.back();
    player.expectText("聚灵石(12)");
    EXPECT_EQ(server.count("get_player_pack_item_list"), asked + 1);
    player.expectText("背包3/30");
}

TEST_F(Items, GridsAreBoughtOnlyWhenConfirmedAndTheIngotsShownAreTheServers) {
    openBag();
    player.expectText("1280");

    // Cancelled: nothing goes out, nothing is spent.
    player.tap("购买格子");
    player.expectText("您将花费50个元宝");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("add_pack_grid"), 0u);
    EXPECT_TRUE(player.sees("1280"));

    // Confirmed: grid 31 is bought and the server reports what is left.
    host().setReply("add_pack_grid", R"([ { "message": "add_pack_grid", "fields": { "result": 14, "begin_grid_id": 31,
                                             "end_grid_id": 31, "next_grid_ingot": 60 } },
                                          { "message": "get_player_ingot", "fields": { "cur_ingot": 1230 } } ])");
    player.tap("购买格子");
    player.tap("继续");
    player.expectText("购买成功");
    EXPECT_THAT(server.last("add_pack_grid"), HasField("grid_id", 31));
    player.expectText("1230");
    player.expectText("背包3/31");

    // The next purchase asks for the next grid at its own price; the server refuses it.
    host().setReply("add_pack_grid", R"([ { "message": "add_pack_grid", "fields": { "result": 16 } },
                                          { "message": "get_player_ingot", "fields": { "cur_ingot": 1230 } } ])");
    player.wait(2);
    player.tap("购买格子");
    player.expectText("您将花费60个元宝");
    player.tap("继续");
    player.expectText("元宝不足");
    EXPECT_THAT(server.last("add_pack_grid"), HasField("grid_id", 32));
    EXPECT_TRUE(player.sees("1230"));

    // A free sale afterwards spends nothing.
    host().setReply("player_sell_item", named("updated_grid_list", 1001));
    player.tapInRow("灵符(3)", "出售");
    player.expectText("背包2/31");
    player.wait(2);
    EXPECT_TRUE(player.sees("1230"));
    EXPECT_FALSE(player.sees("1180"));
}

TEST_F(Items, ARefusedSaleAndAFullWarehouseShowTheirTexts) {
    counts(3, 30, 20, 20);
    host().setReply("player_sell_item", R"({ "result": 22 })");
    openBag();
    player.expectText("仓库20/20");
    player.tapInRow("灵符(3)", "出售");
    player.expectText("物品出售锁定");
    EXPECT_TRUE(player.sees("灵符(3)"));
    EXPECT_TRUE(player.sees("背包3/30"));

    player.wait(2);
    player.tapInRow("灵符(3)", "放仓库");
    player.expectText("仓库格子满了");
    EXPECT_EQ(server.count("move_pack_grid_item_to_warehouse"), 0u) << "refused on the screen";
}

TEST_F(Items, OddRepliesLeaveTheRowsTheServersOwn) {
    host().setReply("player_sell_item", named("updated_grid_list", 1001));
    openBag();
    player.tapInRow("灵符(3)", "出售");
    player.expectText("背包2/30");

    // The same answer again names no row left: the screen asks for the list, and counts once.
    const std::size_t asked = server.count("get_player_pack_item_list");
    host().setReply("get_player_pack_item_list", list(30, grid(1002, 302, 2, 1) + "," + grid(1003, 303, 3, 12)));
    counts(2, 30, 1, 20);
    host().push("player_sell_item", named("updated_grid_list", 1001));
    player.wait(1);
    EXPECT_EQ(server.count("get_player_pack_item_list"), asked + 1);
    player.expectText("背包2/30");

    // A reply cut short before its result changes nothing; one without its list asks again.
    host().push("player_sell_item", "{}");
    host().push("move_pack_grid_item_to_warehouse", R"({ "result": 14 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("还魂丹(1)"));
    EXPECT_TRUE(player.sees("聚灵石(12)"));

    // A late bag list does not fill the warehouse.
    host().setReply("get_player_warehouse_grids", list(20, grid(2001, 307, 1, 5) + "," + grid(2002, 308, 2, 1)));
    counts(2, 30, 2, 20);
    player.tap("仓库");
    player.expectText("仙灵果(5)");
    player.expectText("仓库2/20");
    player.wait(1);

    // A sale from the warehouse frees a warehouse grid and leaves the bag's count.
    host().setReply("player_sell_item", named("updated_grid_list", 2002));
    player.tapInRow("乾坤袋(1)", "出售");
    player.expectText("仓库1/20");
    EXPECT_FALSE(player.sees("乾坤袋(1)"));
    EXPECT_THAT(server.last("player_sell_item"), HasField("grid_id", 2));
    EXPECT_TRUE(player.sees("背包2/30"));
    host().push("get_player_pack_item_list", list(30, grid(1009, 309, 9, 7)));
    player.wait(1);
    EXPECT_FALSE(player.sees("洗髓丹(7)"));
    EXPECT_TRUE(player.sees("仙灵果(5)"));

    // An empty warehouse that can still grow shows only its buy row; a full-size one, its text.
    host().push("get_player_warehouse_grids", list(20, ""));
    player.wait(1);
    EXPECT_TRUE(player.sees("未开启"));
    EXPECT_FALSE(player.sees("您的仓库没有物品"));
    host().push("get_player_warehouse_grids", list(54, ""));
    player.expectText("您的仓库没有物品");
    EXPECT_FALSE(player.sees("未开启"));

    // An item the item template does not name shows its id.
    host().push("get_player_warehouse_grids", list(54, grid(2005, 9999, 3, 2)));
    player.expectText("9999(2)");
}

TEST_F(Items, WithoutThePriceTemplateTheServersPriceIsAsked) {
    reachHub();
    player.wait(1);
    host().setReply("get_player_pack_item_list", list(30, grid(1001, 301, 1, 3), 70));
    account.service().scriptAnswer("/v1/game/cdn_template", 200, R"({"ret": 1, "msg": "模板不存在"})");
    player.tap("背包");
    player.expectText("灵符(3)");
    player.wait(1);
    player.tap("购买格子");
    player.expectText("您将花费70个元宝");
    player.tap("取消");
    EXPECT_EQ(server.count("add_pack_grid"), 0u);
}

TEST_F(Items, ARefusedPurchaseSpendsNothingWhateverFreeRepliesFollow) {
    openBag();
    player.expectText("1280");
    // Refused, and the server says nothing of the ingots.
    host().setReply("add_pack_grid", R"({ "result": 16 })");
    player.tap("购买格子");
    player.tap("继续");
    player.expectText("元宝不足");
    // Free actions' successes that book a spend of their own, and a free sale.
    host().push("refresh_herbs_seed", R"({ "result": 6 })");
    host().push("join_seal_satan", R"({ "result": 161 })");
    host().setReply("player_sell_item", named("updated_grid_list", 1002));
    player.tapInRow("还魂丹(1)", "出售");
    player.expectText("背包2/30");
    player.wait(1);
    EXPECT_TRUE(player.sees("1280")) << "the server's ingots: the refused purchase cost nothing";

    // A confirmed purchase that succeeds is the only one that costs, once.
    host().setReply("add_pack_grid", R"({ "result": 14, "begin_grid_id": 31, "end_grid_id": 31 })");
    player.wait(2);
    player.tap("购买格子");
    player.tap("继续");
    player.expectText("背包2/31");
    player.expectText("1230");
    host().push("join_seal_satan", R"({ "result": 161 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("1230"));
}

TEST_F(Items, ARowsButtonSendsOnceUntilItsRequestIsAnswered) {
    openBag();
    host().setSilent("player_sell_item");
    player.tapInRow("还魂丹(1)", "出售");
    player.wait(1);
    player.tapInRow("还魂丹(1)", "出售");
    player.wait(1);
    EXPECT_EQ(server.count("player_sell_item"), 1u) << "the second tap while the sale is out";
    // The other rows' buttons stay on.
    player.tapInRow("灵符(3)", "出售");
    player.wait(1);
    EXPECT_EQ(server.count("player_sell_item"), 2u);

    // A refusal brings the button back.
    host().push("player_sell_item", R"({ "result": 22 })");
    player.expectText("物品出售锁定");
    player.tapInRow("还魂丹(1)", "出售");
    player.wait(1);
    EXPECT_EQ(server.count("player_sell_item"), 3u);

    // Unanswered, it comes back after 30 s.
    player.wait(31);
    player.tapInRow("聚灵石(12)", "出售");
    player.tapInRow("还魂丹(1)", "出售");
    player.wait(1);
    EXPECT_EQ(server.count("player_sell_item"), 5u);
}

TEST_F(Items, DraggingTheListByARowsButtonSellsNothing) {
    // A bag longer than the screen, so that the list scrolls.
    std::string grids = grid(1001, 301, 1, 3);
    for (int i = 2; i <= 14; ++i) grids += "," + grid(1000 + i, 302, i, i);
    host().setReply("get_player_pack_item_list", list(30, grids));
    openBag();
    auto* bag = dynamic_cast<ItemsScene*>(SceneControl::getInstance()->getCurrentScene());
    ASSERT_NE(bag, nullptr);
    engine::TableView* table = bag->getTable();
    ASSERT_NE(table, nullptr);
    auto* cell = dynamic_cast<ItemCell*>(table->cellAtIndex(1));
    ASSERT_NE(cell, nullptr);
    // Down from the top the row stays under the finger while the list follows it; up, the
    // list scrolls on.
    for (auto direction : {engine::Probe::Direction::Down, engine::Probe::Direction::Up}) {
        app.probe().swipe(direction, cell->getbtn_118()->worldBoundingBox().center());
        player.wait(1);
        EXPECT_EQ(server.count("player_sell_item"), 0u);
    }
    EXPECT_FALSE(player.sees("灵符(3)")) << "the list scrolled";
    player.tapInRow("还魂丹(9)", "出售");
    player.wait(1);
    EXPECT_EQ(server.count("player_sell_item"), 1u) << "a tap after the drag still sells";
}

}  // namespace
