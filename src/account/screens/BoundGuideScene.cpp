/*
 * Shows the guide layer on a background scene that acts as its delegate and closes when the guide
 * ends.
 */
#include "account/screens/BoundGuideScene.h"

#include "engine/graphics/Texture.h"

bool BoundGuideScene::init() {
    if (!QAVBgScene::init()) return false;
    auto* guide = BoundGuide::create();
    if (!guide) return false;
    guide->setGuideDelegate(this);
    addChild(guide);
    return true;
}

void BoundGuideScene::showEnd(engine::Node*) { popSence(true); }
