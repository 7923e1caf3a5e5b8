// Journeys through the mysterious merchant (from the function hall) and the cross-server store
// (after the cross-server login), over real sockets to the sandbox hosts.

#include "growth/GrowthScenes.h"
#include "growth/items/stores/MysteriousBusinessmanScene.h"
#include "growth/items/stores/XianJieStore.h"
#include "growth/items/stores/XianJieStoreCell.h"
#include "home/FunctionHallScene.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "widget/button/IconButton.h"

using journey::HasField;

namespace {

/// The hall's merchant icon (tag 5): shown while function 11 is open.
constexpr int kMerchantIcon = 5;
constexpr int kMerchantIconFunction = 11;

std::string bought(int itemId, int storeId, int result = 175) {
    return "{ \"result\": " + std::to_string(result) + ", \"item_id\": " + std::to_string(itemId) +
           ", \"lucky_store_id\": " + std::to_string(storeId) + " }";
}

class Stores : public journey::PhoneJourney {
protected:
    Stores() {
        hosts::PlayerState state;
        state.functions = {{kMerchantIconFunction, hosts::kFunctionOpen}};
        setPlayer(state);
    }

    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }
    static int ingots() { return UserinfoModel::getInstanceModel()->getIngot(); }

    void openMerchant() {
        reachHub();
        player.wait(1);
        player.tap("功能大厅");
        player.wait(1.5);
        auto* hall = screen<FunctionHallScene>();
        ASSERT_NE(hall, nullptr);
        auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(kMerchantIcon));
        ASSERT_NE(icon, nullptr) << "no merchant icon in the hall";
        app.probe().tapAt(icon->getbutn()->worldBoundingBox().center());
        player.expectText("灵符x60");
        player.wait(0.5);
    }

    /// The store as the cross-server hub opens it, once the player is on the cross-server link.
    void openStore() {
        reachCrossServer();
        BasicScene* here = SceneControl::getInstance()->getCurrentScene();
        ASSERT_NE(here, nullptr);
        here->pushSenc(createGrowthScene(GrowthScene::XianJieStore), true);
        player.expectText("灵宝");
        player.expectText("150");
        player.wait(0.5);
    }

    /// A finger on a good's plus or minus button, whose sign is in its picture.
    void tapQuantity(const std::string& good, int tag, int times = 1) {
        auto* store = screen<XianJieStore>();
        ASSERT_NE(store, nullptr);
        for (int i = 0; i < times; ++i) {
            engine::Node* button = nullptr;
            store->getTable()->walk([&](engine::Node& n) {
                auto* cell = dynamic_cast<XianJieStoreCell*>(&n);
                if (cell && cell->getwupinNameText()->string() == good) button = cell->getChildByTag(tag);
                return button == nullptr;
            });
            ASSERT_NE(button, nullptr) << good;
            app.probe().tapAt(button->worldBoundingBox().center());
            player.wait(0.2);
        }
    }
};

TEST_F(Stores, TheMerchantSellsForCoinsAtOnceAndForIngotsWhenConfirmed) {
    server.host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    openMerchant();
    EXPECT_EQ(server.count("lucky_store_online"), 1u);
    player.expectText("已购买");
    player.expectText("物品每小时刷新一次: 01:02:05");
    player.wait(1);
    player.expectText("物品每小时刷新一次: 01:02:04");

    // Coins: sent at once.
    player.tapInRow("灵符x60", "购买");
    player.expectText("获得 灵符x60");
    EXPECT_THAT(server.last("buy_lucky_store_item"), HasField("item_id", 301));
    EXPECT_THAT(server.last("buy_lucky_store_item"), HasField("lucky_store_id", 0));
    player.wait(1.6);

    // Ingots: cancelled, nothing goes out; confirmed, the server's ingots show.
    player.tapInRow("聚灵石x5", "购买");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("buy_lucky_store_item"), 1u);
    server.host().setReply("buy_lucky_store_item", bought(303, 11));
    player.tapInRow("聚灵石x5", "购买");
    player.tap("继续");
    player.expectText("获得 聚灵石x5");
    EXPECT_THAT(server.last("buy_lucky_store_item"), HasField("lucky_store_id", 11));
    player.expectText("1260");
    EXPECT_EQ(ingots(), 1260);
    player.wait(1.6);

    // Already bought elsewhere: the offer stays on sale.
    server.host().setReply("buy_lucky_store_item", bought(302, 12, 178));
    player.tapInRow("还魂丹", "购买");
    player.expectText("物品已经购买过一次");
    player.tapInRow("还魂丹", "购买");
}

TEST_F(Stores, EachMerchantAnswerMarksTheOfferItNames) {
    openMerchant();
    server.host().setSilent("buy_lucky_store_item");
    player.tapInRow("灵符x60", "购买");
    player.tapInRow("还魂丹", "购买");
    waitFor([&] { return server.count("buy_lucky_store_item") == 2; });
    // The answers come in the other order; each marks its own offer.
    server.host().push("buy_lucky_store_item", bought(302, 12));
    player.expectText("获得 还魂丹");
    player.tapInRow("灵符x60", "购买");  // still on sale
    server.host().push("buy_lucky_store_item", bought(301, 0));
    player.expectText("获得 灵符x60");
    // An answer that names no offer on show marks nothing.
    server.host().push("buy_lucky_store_item", bought(999, 0));
    player.wait(1);
    EXPECT_NE(screen<MysteriousBusinessmanScene>(), nullptr);
}

