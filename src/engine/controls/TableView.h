#pragma once
// A table view: a scroll view whose rows (cells) come from a data source and are reused as
// they scroll out of sight.

#include <vector>

#include "engine/controls/ScrollView.h"

namespace engine {

class TableView;

class TableViewCell : public Make<TableViewCell, Node> {
public:
    bool init() { return true; }
    /// The row this cell shows, or -1 while it waits for reuse.
    long index() const { return index_; }
    void setIndex(long i) { index_ = i; }
    /// Drops what the cell showed before reuse (the base does nothing).
    virtual void reset() {}

private:
    long index_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual std::size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, std::size_t index) = 0;
    /// A cell for the row: `table->dequeueCell()` or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, std::size_t index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
};

/// In which order vertical rows are laid out.
enum class FillOrder { TopDown, BottomUp };

class TableView : public Make<TableView, ScrollView> {
public:
    using ScrollView::init;
    bool init(TableViewDataSource* source, Size viewSize);

    void setTableDelegate(TableViewDelegate* d) {
        tableDelegate_ = d;
        setDelegate(d);
    }
    void setFillOrder(FillOrder o);

    /// Asks the data source again for everything and shows the first rows.
    void reloadData();
    /// A cell that scrolled out of sight, ready for reuse, or null.
    TableViewCell* dequeueCell();
    /// The visible cell of a row, or null.
    TableViewCell* cellAtIndex(std::size_t index) const;
    /// Cells in use, in row order.
    std::vector<TableViewCell*> visibleCells() const;
    std::size_t reusableCount() const { return reusable_.size(); }
    /// The row under a point in container coordinates, or -1.
    long indexAtOffset(Vec2 containerPoint) const;
    /// A row's origin in the container.
    Vec2 offsetForIndex(std::size_t index) const;

    void onTouchEnded(Touch& touch) override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

protected:
    void didScroll() override;

private:
    void computePositions();
    void placeCell(TableViewCell* cell, std::size_t index);
    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    std::vector<float> starts_;  // row starts along the scroll axis, from the container origin
    std::vector<Ref<TableViewCell>> used_;
    std::vector<Ref<TableViewCell>> reusable_;
    TableViewCell* touched_ = nullptr;
    bool reloading_ = false;
};

}  // namespace engine
