/*
 * Turns a stencil's box, or the node's own content box, into a canvas clip held while Node::visit
 * runs, and passes enter and exit on to the stencil. The stencil is not visited, so only its
 * transform and content size count; a rotated one clips to the upright box around it.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/graphics/Canvas.h"

namespace engine {

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    Redraw::needed();
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::visit(Canvas& canvas, const Affine& parentToWorld, float parentOpacity) {
    if (!isVisible()) return;
    Affine toWorld = parentToWorld * nodeToParent();
    bool clip = false;
    if (stencil_ && !inverted_) {
        // The stencil lives in this node's coordinates.
        Rect box = (toWorld * stencil_->nodeToParent()).apply(Rect(Vec2(), stencil_->contentSize()));
        canvas.pushClip(box);
        clip = true;
    } else if (!stencil_ && clipToContent_) {
        canvas.pushClip(toWorld.apply(Rect(Vec2(), contentSize())));
        clip = true;
    }
    Node::visit(canvas, parentToWorld, parentOpacity);
    // Each push needs its pop, or nodes drawn later would be cut too.
    if (clip) canvas.popClip();
}

}  // namespace engine
