#pragma once
// A layer holding a table of its own size, for lists embedded in larger screens. It is the
// table's data source and delegate, and the delegate of its cells.

#include "engine/controls/TableView.h"
#include "engine/core/Value.h"
#include "widget/nodes/BasicCCLayer.h"
#include "widget/nodes/CCTableCellBasicDelegate.h"

class TableLayer : public engine::Make<TableLayer, BasicCCLayer>,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public CCTableCellBasicDelegate {
public:
    static constexpr int kTableTag = 6;
    static constexpr engine::Size kCellSize{720, 104};

    bool init();

    virtual engine::Array* getData() const { return data_; }
    virtual void setData(engine::Array* rows) { data_ = rows; }
    /// Makes the table (the layer's content size) once the subclass has sized the layer.
    virtual engine::TableView* initTableView();
    /// Hook for fetching the list's rows; the base fetches nothing.
    virtual void getTableData() {}

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, std::size_t) override { return nullptr; }
    std::size_t numberOfCellsInTableView(engine::TableView*) override { return 0; }
    void cellActionL(int tag, engine::Object* data) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    virtual void scrollViewDidZoom(engine::ScrollView*) {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void tableReload();
    engine::TableView* getTable() const;

private:
    engine::Ref<engine::Array> data_;
};
