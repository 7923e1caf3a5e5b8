#pragma once
// The node tree: everything on screen is a node with a position, anchor, scale, rotation,
// z-order, tag, visibility, opacity and colour, a parent and ordered children.
//
// A node is placed by its anchor point: `position` is where, in the parent's coordinates,
// the anchor (a fraction of the content size) sits. Layers and scenes ignore the anchor for
// positioning, as full-screen containers expect. Children are drawn in rising z-order, equal
// z-orders in the order they were added; children with a negative z-order are drawn beneath
// their parent's own picture.
//
// Lifecycle: a node enters the stage when it (or an ancestor) joins the running scene and
// leaves it when removed or when its scene is replaced. `onEnter` / `onExit` run on the
// whole subtree; the two transition hooks run when a scene's slide in ends and when its
// slide out starts.

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/Touch.h"
#include "engine/core/Object.h"
#include "engine/graphics/Geometry.h"

namespace engine {

class Action;
class Canvas;

inline constexpr int kNoTag = -1;

/// Whether the picture may have changed since it was last drawn. Everything that changes what
/// a node shows (its place, size, look, children, text or picture) says so here; the frame
/// loop draws only when something did, so a still screen costs no drawing.
struct Redraw {
    static inline std::uint64_t generation = 1;
    static void needed() { ++generation; }
};

class Node : public Make<Node> {
public:
    Node();
    ~Node() override;
    bool init() { return true; }

    // --- the tree ---------------------------------------------------------------------
    /// Adds `child` (ignored with a log line when null or already parented).
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Removes `child`; with `cleanup` its actions and timers stop as well.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    /// The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// Children in drawing order.
    const std::vector<Ref<Node>>& children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    /// True while the node is part of the running scene.
    bool isRunning() const { return running_; }

    // --- geometry ---------------------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    void setAnchorPoint(Vec2 a);
    Vec2 anchorPoint() const { return anchor_; }
    /// Whether the anchor counts for positioning (layers and scenes: not).
    void setIgnoreAnchorForPosition(bool ignore);
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s);
    Size contentSize() const { return contentSize_; }
    virtual void setScale(float s);
    virtual float scale() const { return scaleX_; }
    void setScaleX(float s);
    void setScaleY(float s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    /// Clockwise, in degrees.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    int zOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    /// The content rectangle in the parent's coordinates.
    Rect boundingBox() const;
    /// The content rectangle in world (design) coordinates.
    Rect worldBoundingBox() const;
    /// Node to parent, and node to world.
    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- look -------------------------------------------------------------------------
    virtual void setVisible(bool v) {
        if (v != visible_) Redraw::needed();
        visible_ = v;
    }
    bool isVisible() const { return visible_; }
    /// True when this node and every ancestor is visible.
    bool isVisibleOnScreen() const;
    virtual void setOpacity(std::uint8_t o) {
        if (o != opacity_) Redraw::needed();
        opacity_ = o;
    }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setColor(Color3 c) {
        if (!(c == color_)) Redraw::needed();
        color_ = c;
    }
    Color3 color() const { return color_; }
    /// Whether the parent's opacity multiplies into the children's (on by default).
    void setCascadeOpacity(bool on) {
        if (on != cascadeOpacity_) Redraw::needed();
        cascadeOpacity_ = on;
    }
    bool cascadesOpacity() const { return cascadeOpacity_; }

    // --- actions ----------------------------------------------------------------------
    /// Runs `action` on this node (paused while the node is off stage). Returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);

    // --- lifecycle --------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops this subtree's actions and timers (run on removal with cleanup).
    virtual void cleanup();

    // --- drawing ----------------------------------------------------------------------
    /// Draws the subtree; `parentToWorld` and `parentOpacity` come from the parent.
    virtual void visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity);
    /// Draws this node's own picture with `toWorld` (most nodes have none).
    virtual void draw(Canvas& canvas, const Affine& toWorld, float opacity) {}

    /// Walks the subtree in drawing order, depth first; `fn` returns false to skip a subtree.
    void walk(const std::function<bool(Node&)>& fn);

protected:
    void sortChildren() const;

private:
    void setParent(Node* p) { parent_ = p; }

    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenDirty_ = false;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;
    std::string name_;
    bool visible_ = true;
    bool running_ = false;
    bool ignoreAnchor_ = false;
    bool cascadeOpacity_ = true;
    std::uint8_t opacity_ = 255;
    Color3 color_;
};

/// A full-screen container (design size unless set) that ignores its anchor for positioning
/// and can take targeted touches while it is on the stage.
class Layer : public Make<Layer, Node>, public TouchTarget {
public:
    Layer();
    ~Layer() override;
    bool init();

    /// Registers this layer with the touch dispatcher while it is on the stage.
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// The handler's priority (lower numbers are asked first); default 0.
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    /// Whether a touch this layer takes is hidden from handlers asked after it; default true.
    void setSwallowsTouches(bool swallow);
    bool swallowsTouches() const { return swallows_; }

    /// Registers the handler; override to register differently (the default uses the
    /// priority and swallow flag above).
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    // The targeted touch callbacks of `TouchTarget` (began refuses by default).
    bool onTouchBegan(Touch& touch) override { return false; }

private:
    bool touchEnabled_ = false;
    bool registered_ = false;
    int touchPriority_ = 0;
    bool swallows_ = true;
};

/// A filled rectangle in one colour.
class ColorLayer : public Make<ColorLayer, Layer> {
public:
    bool init() { return init(Color4(0, 0, 0, 0)); }
    bool init(Color4 color);
    bool init(Color4 color, float width, float height);
    void draw(Canvas& canvas, const Affine& toWorld, float opacity) override;
};

/// The root of what is on screen; the director runs one scene at a time.
class Scene : public Make<Scene, Node> {
public:
    Scene();
    bool init();
};

}  // namespace engine
