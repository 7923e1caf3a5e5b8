/*
 * Tells whether the current or latest touch dragged a list, so that a release on something inside
 * the list can be told from a press. Each watch is a layer beside its list that follows touches
 * without swallowing them, and it is registered while on the stage. listWasDragged looks through
 * that register.
 */
#include "widget/lists/DragWatch.h"

#include <algorithm>
#include <vector>

#include "widget/util/TouchPriorities.h"
#include "widget/util/WidgetRules.h"

namespace {
std::vector<DragWatch*>& watches() {
    static std::vector<DragWatch*> on;  // the watches on the stage
    return on;
}
}  // namespace

DragWatch* DragWatch::watch(engine::ScrollView* list) {
    if (!list || !list->parent()) return nullptr;
    DragWatch* watch = DragWatch::create(list);
    if (watch) list->parent()->addChild(watch);
    return watch;
}

bool DragWatch::init(engine::ScrollView* list) {
    if (!engine::Layer::init() || !list) return false;
    list_ = list;
    // Asked before the list and its buttons; it never takes a touch from them.
    setTouchPriority(touch_priority::kModal);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool DragWatch::onTouchBegan(engine::Touch& touch) {
    // Reset for every new touch, even one outside the list, so an old drag doesn't linger.
    moved_ = false;
    if (!list_ || !list_->isVisibleOnScreen() || !list_->viewRect().contains(touch.location())) return false;
    began_ = touch.location();
    return true;
}

void DragWatch::onTouchMoved(engine::Touch& touch) {
    const engine::Vec2 to = touch.location();
    // Once set, the mark stays for the rest of the touch, even if the finger returns to its start.
    if (pressDistance(to.x - began_.x, to.y - began_.y) > kPressSlop) moved_ = true;
}

void DragWatch::onEnter() {
    engine::Layer::onEnter();
    watches().push_back(this);
}

void DragWatch::onExit() {
    std::erase(watches(), this);
    engine::Layer::onExit();
}

// Climbs from the node through its parents, so a button deep in a cell still finds its list.
bool listWasDragged(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->parent()) {
        for (const DragWatch* w : watches())
            if (w->list() == n && w->moved()) return true;
    }
    return false;
}
