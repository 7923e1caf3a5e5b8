/*
 * Scrolls by moving a container node under a fixed window, so the scroll offset is simply the
 * container's position. init has to run first because it creates the container. A claimed touch
 * moves the container once it has passed the drag threshold, and when it ends or is cancelled
 * clampOffset brings the container back into range. Drags, direct sets and animations all report
 * through didScroll, which subclasses override to react and which tells the delegate.
 */
#include "engine/controls/ScrollView.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Canvas.h"

namespace engine {

ScrollView::ScrollView() {
    setTouchPriority(0);
    // A scroll view lets the touches it takes go on to handlers behind it (menus inside it
    // are asked first and decide for themselves).
    setSwallowsTouches(false);
}

bool ScrollView::init(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    container_ = container ? container : Node::create();
    container_->setIgnoreAnchorForPosition(true);
    container_->setPosition(Vec2());
    Node::addChild(container_.get());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    if (container_) Node::removeChild(container_.get());
    container_ = container;
    container_->setIgnoreAnchorForPosition(true);
    container_->setPosition(Vec2());
    Node::addChild(container_.get());
}

void ScrollView::setViewSize(Size s) {
    viewSize_ = s;
    Node::setContentSize(s);
}

void ScrollView::setContentSize(Size s) {
    if (!container_) {
        Node::setContentSize(s);
        return;
    }
    container_->setContentSize(s);
}

Size ScrollView::containerSize() const { return container_ ? container_->contentSize() : Size(); }

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (container_) container_->addChild(child, zOrder, tag);
}

// The lowest offset, at which the container's far edges meet the view's. A view 200 high over a
// container 500 high gives -300 at scale 1 and -800 at scale 2. The result is above 0 when the
// scaled container is smaller than the view.
Vec2 ScrollView::minOffset() const {
    Size c = containerSize();
    float sx = container_ ? container_->scaleX() : 1, sy = container_ ? container_->scaleY() : 1;
    return {viewSize_.width - c.width * sx, viewSize_.height - c.height * sy};
}

Vec2 ScrollView::maxOffset() const { return {0, 0}; }

Vec2 ScrollView::contentOffset() const { return container_ ? container_->position() : Vec2(); }

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, 0.15f);
        return;
    }
    // A running move would overwrite the new position, so it stops first. That also drops the Call
    // that ends the per-frame updates, so they are unscheduled here by hand. The offset is not
    // clamped.
    container_->stopActionByTag(0x5c01);
    Scheduler::shared().unschedule(this, "scroll-animation");
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    container_->stopActionByTag(0x5c01);
    Ref<ScrollView> self(this);
    auto* move = Sequence::create({MoveTo::create(seconds, offset), Call::create([this] {
                                       Scheduler::shared().unschedule(this, "scroll-animation");
                                       didScroll();
                                   })});
    move->setTag(0x5c01);
    container_->runAction(move);
    // MoveTo shifts only the container, so didScroll has to be called on each update along the
    // way. The Call that closes the sequence stops this and reports the resting place.
    Scheduler::shared().scheduleUpdate(this, "scroll-animation", [this](float) { didScroll(); });
}

Rect ScrollView::viewRect() const { return nodeToWorld().apply(Rect(Vec2(), viewSize_)); }

void ScrollView::clampOffset(bool animated) {
    Vec2 mn = minOffset(), mx = maxOffset();
    Vec2 o = contentOffset();
    Vec2 c(std::max(mn.x, std::min(mx.x, o.x)), std::max(mn.y, std::min(mx.y, o.y)));
    // A container smaller than the view sits at its top left.
    if (mn.x > mx.x) c.x = 0;
    // With a view 200 high and a container 150 high, mn.y is 50, and the container's top edge
    // lands at 50 + 150 = 200, the view's top.
    if (mn.y > mx.y) c.y = mn.y;
    // A tap on content already in range starts no animation.
    if (c == o) return;
    setContentOffset(c, animated);
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // One finger at a time: touchId_ stays set until that touch ends or is cancelled.
    if (!isVisibleOnScreen() || touchId_ != -1 || direction_ == ScrollDirection::None) return false;
    if (!viewRect().contains(touch.location())) return false;
    touchId_ = touch.id();
    dragging_ = false;
    touchMoved_ = false;
    if (container_) container_->stopActionByTag(0x5c01);
    Scheduler::shared().unschedule(this, "scroll-animation");
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (touch.id() != touchId_) return;
    // Once past the threshold, a finger that comes back near its start goes on dragging.
    if (!touchMoved_ && touch.location().distance(touch.startLocation()) < kScrollDragThreshold) return;
    touchMoved_ = true;
    dragging_ = true;
    Vec2 d = touch.location() - touch.previousLocation();
    if (direction_ == ScrollDirection::Horizontal) d.y = 0;
    if (direction_ == ScrollDirection::Vertical) d.x = 0;
    // The world delta in the scroll view's own coordinates.
    Affine inv = nodeToWorld().inverted();
    // A delta has no origin, so the translation is left out. In a view scaled by 2, a world move
    // of 10 becomes 5.
    Vec2 local(inv.a * d.x + inv.c * d.y, inv.b * d.x + inv.d * d.y);
    Vec2 o = contentOffset() + local;
    if (!bounceable_) {
        Vec2 mn = minOffset(), mx = maxOffset();
        if (mn.x <= mx.x) o.x = std::max(mn.x, std::min(mx.x, o.x));
        if (mn.y <= mx.y) o.y = std::max(mn.y, std::min(mx.y, o.y));
    }
    container_->setPosition(o);
    didScroll();
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (touch.id() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    clampOffset(true);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    if (touch.id() != touchId_) return;
    touchId_ = -1;
    dragging_ = false;
    clampOffset(false);
}

void ScrollView::visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(canvas, parentToWorld, parentOpacity);
        return;
    }
    Affine toWorld = parentToWorld * nodeToParent();
    // The clip is in world coordinates, so it needs this node's own transform as well.
    canvas.pushClip(toWorld.apply(Rect(Vec2(), viewSize_)));
    Layer::visit(canvas, parentToWorld, parentOpacity);
    canvas.popClip();
}

}  // namespace engine
