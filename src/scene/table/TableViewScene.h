#pragma once
// A list scene: the top and bottom bars with a vertical table between them, fed from an
// array of row dictionaries. The scene is the table's data source and delegate and the
// delegate of its cells.

#include "engine/controls/TableView.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/CCTableCellBasicDelegate.h"

class TableViewScene : public engine::Make<TableViewScene, HasBottomBaeScene>,
                       public engine::TableViewDataSource,
                       public engine::TableViewDelegate,
                       public CCTableCellBasicDelegate {
public:
    static constexpr int kTableTag = 6;
    static constexpr engine::Size kCellSize{720, 104};

    bool init();

    virtual engine::Array* getData() const { return data_; }
    virtual void setData(engine::Array* rows) { data_ = rows; }
    /// Hook for asking for the rows (sending the requests); the base asks for nothing.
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
    /// The "no data" label with `text` while the rows are empty, hidden otherwise.
    void isShowNoInfo(const char* text);

private:
    engine::Ref<engine::Array> data_;
};
