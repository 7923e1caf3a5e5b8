#pragma once
// 仙盟商店: card souls for alliance contribution, one quality a page turned with two arrows,
// the exchanges left today and the contribution held.

#include <vector>

#include <json/json.h>

#include "activity/alliance/AllianceScreen.h"
#include "activity/alliance/shop/ShopRules.h"
#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "link/RequestsOut.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/CCButton.h"

class XmStoreLayer : public engine::Make<XmStoreLayer, alliance::AllianceLayer>,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    static constexpr float kRowHeight = 102;
    static constexpr int kTitleTag = 300;
    static constexpr int kExchangesTag = 12000;
    static constexpr int kContributionTag = 13000;

    bool init();

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return page_.size(); }

    void setGameData(const Json::Value& cardSouls);
    void getGameData();
    void nextEven(CCButton* arrow);
    void moveEndEven();
    void exchangeEven(CCButton* button);
    void StUnionShopInfo(engine::Dictionary* reply);
    void exchangeResult(engine::Dictionary* reply);

    int page() const { return pageNumber_; }
    bool sliding() const { return sliding_; }

private:
    void addObservers() override;
    void showExchanges();
    /// Whether the reply being handled answers an exchange of this screen.
    bool exchangeAnswered();

    int pageNumber_ = 1;
    bool sliding_ = false;
    RequestsOut<bool> exchangesOut_;  // this screen's exchanges out
    int pages_ = 0;
    int exchanges_ = 1;
    std::vector<shop::storeInfo> goods_;
    std::vector<shop::storeInfo> page_;
    engine::Size window_;
    engine::TableView* table_ = nullptr;  // a child
};

class StoreScene : public engine::Make<StoreScene, alliance::AllianceScene> {
public:
    void initView() override;
    void getTemplateSuccess(TemplateData* tmpl) override;

private:
    XmStoreLayer* layer_ = nullptr;  // a child
};
