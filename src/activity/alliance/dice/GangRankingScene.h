#pragma once
// The alliance dice's ranking (最高单日积分排行): the members by their best single-day score,
// in the server's order, the player's own row in orange.

#include "scene/table/TableViewScene.h"
#include "widget/nodes/CCTableCell.h"

class GangRankingCell : public engine::Make<GangRankingCell, CCTableCellText> {
public:
    bool init();
    engine::Label* getnumber() const { return number_; }
    void setTextColor(engine::Color3 colour);

private:
    engine::Label* number_ = nullptr;  // child
};

class GangRankingScene : public engine::Make<GangRankingScene, TableViewScene> {
public:
    static constexpr engine::Color3 kOwnRow{234, 151, 0};
    static constexpr engine::Color3 kOtherRow{255, 255, 255};

    bool init();
    void addAllNotification() override;
    void loadSceneData() override;

    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

    void faction_roll_cake_info(engine::Dictionary* reply);
};
