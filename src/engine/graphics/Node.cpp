/*
 * Keeps a tree of reference-counted nodes in which parents own their children and children point
 * back with a plain pointer. Adding, removing and reordering edit that tree, and the lifecycle
 * hooks then pass down it so that timers, actions and touch registration follow whether a node is
 * on stage. Changes to the tree or to geometry raise the shared redraw counter. Drawing goes down
 * from the root in `visit`, which combines each node's transform and opacity with those of its
 * parent. Layers add touch registration to entering and leaving, and colour layers and scenes
 * build on the same base.
 */
#include "engine/graphics/Node.h"

#include <algorithm>

#include "engine/controls/Touch.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Director.h"

namespace engine {

namespace {
// One counter serves all nodes, so arrival numbers never tie among siblings and settle the order
// of equal z-orders.
std::uint64_t nextArrival = 1;
}

Node::Node() = default;

Node::~Node() {
    // Children held elsewhere outlive this node, so their plain back pointer must be cleared
    // before the references here go.
    for (auto& c : children_) c->setParent(nullptr);
    ActionManager::shared().removeAll(this);
}

// A null child gets placeholder values here so that the three-argument overload can log and refuse
// it.
void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kNoTag); }
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kNoTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        logLine("addChild: no child given");
        return;
    }
    if (child->parent_ || child == this) {
        logLine("addChild: the node already has a parent");
        return;
    }
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival++;
    child->parent_ = this;
    children_.emplace_back(child);
    childrenDirty_ = true;
    Redraw::needed();
    // A child joining a running parent gets both hooks at once. Otherwise it waits for the
    // parent's own `onEnter` to reach it.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanupChild) {
    if (!child || child->parent_ != this) return;
    // Erasing the entry below may drop the last reference, and the hooks may too; this one keeps
    // the child valid until the end.
    Ref<Node> keep(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's timers remain scheduled but paused by `onExit`, and a later
    // `onEnter` resumes them.
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    // Searched only after the hooks have run, since they may change `children_` and invalidate an
    // earlier iterator.
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& r) { return r.get() == child; });
    if (it != children_.end()) children_.erase(it);
    Redraw::needed();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild) {
    // `removeChild` erases from `children_`, so the loop needs its own copy.
    auto kids = children_;
    for (auto& c : kids) removeChild(c.get(), cleanupChild);
}

void Node::removeFromParent(bool cleanupChild) {
    if (parent_) parent_->removeChild(this, cleanupChild);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = zOrder;
    // A fresh arrival number puts the child last among its equals even if the z-order is
    // unchanged: of arrivals 1, 2, 3 at z 0, reordering the first makes it 4 and it is drawn on
    // top.
    child->arrival_ = nextArrival++;
    childrenDirty_ = true;
    Redraw::needed();
}

Node* Node::getChildByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

// Sorting waits until the order is needed, so a run of additions costs one sort. It is const
// because only the mutable list and flag change.
void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Ref<Node>& x, const Ref<Node>& y) {
        if (x->zOrder_ != y->zOrder_) return x->zOrder_ < y->zOrder_;
        return x->arrival_ < y->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Ref<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

namespace {
// Stores `value` into `field`, saying so when it changes the picture.
template <class T>
void change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Redraw::needed();
}
}  // namespace

void Node::setPosition(Vec2 p) { change(position_, p); }
void Node::setAnchorPoint(Vec2 a) { change(anchor_, a); }
void Node::setIgnoreAnchorForPosition(bool ignore) { change(ignoreAnchor_, ignore); }
void Node::setContentSize(Size s) { change(contentSize_, s); }
void Node::setScale(float s) {
    change(scaleX_, s);
    change(scaleY_, s);
}
void Node::setScaleX(float s) { change(scaleX_, s); }
void Node::setScaleY(float s) { change(scaleY_, s); }
void Node::setRotation(float degrees) { change(rotation_, degrees); }

// The rightmost matrix applies first. With size 100x40, anchor (0.5, 0.5), position (200, 100) and
// scale 2, the local origin goes to (-50, -20), then (-100, -40), then (100, 60). If the anchor is
// ignored, (50, 20) is added and it lands at (150, 80).
Affine Node::nodeToParent() const {
    // Place the anchor at the position, then scale and rotate about it.
    Vec2 anchorPts(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
    Affine m = Affine::translation(position_.x, position_.y);
    if (ignoreAnchor_) {
        // The origin sits at the position; scale and rotation still pivot on the anchor.
        m = m * Affine::translation(anchorPts.x, anchorPts.y);
    }
    if (rotation_ != 0) m = m * Affine::rotation(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) m = m * Affine::scaling(scaleX_, scaleY_);
    return m * Affine::translation(-anchorPts.x, -anchorPts.y);
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (Node* p = parent_; p; p = p->parent_) m = p->nodeToParent() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverted().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }

Rect Node::boundingBox() const { return nodeToParent().apply(Rect(Vec2(), contentSize_)); }
Rect Node::worldBoundingBox() const { return nodeToWorld().apply(Rect(Vec2(), contentSize_)); }

bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    ActionManager::shared().add(action, this);
    return action;
}
void Node::stopAllActions() { ActionManager::shared().removeAll(this); }
void Node::stopAction(Action* action) { ActionManager::shared().remove(action); }
void Node::stopActionByTag(int tag) { ActionManager::shared().removeByTag(this, tag); }

