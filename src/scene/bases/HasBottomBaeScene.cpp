/*
 * Adds a bottom bar to the navigation view and fills it from the user model's ingot balance, on
 * building and on each ingot update.
 */
#include "scene/bases/HasBottomBaeScene.h"

#include "engine/graphics/Texture.h"
#include "model/UserinfoModel.h"
#include "widget/util/Amounts.h"

void HasBottomBaeScene::initView() {
    NavigationScene::initView();
    auto* bar = BottomBarLayer::create();
    bar->setAnchorPoint(engine::Vec2(0, 0.5f));
    bar->setPosition(0, 45);
    addChild(bar, 1, kBottomBarTag);
    showIngots();
}

void HasBottomBaeScene::upUserIngot(engine::CCUInt*) { showIngots(); }

void HasBottomBaeScene::showIngots() {
    if (BottomBarLayer* bar = bottomBar()) bar->upIgnotValue(amountText(userModel_->getIngot()));
}
