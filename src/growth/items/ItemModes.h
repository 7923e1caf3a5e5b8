#pragma once
// The item screen's two modes. The bag (背包) moves its items to the warehouse, the warehouse
// (仓库) moves its items to the bag; each names its title and its rows' buttons, and its right
// title-bar button opens a new screen of the other store above it.

#include "growth/items/ItemsScene.h"

class BackpackScene : public engine::Make<BackpackScene, ItemsScene> {
public:
    bool init();
    std::string getTitel() override;
    /// The right title-bar button: a new warehouse screen above this one.
    void rightAction(engine::Object* sender) override;
    void setTitel(ItemCell* cell) override;
    using ItemsScene::setTitel;
    void cellActionL(int tag, engine::Object* data) override;
};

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
