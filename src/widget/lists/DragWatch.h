#pragma once
// A drag scrolls; it does not press. A button inside a list moves with the content, so the
// finger that drags the list by it is still on it when it lifts: without a watch, every
// scroll that starts on a button would press it. The watch sees each touch on the list before
// anything in it, takes nothing from them, and tells whether the finger has travelled more
// than a few points; the list's buttons ask `listWasDragged(button)` before acting.
//
//     DragWatch::watch(scroll);                           // once the list is in its parent
//     if (listWasDragged(sender)) return;                 // in the button's handler

#include "engine/controls/ScrollView.h"
#include "engine/graphics/Node.h"

class DragWatch : public engine::Make<DragWatch, engine::Layer> {
public:
    /// Watches `list`: the watch goes beside it, into its parent (null when it has none).
    static DragWatch* watch(engine::ScrollView* list);
    bool init(engine::ScrollView* list);

    /// The touch under way (or the last one on the list) travelled more than `kPressSlop`.
    bool moved() const { return moved_; }
    engine::ScrollView* list() const { return list_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    engine::ScrollView* list_ = nullptr;  // a sibling; the watch ends with it
    engine::Vec2 began_;
    bool moved_ = false;
};

/// True when the touch that ends now dragged a watched list that holds `node`: the touch is
/// the list's, and a button in it must not act.
bool listWasDragged(const engine::Node* node);
