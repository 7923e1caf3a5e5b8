/*
 * Shows a long list with few cells: only rows that overlap the window have one, and cells that
 * leave it wait in a pool for the data source to take again. reloadData empties the table,
 * measures the rows into starts_ and moves to the first row. After that didScroll does the work on
 * each move, turning the offset into a range of rows, recycling the cells outside it and asking
 * the source for the missing ones. Touches are mapped to a cell through the same row table.
 */
#include "engine/controls/TableView.h"

#include <algorithm>

namespace engine {

bool TableView::init(TableViewDataSource* source, Size viewSize) {
    if (!ScrollView::init(viewSize, nullptr)) return false;
    source_ = source;
    // Direction and source must be in place before reloadData, which measures the rows with both.
    setDirection(ScrollDirection::Vertical);
    reloadData();
    return true;
}

void TableView::setFillOrder(FillOrder o) {
    if (fillOrder_ == o) return;
    fillOrder_ = o;
    reloadData();
}

// Builds running sums of the row sizes, one entry more than there are rows. Heights 40, 60 and 50
// give starts_ of 0, 40, 100, 150, and the last entry is the container's length.
void TableView::computePositions() {
    starts_.assign(1, 0.0f);
    std::size_t n = source_ ? source_->numberOfCellsInTableView(this) : 0;
    bool vertical = direction_ != ScrollDirection::Horizontal;
    for (std::size_t i = 0; i < n; ++i) {
        Size s = source_->tableCellSizeForIndex(this, i);
        // Negative sizes count as 0, which keeps starts_ in ascending order for the binary search
        // in indexAtOffset.
        starts_.push_back(starts_.back() + std::max(0.0f, vertical ? s.height : s.width));
    }
    float total = starts_.back();
    float across = vertical ? viewSize_.width : viewSize_.height;
    if (n > 0) {
        Size s0 = source_->tableCellSizeForIndex(this, 0);
        across = std::max(across, vertical ? s0.width : s0.height);
    }
    container_->setContentSize(vertical ? Size(across, total) : Size(total, across));
}

Vec2 TableView::offsetForIndex(std::size_t index) const {
    if (index + 1 >= starts_.size()) return {};
    bool vertical = direction_ != ScrollDirection::Horizontal;
    if (!vertical) return {starts_[index], 0};
    // The y axis points up, so the first row from the top has the highest origin. With starts_ of
    // 0, 40, 100, 150, row 0 sits at 150 - 40 = 110 and row 2 at 0.
    if (fillOrder_ == FillOrder::TopDown) return {0, starts_.back() - starts_[index + 1]};
    return {0, starts_[index]};
}

long TableView::indexAtOffset(Vec2 p) const {
    if (starts_.size() < 2) return -1;
    bool vertical = direction_ != ScrollDirection::Horizontal;
    float along = vertical ? p.y : p.x;
    if (vertical && fillOrder_ == FillOrder::TopDown) along = starts_.back() - along;
    if (along < 0 || along > starts_.back()) return -1;
    // Finds the first start beyond the point; the row before it holds the point. With starts_ of
    // 0, 40, 100, 150, a distance of 30 stops at 40 and gives row 0. A distance of exactly 150
    // runs off the end, and the min below brings it back to row 2.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), along);
    long i = static_cast<long>(it - starts_.begin()) - 1;
    return std::min<long>(i, static_cast<long>(starts_.size()) - 2);
}

void TableView::reloadData() {
    if (!container_) return;
    for (auto& c : used_) {
        c->removeFromParent(false);
        c->reset();
        c->setIndex(-1);
        reusable_.push_back(c);
    }
    used_.clear();
    touched_ = nullptr;
    computePositions();
    // Show the first rows: the top for a list filled from the top.
    Vec2 start = minOffset();
    if (direction_ == ScrollDirection::Horizontal) start = Vec2(0, 0);
    else if (fillOrder_ == FillOrder::BottomUp) start = Vec2(0, 0);
    else start = Vec2(0, minOffset().y);
    // While this is set didScroll returns at once, so the cells are filled by the call after it is
    // cleared, with the container already in place.
    reloading_ = true;
    container_->stopActionByTag(0x5c01);
    container_->setPosition(start);
    reloading_ = false;
    didScroll();
}

TableViewCell* TableView::dequeueCell() {
    if (reusable_.empty()) return nullptr;
    Ref<TableViewCell> c = reusable_.back();
    reusable_.pop_back();
    // The caller gets it as a new object would come: held by the release pool.
    c->retain();
    c->autorelease();
    return c.get();
}

TableViewCell* TableView::cellAtIndex(std::size_t index) const {
    for (auto& c : used_)
        if (c->index() == static_cast<long>(index)) return c.get();
    return nullptr;
}

std::vector<TableViewCell*> TableView::visibleCells() const {
    std::vector<TableViewCell*> out;
    for (auto& c : used_) out.push_back(c.get());
    // used_ is in the order cells were added, and rows that scroll in at the low end are appended
    // last, hence the sort.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->index() < b->index(); });
    return out;
}

void TableView::placeCell(TableViewCell* cell, std::size_t index) {
    cell->setIndex(static_cast<long>(index));
    cell->setAnchorPoint(Vec2(0, 0));
    cell->setPosition(offsetForIndex(index));
    if (cell->parent() != container_.get()) {
        cell->removeFromParent(false);
        container_->addChild(cell);
    }
}

void TableView::didScroll() {
    if (reloading_ || !container_) return;
    std::size_t n = starts_.size() - 1;
    // The visible span along the scroll axis, in container coordinates.
    bool vertical = direction_ != ScrollDirection::Horizontal;
    Vec2 o = contentOffset();
    // The container moves opposite to the window: at offset -50 a view 100 high shows container
    // heights 50 to 150.
    float lo = vertical ? -o.y : -o.x;
    float hi = lo + (vertical ? viewSize_.height : viewSize_.width);
    long first = -1, last = -2;
    if (n > 0) {
        if (vertical && fillOrder_ == FillOrder::TopDown) {
            // Rows count from the container's top.
            long a = indexAtOffset(Vec2(0, std::min(hi, starts_.back())));
            long b = indexAtOffset(Vec2(0, std::max(lo, 0.0f)));
            first = a < 0 ? 0 : a;
            last = b < 0 ? static_cast<long>(n) - 1 : b;
        } else {
            long a = indexAtOffset(vertical ? Vec2(0, std::max(lo, 0.0f)) : Vec2(std::max(lo, 0.0f), 0));
            long b =
                indexAtOffset(vertical ? Vec2(0, std::min(hi, starts_.back())) : Vec2(std::min(hi, starts_.back()), 0));
            first = a < 0 ? 0 : a;
            last = b < 0 ? static_cast<long>(n) - 1 : b;
        }
        // An empty range makes the loop below recycle all cells in use and the fill loop do
        // nothing. The starting values -1 and -2 do the same for a table without rows.
        if (hi <= 0 || lo >= starts_.back()) last = first - 1;  // nothing in sight
    }
    // Cells that left the span go to the reuse pool.
    for (auto it = used_.begin(); it != used_.end();) {
        long i = (*it)->index();
        if (i < first || i > last || i >= static_cast<long>(n)) {
            // This reference keeps the cell alive between leaving used_ and its parent and
            // entering the pool.
            Ref<TableViewCell> c = *it;
            it = used_.erase(it);
            // touched_ is a plain pointer, so it must not go on naming a cell that may soon show
            // another row.
            if (touched_ == c.get()) touched_ = nullptr;
            c->removeFromParent(false);
            c->reset();
            c->setIndex(-1);
            reusable_.push_back(c);
        } else {
            ++it;
        }
    }
    for (long i = first; i <= last && source_; ++i) {
        if (cellAtIndex(static_cast<std::size_t>(i))) continue;
        TableViewCell* cell = source_->tableCellAtIndex(this, static_cast<std::size_t>(i));
        // A row the source gives no cell for stays blank and is asked for again on the next
        // scroll.
        if (!cell) continue;
        placeCell(cell, static_cast<std::size_t>(i));
        used_.emplace_back(cell);
    }
    // The base tells the delegate, so it runs last, when the cells already match the new offset.
    ScrollView::didScroll();
}

bool TableView::onTouchBegan(Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    touched_ = nullptr;
    long i = indexAtOffset(container_->convertToNodeSpace(touch.location()));
    if (i >= 0) touched_ = cellAtIndex(static_cast<std::size_t>(i));
    if (touched_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touched_);
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // Once the touch counts as a drag it can no longer select a row, so the highlight goes and the
    // cell is forgotten.
    if (touched_ && isTouchMoved()) {
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touched_);
        touched_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch& touch) {
    // The base call and the delegate may both cause scrolling or a reload, so the cell is held
    // here. The parent is checked after the unhighlight call, and a cell that has left the
    // container by then is not reported as touched.
    Ref<TableViewCell> cell(touched_);
    touched_ = nullptr;
    bool tap = !isTouchMoved();
    ScrollView::onTouchEnded(touch);
    if (!cell || !tap || !tableDelegate_) return;
    tableDelegate_->tableCellUnhighlight(this, cell.get());
    if (cell->parent() == container_.get()) tableDelegate_->tableCellTouched(this, cell.get());
}

void TableView::onTouchCancelled(Touch& touch) {
    // This comes before the base call, whose clamping can recycle the cell and clear touched_.
    if (touched_ && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, touched_);
    touched_ = nullptr;
    ScrollView::onTouchCancelled(touch);
}

}  // namespace engine
