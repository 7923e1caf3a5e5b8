#pragma once
// The drop-down list of contestants that hangs under a bet row: one row per contestant
// record, titled with its name, stage and server. A touched row is reported to the delegate
// as (kLayerTag, the row's index, null); the delegate reads the record from the list's data.

#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/TableLayer.h"

class BetTableCell : public engine::Make<BetTableCell, CCTableCellText> {
public:
    static constexpr float kMiddleX = 176;
    bool init();
};

class SMDZBetTable : public engine::Make<SMDZBetTable, TableLayer> {
public:
    /// The layer tag of the list's reports.
    static constexpr int kLayerTag = 1;
    static constexpr engine::Size kSize{352, 342};
    static constexpr engine::Size kCellSize{720, 76};
    static constexpr float kTableY = 5;

    bool init();
    engine::TableView* initTableView() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
};
