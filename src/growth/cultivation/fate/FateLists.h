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
    engine::Label* name_ = nullptr;  // child
    engine::Label* detail_ = nullptr;  // child
    float detailGap_ = 0;
};

/// What the two lists share: the fates they show, rows of one height, and no touch.
class FateList : public TableLayer {
public:
    static constexpr float kRowHeight = 88;

    /// An empty list.
    bool init();

    virtual const std::vector<fate::Fate>& getresultlist() const { return rows_; }
    virtual void setresultlist(std::vector<fate::Fate> rows) { rows_ = std::move(rows); }

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return rows_.size(); }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

protected:
    std::vector<fate::Fate> rows_;
};

/// The last hunt's rows, best quality first and the coins of the sold grey fates last.
class HuntingLifeResultLayer : public engine::Make<HuntingLifeResultLayer, FateList> {
public:
    /// Sizes the list (and its shade and top line) and makes its table.
    engine::TableView* initTableView() override;
    /// Sorts the rows and shows them.
    void setList(std::vector<fate::Fate> rows);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
};

/// The fates the player holds, in the server's order.
class HuntingLifePackList : public engine::Make<HuntingLifePackList, FateList> {
public:
    engine::TableView* initTableView() override;
    /// Keeps the rows and shows them.
    void setList(std::vector<fate::Fate> rows);
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
};
