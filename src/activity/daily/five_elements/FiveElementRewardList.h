#pragma once
// The five-element lists: what the draws won, newest on top ("获得 name x n", "积分 + n"),
// and the five-element bag (name and count). Names and colours come from the screen's
// templates; an id they lack shows "未知" in white.

#include <vector>

#include "activity/daily/five_elements/FiveElementRules.h"
#include "records/TemplateData.h"
#include "widget/lists/PackageSceneListLayer.h"
#include "widget/nodes/CCTableCell.h"

class FiveElementCell : public engine::Make<FiveElementCell, CCTableCellBasic> {
public:
    bool init(float width);
    /// "获得" (when `gained`), the name in its colour and the amount, 20 apart.
    void show(bool gained, const five_elements::Named& name, const std::string& amount);

private:
    engine::Label* gained_ = nullptr;  // child
    engine::Label* name_ = nullptr;  // child
    engine::Label* amount_ = nullptr;  // child
};

class FiveElementRewardList : public engine::Make<FiveElementRewardList, PackageSceneListLayer> {
public:
    bool init(engine::Size size) override { return PackageSceneListLayer::init(size); }

    void setTemplates(TemplateData* scraps, TemplateData* equipment);
    /// Puts a draw's winnings on top and shows the top.
    void addDraw(const std::vector<engine::Dictionary*>& scraps, const std::vector<engine::Dictionary*>& equipment);
    const std::vector<five_elements::RewardRow>& rows() const { return rows_; }

    five_elements::Named getNameByScrapId(int id) const;
    five_elements::Named getNameByEquipId(int id) const;

    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

protected:
    FiveElementCell* cellFor(engine::TableView* table);

private:
    engine::Ref<TemplateData> scraps_, equipment_;
    std::vector<five_elements::RewardRow> rows_;
};

/// The bag: one row per piece of five-element equipment with its count.
class FiveElementBagSceneLayer : public engine::Make<FiveElementBagSceneLayer, FiveElementRewardList> {
public:
    void setBag(std::vector<engine::Ref<engine::Dictionary>> rows);
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return bag_.size(); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

private:
    std::vector<engine::Ref<engine::Dictionary>> bag_;
};
