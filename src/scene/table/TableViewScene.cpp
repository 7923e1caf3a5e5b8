#include "scene/table/TableViewScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "widget/lists/DragWatch.h"

bool TableViewScene::init() {
    // The view (the most derived initView) is built inside the base creation, before the
    // rows and the table below exist.
    if (!HasBottomBaeScene::init()) return false;
    setData(engine::Array::create());
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float height = static_cast<float>(static_cast<int>(visible.height - kBarHeight - kBottomBarHeight));
    auto* table = engine::TableView::create(this, engine::Size(visible.width, height));
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(0, kBottomBarHeight);
    table->setTableDelegate(this);
    table->setFillOrder(engine::FillOrder::TopDown);
    addChild(table, 1, kTableTag);
    DragWatch::watch(table);  // a drag by a row's button scrolls; it does not press
    return true;
}

void TableViewScene::tableReload() {
    if (engine::TableView* table = getTable()) table->reloadData();
}

engine::TableView* TableViewScene::getTable() const { return childByTag<engine::TableView>(kTableTag); }

void TableViewScene::isShowNoInfo(const char* text) {
    engine::Array* rows = getData();
    showNoInfo(!rows || rows->empty(), text);
}
