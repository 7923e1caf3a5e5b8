/*
 * Lays a shaded background and a separator under the base table and sizes the rows; the row count
 * comes from the result array, so `setList` stores the new array before it reloads.
 */
#include "widget/lists/PackageSceneListLayer.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

bool PackageSceneListLayer::init(engine::Size size) {
    if (!TableLayer::init()) return false;
    resultList_ = engine::Array::create();
    setIgnoreAnchorForPosition(false);
    // Must come before `initTableView`, which reads the content size for the shade, the
    // separator's place above the top edge and the table itself.
    setContentSize(size);
    initTableView();
    return true;
}

engine::TableView* PackageSceneListLayer::initTableView() {
    engine::Size size = contentSize();
    auto* shade = engine::ColorLayer::create(engine::Color4(0, 0, 0, 76), size.width, size.height);
    shade->setAnchorPoint({0, 0});
    addChild(shade);
    auto* line = engine::Sprite::create("line_list.png");
    line->setAnchorPoint({0.5f, 0});
    line->setPosition(size.width / 2, size.height);
    addChild(line);
    return TableLayer::initTableView();
}

engine::Size PackageSceneListLayer::tableCellSizeForIndex(engine::TableView*, std::size_t) {
    return {contentSize().width, kRowHeight};
}

std::size_t PackageSceneListLayer::numberOfCellsInTableView(engine::TableView*) {
    return resultList_ ? resultList_->size() : 0;
}

void PackageSceneListLayer::setList(engine::Array* list) {
    setResultList(list);
    tableReload();
}
