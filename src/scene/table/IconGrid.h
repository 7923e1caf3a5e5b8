#pragma once
// Where the icons of a hub go: three to a row, in list order, left to right and top to
// bottom, inside a container as wide as the screen.

#include <vector>

#include "engine/graphics/Geometry.h"

struct IconGridLayout {
    float containerHeight = 0;
    std::vector<engine::Vec2> centres;  // one per icon, in the container's coordinates
};

/// Lays out `count` icons of `icon` size on a width of `width`: the gap between icons is
/// the integer part of (width - 3 icon widths - 40) / 2, a 20-point margin on the left.
IconGridLayout layOutIcons(int count, engine::Size icon, float width);
