#pragma once
// The bag (背包): the item screen in its bag mode; items move from here to the warehouse.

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
