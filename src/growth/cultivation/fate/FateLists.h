#pragma once
// The two fate lists: the last hunt's result under the hunting controls, and the fates the
// player holds in the fate bag. Each row shows a fate's name in its quality's colour and what
// it adds; neither list takes a touch.

#include <vector>

#include "growth/cultivation/fate/FateRules.h"
#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/TableLayer.h"

/// A row of either list: the name, and beside it the count or level with what the fate adds.
class FateCell : public engine::Make<FateCell, CCTableCellBasic> {
public:
    static constexpr int kNameTag = 100;
    static constexpr int kHuntDetailTag = 101;
    static constexpr int kBagDetailTag = 102;

    bool init(int detailTag, float detailGap);
    /// Shows the row; an empty detail hides the detail label.
    void show(const std::string& name, engine::Color3 colour, const std::string& detail);

private:
    engine::Label* name_ = nullptr;    // child
    engine::Label* detail_ = nullptr;  // child
    float detailGap_ = 0;
};

/// The last hunt's rows, best quality first and the coins of the sold grey fates last.
class HuntingLifeResultLayer : public engine::Make<HuntingLifeResultLayer, TableLayer> {
public:
    static constexpr float kRowHeight = 88;

    bool init();
    /// Sizes the list (and its shade and top line) and makes its table.
    engine::TableView* initTableView() override;

    virtual const std::vector<fate::Fate>& getresultlist() const { return rows_; }
    virtual void setresultlist(std::vector<fate::Fate> rows) { rows_ = std::move(rows); }
    /// Sorts the rows and shows them.
    void setList(std::vector<fate::Fate> rows);

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    std::vector<fate::Fate> rows_;
};

/// The fates the player holds, in the server's order.
class HuntingLifePackList : public engine::Make<HuntingLifePackList, TableLayer> {
public:
    static constexpr float kRowHeight = 88;

    bool init();
    engine::TableView* initTableView() override;

    virtual const std::vector<fate::Fate>& getresultlist() const { return rows_; }
    virtual void setresultlist(std::vector<fate::Fate> rows) { rows_ = std::move(rows); }
    /// Keeps the rows and shows them.
    void setList(std::vector<fate::Fate> rows);

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    std::vector<fate::Fate> rows_;
};
