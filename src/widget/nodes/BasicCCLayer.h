#pragma once
// A layer that reports its buttons to a delegate, with an id that tells layers apart.

#include "engine/graphics/Node.h"
#include "widget/nodes/LayerActionDelegate.h"

class BasicCCLayer : public engine::Make<BasicCCLayer, engine::Layer> {
public:
    bool init() { return engine::Layer::init(); }

    virtual LayerActionDelegate* getLayerDelegate() const { return delegate_; }
    virtual void setLayerDelegate(LayerActionDelegate* delegate) { delegate_ = delegate; }
    virtual int getLayerId() const { return layerId_; }
    virtual void setLayerId(int id) { layerId_ = id; }
    /// Builds the layer's view; the base builds nothing.
    virtual void initView() {}

protected:
    /// Tells the delegate, if any, that the button `senderTag` was pressed.
    void report(int senderTag, engine::Object* object) {
        if (delegate_) delegate_->layerActionDelegate(layerId_, senderTag, object);
    }

private:
    LayerActionDelegate* delegate_ = nullptr;  // not owned
    int layerId_ = 0;
};
