#pragma once
// A menu inside a scroll view: it takes touches only inside a clip rectangle, lets them
// through to the scroll view, and fires an item only when the finger has not travelled.

#include "engine/controls/Menu.h"

class QAVMenu : public engine::Make<QAVMenu, engine::Menu> {
public:
    /// A finger that ends this far (or farther) from where it began, after moving, fires nothing.
    static constexpr float kTapDistance = 9;

    /// `clip` in screen coordinates.
    bool init(engine::Rect clip);
    void setClipRect(engine::Rect clip) { clip_ = clip; }
    engine::Rect clipRect() const { return clip_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

private:
    engine::Rect clip_;
    bool moved_ = false;
    engine::Vec2 start_;
};
