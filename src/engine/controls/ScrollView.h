#pragma once
// A scroll view: a window (the view size) onto a larger container that the finger drags.
// Children added to the scroll view go into its container. Drawing is clipped to the window.

#include "engine/graphics/Node.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) {}
};

enum class ScrollDirection { Horizontal, Vertical, Both, None };

class ScrollView : public Make<ScrollView, Layer> {
public:
    ScrollView();
    bool init() { return init(Size(200, 200), nullptr); }
    /// A view of `viewSize` over `container` (a fresh node when null).
    bool init(Size viewSize, Node* container = nullptr);

    void setContainer(Node* container);
    Node* container() const { return container_.get(); }
    void setViewSize(Size s);
    Size viewSize() const { return viewSize_; }
    /// The container's size (what can be scrolled through).
    void setContentSize(Size s) override;
    Size containerSize() const;
    void setDirection(ScrollDirection d) { direction_ = d; }
    ScrollDirection direction() const { return direction_; }
    void setBounceable(bool on) { bounceable_ = on; }
    void setDelegate(ScrollViewDelegate* d) { delegate_ = d; }
    ScrollViewDelegate* delegate() const { return delegate_; }
    void setClippingToBounds(bool on) { clipping_ = on; }

    /// The container's position; kept within `minOffset()`..`maxOffset()` after a drag.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 contentOffset() const;
    Vec2 minOffset() const;
    Vec2 maxOffset() const;
    /// True while a finger drags the content.
    bool isDragging() const { return dragging_; }
    /// True once the current touch has moved far enough to count as a drag, not a tap.
    bool isTouchMoved() const { return touchMoved_; }
    /// The window in world coordinates.
    Rect viewRect() const;

    /// Adds to the container.
    void addChild(Node* child) { addChild(child, child ? child->zOrder() : 0); }
    void addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag() : kNoTag); }
    virtual void addChild(Node* child, int zOrder, int tag);

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) override;

protected:
    /// The container moved (table views fill and recycle cells here).
    virtual void didScroll();
    void clampOffset(bool animated);

    Ref<Node> container_;
    Size viewSize_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    ScrollViewDelegate* delegate_ = nullptr;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int touchId_ = -1;
};

/// The distance a finger must travel before a touch counts as a drag.
inline constexpr float kScrollDragThreshold = 7.0f;

}  // namespace engine
