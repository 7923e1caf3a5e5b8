#pragma once
// How a table cell reports its button, together with the row it shows.

#include "engine/core/Object.h"

class CCTableCellBasicDelegate {
public:
    virtual ~CCTableCellBasicDelegate() = default;
    /// The cell's button `tag` was pressed; `data` is the cell's row dictionary.
    virtual void cellActionL(int tag, engine::Object* data) = 0;
};
