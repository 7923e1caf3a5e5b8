#pragma once
// A layer that takes every touch and reports a tap that ends on it: the tap catcher behind
// panels, and the base of the guide pages and the home hub's layers.

#include "engine/graphics/Node.h"

class TouchLayerDelegate {
public:
    virtual ~TouchLayerDelegate() = default;
    /// A tap ended on the layer; the argument is always 0.
    virtual void touchAction(int what) = 0;
};

class TouchLayer : public engine::Make<TouchLayer, engine::Layer> {
public:
    bool init();

    virtual TouchLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(TouchLayerDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

private:
    TouchLayerDelegate* delegate_ = nullptr;  // not owned
};
