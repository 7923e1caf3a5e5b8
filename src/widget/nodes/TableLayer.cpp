/*
 * Creates an empty row array at init but leaves the table to `initTableView`, which copies the
 * layer's size at that moment. The table is found again by its tag, and a reload before it exists
 * does nothing.
 */
#include "widget/nodes/TableLayer.h"

bool TableLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setData(engine::Array::create());
    return true;
}

engine::TableView* TableLayer::initTableView() {
    auto* table = engine::TableView::create(this, contentSize());
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(0, 0);
    table->setTableDelegate(this);
    table->setFillOrder(engine::FillOrder::TopDown);
    addChild(table, 1, kTableTag);
    return table;
}

void TableLayer::tableReload() {
    if (engine::TableView* table = getTable()) table->reloadData();
}

engine::TableView* TableLayer::getTable() const { return childByTag<engine::TableView>(kTableTag); }
