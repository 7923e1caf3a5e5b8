#pragma once
// The warehouse (仓库): the item screen in its warehouse mode; items move from here to the bag.

#include "growth/items/ItemsScene.h"

class WarehouseScene : public engine::Make<WarehouseScene, ItemsScene> {
public:
    bool init();
    std::string getTitel() override;
    /// The right title-bar button: a new bag screen above this one.
    void rightAction(engine::Object* sender) override;
    void setTitel(ItemCell* cell) override;
    using ItemsScene::setTitel;
    void cellActionL(int tag, engine::Object* data) override;
};
