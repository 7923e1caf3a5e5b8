/*
 * Works out overlaps of rectangles, and rotates, chains, inverts and applies the transforms that
 * place nodes.
 */
#include "engine/graphics/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& o) const {
    float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
    float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
    // Rectangles that merely touch give an empty result, though intersects() counts them as
    // meeting.
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Affine Affine::rotation(float degrees) {
    // Clockwise on screen with y pointing up.
    double r = -degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    // At 90 degrees c is 0 and s is -1, so (1, 0) goes to (0, -1): right turns to down.
    return {c, s, -s, c, 0, 0};
}

Affine Affine::operator*(const Affine& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Affine Affine::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens everything has no inverse; the identity stands in for it.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::apply(const Rect& r) const {
    // All four corners are needed, since after a rotation any of them may be outermost.
    Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())), apply(Vec2(r.minX(), r.maxY())),
                 apply(Vec2(r.maxX(), r.maxY()))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
