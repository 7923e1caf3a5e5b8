#include "widget/popup/TouchLayer.h"

#include "widget/util/TouchPriorities.h"

bool TouchLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchPriority(touch_priority::kModal);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Every touch is taken, wherever it begins, so nothing behind the layer sees it.
bool TouchLayer::onTouchBegan(engine::Touch&) { return true; }

void TouchLayer::onTouchEnded(engine::Touch& touch) {
    // The end point counts as it is, in screen coordinates, against the layer's box in its
    // parent: the layers that use this are full-screen or placed on a full-screen parent.
    if (delegate_ && boundingBox().contains(touch.location())) delegate_->touchAction(0);
}
