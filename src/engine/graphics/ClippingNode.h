#pragma once
// Clipping: children are drawn only inside a rectangle (a scroll view's window) or inside a
// stencil node's box.

#include "engine/graphics/Node.h"

namespace engine {

class ClippingNode : public Make<ClippingNode, Node> {
public:
    bool init() { return true; }
    /// Clips to the stencil node's bounding box (the stencil itself is not drawn).
    bool init(Node* stencil);
    void setStencil(Node* stencil);
    Node* stencil() const { return stencil_.get(); }
    /// Inverted: draw only outside the stencil. Drawn here as no clipping at all, since the
    /// area outside a box is not a box.
    void setInverted(bool inverted) {
        inverted_ = inverted;
        Redraw::needed();
    }
    bool isInverted() const { return inverted_; }
    /// Clips to this node's own content rectangle when no stencil is set.
    void setClipToContent(bool on) {
        clipToContent_ = on;
        Redraw::needed();
    }

    void onEnter() override;
    void onExit() override;
    void visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
    bool clipToContent_ = false;
};

}  // namespace engine