void Node::onEnter() {
    // Set before the children enter: a node added by one of their hooks is then entered by
    // `addChild` itself, and the copy below does not enter it twice.
    running_ = true;
    Scheduler::shared().setPaused(this, false);
    ActionManager::shared().resume(this);
    auto kids = children();
    for (auto& c : kids) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    auto kids = children();
    for (auto& c : kids) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    auto kids = children();
    for (auto& c : kids) c->onExitTransitionDidStart();
}

void Node::onExit() {
    auto kids = children();
    for (auto& c : kids) c->onExit();
    running_ = false;
    Scheduler::shared().setPaused(this, true);
}

void Node::cleanup() {
    stopAllActions();
    Scheduler::shared().unscheduleAll(this);
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

void Node::visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) {
    if (!visible_) return;
    Affine toWorld = parentToWorld * nodeToParent();
    float own = parentOpacity * (opacity_ / 255.0f);
    // With cascading off, children get the opacity this node received. With it on, two nested
    // nodes at opacity 128 give about 0.50 and then 0.25.
    float forChildren = cascadeOpacity_ ? own : parentOpacity;
    sortChildren();
    // Copied after sorting, so a draw that edits the tree neither shifts the indices nor frees a
    // node being visited.
    auto kids = children_;
    std::size_t i = 0;
    // The list is sorted, so negative z-orders form a prefix; `i` carries on from there after this
    // node's own picture.
    for (; i < kids.size() && kids[i]->zOrder_ < 0; ++i) kids[i]->visit(canvas, toWorld, forChildren);
    draw(canvas, toWorld, own);
    for (; i < kids.size(); ++i) kids[i]->visit(canvas, toWorld, forChildren);
}

void Node::walk(const std::function<bool(Node&)>& fn) {
    // `fn` may remove this node from its parent, so a reference is held while the walk still uses
    // it.
    Ref<Node> keep(this);
    if (!fn(*this)) return;
    auto kids = children();
    for (auto& c : kids) c->walk(fn);
}

// --- Layer -----------------------------------------------------------------------------

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    // The anchor does not affect placement here, but scaling and rotation still pivot on it, hence
    // the centre.
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer::~Layer() {
    // Covers a layer destroyed while still registered, so that the dispatcher is not left with its
    // entry.
    if (registered_) TouchDispatcher::shared().remove(this);
}

bool Layer::init() {
    setContentSize(Director::shared().winSize());
    return true;
}

void Layer::setTouchEnabled(bool on) {
    if (touchEnabled_ == on) return;
    touchEnabled_ = on;
    // Off stage only the flag is stored, and `onEnter` registers the layer later.
    if (!isRunning()) return;
    if (on) {
        registerWithTouchDispatcher();
        registered_ = true;
    } else {
        TouchDispatcher::shared().remove(this);
        registered_ = false;
    }
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    if (registered_) TouchDispatcher::shared().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallow) {
    if (swallows_ == swallow) return;
    swallows_ = swallow;
    if (registered_) TouchDispatcher::shared().add(this, touchPriority_, swallows_);
}

void Layer::registerWithTouchDispatcher() { TouchDispatcher::shared().add(this, touchPriority_, swallows_); }

void Layer::onEnter() {
    // Register before the children do, so that children registered at the same priority
    // are asked first.
    if (touchEnabled_) {
        registerWithTouchDispatcher();
        registered_ = true;
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_ && registered_) {
        TouchDispatcher::shared().remove(this);
        registered_ = false;
    }
    Node::onExit();
}

// --- ColorLayer ------------------------------------------------------------------------

bool ColorLayer::init(Color4 color) {
    Size s = Director::shared().winSize();
    return init(color, s.width, s.height);
}

bool ColorLayer::init(Color4 color, float width, float height) {
    setColor(Color3(color.r, color.g, color.b));
    // The alpha is stored as node opacity, so fades and the parent's opacity act on it through
    // `visit`.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void ColorLayer::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    Color3 c = color();
    // `opacity` already includes the layer's own alpha. Adding 0.5 rounds to nearest: 0.5 becomes
    // 127.5, then 128.
    canvas.fillQuad(toWorld, contentSize(), Color4(c.r, c.g, c.b, static_cast<std::uint8_t>(opacity * 255.0f + 0.5f)));
}

// --- Scene -----------------------------------------------------------------------------

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Scene::init() {
    // The size is read once, when the scene is initialised.
    setContentSize(Director::shared().winSize());
    return true;
}

}  // namespace engine
