#pragma once
// How a layer reports a press of one of its own buttons to whoever shows it.

#include "engine/core/Object.h"

class LayerActionDelegate {
public:
    virtual ~LayerActionDelegate() = default;
    /// `layerTag` is the layer's id, `senderTag` the button's tag, `object` what the layer
    /// chooses to hand over (often the button).
    virtual void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) = 0;
};