TEST_F(Stores, TheMerchantsOffersAreRenewedWhenTheHourIsOver) {
    server.host().setReply("get_lucky_store_item_list", R"({ "refresh_seconds": 3,
        "item_list": [ { "item_id": 301, "lucky_store_id": 0, "buy_flag": 174 } ] })");
    openMerchant();
    const std::size_t asked = server.count("get_lucky_store_item_list");
    server.host().setReply("get_lucky_store_item_list", R"({ "refresh_seconds": 3600,
        "item_list": [ { "item_id": 305, "lucky_store_id": 0, "buy_flag": 174 }, { "item_id": 999, "lucky_store_id": 77, "buy_flag": 174 } ] })");
    player.wait(4);
    player.expectText("灵石");
    EXPECT_EQ(server.count("get_lucky_store_item_list"), asked + 1);
    player.expectText("物品每小时刷新一次: 00:5");
    // An offer no template prices shows by its id and is not sold.
    player.expectText("999");
    EXPECT_FALSE(app.probe().findInRow("999", "购买").has_value());
    // The server's own refresh replaces the offers too.
    server.host().push("notify_auto_refresh_lucky_store", R"({ "refresh_seconds": 60,
        "item_list": [ { "item_id": 304, "lucky_store_id": 0, "buy_flag": 174 } ] })");
    player.expectText("玉简");
    player.back();
    waitFor([&] { return server.count("close_lucky_store_panel") == 1; });
}

TEST_F(Stores, TheCrossServerStoreSellsWithinStockAndDaoyuan) {
    openStore();
    EXPECT_THAT(server.last("get_player_resource"), HasField("resource_type", 1));
    EXPECT_EQ(cross.count("daoyuan_shop_item_list"), 1u);

    // Plus stops at the stock of 3.
    tapQuantity("灵宝", XianJieStoreCell::kPlus, 4);
    player.expectText("剩余数量:3");
    EXPECT_TRUE(app.probe().findInRow("灵宝", "3").has_value());

    // 3 × 50 daoyuan with 120 held is refused unsent.
    server.host().push("get_player_resource", R"({ "resource_type": 1, "resource_value": 120 })");
    player.expectText("120");
    player.tapInRow("灵宝", "购买");
    player.expectText("道缘不足");
    EXPECT_EQ(cross.count("buy_daoyuan_shop_item"), 0u);
    player.wait(1.6);

    // With 150 it is sent, and the bar shows what is left.
    server.host().push("get_player_resource", R"({ "resource_type": 1, "resource_value": 150 })");
    player.expectText("150");
    player.tapInRow("灵宝", "购买");
    player.expectText("购买成功");
    EXPECT_THAT(cross.last("buy_daoyuan_shop_item"), HasField("item_id", 2));
    EXPECT_THAT(cross.last("buy_daoyuan_shop_item"), HasField("item_num", 3));
    player.expectText("剩余数量:0");
    waitFor([&] { return screen<XianJieStore>()->daoyuan() == 0; });
    player.wait(1.6);

    // Ingots: 2 × 20 asks for 40; cancelled nothing goes out, a full bag keeps quantity and stock.
    tapQuantity("仙果", XianJieStoreCell::kPlus, 2);
    player.tapInRow("仙果", "购买");
    player.expectText("您将花费40个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(cross.count("buy_daoyuan_shop_item"), 1u);
    cross.host().setReply("buy_daoyuan_shop_item", R"({ "result": 68, "lave_goods_num": 0 })");
    player.tapInRow("仙果", "购买");
    player.tap("继续");
    player.expectText("背包满");
    EXPECT_THAT(cross.last("buy_daoyuan_shop_item"), HasField("item_num", 2));
    player.wait(0.5);
    player.expectText("剩余数量:10");
    EXPECT_EQ(ingots(), 1280) << "a refused purchase costs nothing";
    EXPECT_TRUE(app.probe().findInRow("仙果", "2").has_value());
}

TEST_F(Stores, TheInvitedGoodAndAnEmptyOneCannotBeBought) {
    openStore();
    tapQuantity("求仕之书", XianJieStoreCell::kPlus);
    player.tapInRow("求仕之书", "购买");  // greyed: only an invited player buys it
    tapQuantity("灵珠", XianJieStoreCell::kPlus);
    player.tapInRow("灵珠", "购买");  // no stock
    player.wait(0.5);
    EXPECT_EQ(cross.count("buy_daoyuan_shop_item"), 0u);
    cross.host().push("daoyuan_shop_item_list",
                      R"({ "is_invite_zq": 1, "item_list": [ { "item_id": 10, "item_num": 1 } ] })");
    player.wait(0.5);
    tapQuantity("求仕之书", XianJieStoreCell::kPlus);
    server.host().push("get_player_resource", R"({ "resource_type": 1, "resource_value": 300 })");
    player.expectText("300");
    player.tapInRow("求仕之书", "购买");
    waitFor([&] { return cross.count("buy_daoyuan_shop_item") == 1; });
}

}  // namespace
