/*
 * Turns touches inside a clip rectangle into item taps while the scroll view beneath keeps
 * receiving them. `onTouchBegan` records the start point, `onTouchMoved` marks movement, and
 * `onTouchEnded` decides between tap and scroll.
 */
#include "widget/button/QAVMenu.h"

#include "widget/util/TouchPriorities.h"

bool QAVMenu::init(engine::Rect clip) {
    if (!engine::Menu::init()) return false;
    clip_ = clip;
    setTouchPriority(touch_priority::kScrollMenu);
    setSwallowsTouches(false);  // the scroll view under the menu still gets the touch
    return true;
}

bool QAVMenu::onTouchBegan(engine::Touch& touch) {
    moved_ = false;
    start_ = touch.location();
    if (!clip_.contains(touch.location())) return false;
    return engine::Menu::onTouchBegan(touch);
}

void QAVMenu::onTouchMoved(engine::Touch&) { moved_ = true; }

void QAVMenu::onTouchEnded(engine::Touch& touch) {
    engine::Ref<QAVMenu> keep(this);
    engine::MenuItem* item = selectedItem_;
    if (item) item->unselected();
    // After a move the end point decides: a release 5 points from the start still fires, one 9
    // points away does not.
    if (start_.distance(touch.location()) < kTapDistance) moved_ = false;
    state_ = State::Waiting;
    selectedItem_ = nullptr;
    if (item && !moved_) item->activate();
}

void QAVMenu::onTouchCancelled(engine::Touch& touch) { engine::Menu::onTouchCancelled(touch); }
