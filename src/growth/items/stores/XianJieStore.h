#pragma once
// The cross-server store (仙界商店): goods of the cross-server host sold for daoyuan (the
// cross-server currency) or ingots, each with its stock, its unit price and a quantity to
// buy. The daoyuan the player holds stands in the bottom bar beside the ingots.

#include <deque>
#include <optional>

#include "growth/items/stores/StoreRules.h"
#include "scene/table/TableViewScene.h"

class XianJieStore : public engine::Make<XianJieStore, TableViewScene> {
public:
    bool init();
    std::string getTitel() override;
    void initView() override;
    void loadSceneData() override;
    void addAllNotification() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return {720, 214}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    void st_login(engine::Dictionary* reply);
    void daoyuan_shop_item_list(engine::Dictionary* reply);
    void get_player_resource(engine::Dictionary* reply);
    void buy_daoyuan_shop_item(engine::Dictionary* reply);
    void upDaoyuan(int daoyuan);
    std::string getItemIcon(int itemId) const { return stores::goodIcon(itemId); }

    int daoyuan() const { return daoyuan_; }

private:
    /// The goods and the daoyuan, from both hosts.
    void askGoods();
    stores::GoodPrice priceOf(std::int64_t itemId);
    engine::Dictionary* goodOf(std::int64_t itemId) const;

    /// A purchase on its way: the good and the quantity sent.
    struct Purchase {
        std::int64_t itemId;
        int quantity;
    };
    std::deque<Purchase> out_;
    std::optional<Purchase> answering_;  // the purchase the reply being handled answers
    int daoyuan_ = 0;
    int invite_ = 0;
    engine::Sprite* daoyuanIcon_ = nullptr;  // on the bottom bar
    engine::Label* daoyuanText_ = nullptr;  // on the bottom bar
};
