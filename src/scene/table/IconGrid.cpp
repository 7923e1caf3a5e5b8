#include "scene/table/IconGrid.h"

#include <cmath>

IconGridLayout layOutIcons(int count, engine::Size icon, float width) {
    IconGridLayout out;
    if (count <= 0) return out;
    const float w = icon.width, h = icon.height;
    const int gap = static_cast<int>((width - 3 * w - 40) / 2);
    const int rows = (count + 2) / 3;
    // A full last row closes the grid; a short one leaves a gap below it.
    const float rowGaps = count % 3 == 0 ? gap * (rows - 1) : gap * rows;
    out.containerHeight = std::trunc(rowGaps + rows * h);
    for (int i = 0; i < count; ++i) {
        const float x = std::trunc(20 + w / 2 + (i % 3) * (gap + w));
        const float y = std::trunc(out.containerHeight - h / 2 - (i / 3) * (gap + h));
        out.centres.emplace_back(x, y);
    }
    return out;
}
