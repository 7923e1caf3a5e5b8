/*
 * Shows a share of a sprite's picture by building a polygon in local coordinates and mapping each
 * corner twice, to the world and to the texture. Both the bar and the radial form end in one
 * textured fan on the canvas. The sprite itself is not drawn here: its texture, rectangle and
 * colour are read at each draw, while the size is taken from it once, at init.
 */
#include "engine/graphics/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"

namespace engine {

bool ProgressTimer::init(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = sprite;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->contentSize());
    return true;
}

void ProgressTimer::setPercentage(float p) {
    float next = std::clamp(p, 0.0f, 100.0f);
    // Compared after clamping, so going from 100 to 120 asks for no redraw.
    if (next != percentage_) Redraw::needed();
    percentage_ = next;
}

void ProgressTimer::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    if (!sprite_ || !sprite_->texture() || percentage_ <= 0) return;
    Texture& tex = *sprite_->texture();
    Size s = contentSize();
    Rect tr = sprite_->textureRect();
    Size ts = tex.pixelSize();
    float f = percentage_ / 100.0f;
    Color3 c = sprite_->color();
    Color4 tint(c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f));
    auto uvOf = [&](Vec2 local) {  // local y-up to texture 0..1 y-down
        return Vec2((tr.minX() + local.x / s.width * tr.size.width) / ts.width,
                    (tr.minY() + (1 - local.y / s.height) * tr.size.height) / ts.height);
    };
    if (kind_ == Kind::Bar) {
        // The shown part grows from the midpoint along the axes whose change rate is set.
        float w = s.width * (changeRate_.x > 0 ? f : 1.0f);
        float h = s.height * (changeRate_.y > 0 ? f : 1.0f);
        // The midpoint shares out the unfilled rest: 200 wide at 25 % gives w = 50, and a midpoint
        // of 0.5 puts x at 75. An axis that does not grow has no rest and stays at 0.
        float x = (s.width - w) * midpoint_.x;
        float y = (s.height - h) * midpoint_.y;
        if (reverse_) {
            // Mirrors the filled part within the box: x = 0 with w = 50 of 200 becomes 150.
            x = s.width - w - x;
            y = s.height - h - y;
        }
        std::vector<Vec2> pts = {Vec2(x, y), Vec2(x + w, y), Vec2(x + w, y + h), Vec2(x, y + h)};
        std::vector<Vec2> world, uv;
        for (auto& p : pts) {
            world.push_back(toWorld.apply(p));
            uv.push_back(uvOf(p));
        }
        canvas.drawTexturedFan(tex, world, uv, tint);
        return;
    }
    // Radial: a clockwise sweep from twelve o'clock around the middle.
    Vec2 centre(s.width / 2, s.height / 2);
    std::vector<Vec2> world{toWorld.apply(centre)}, uv{uvOf(centre)};
    // A full circle takes 64 steps and a quarter 16, with at least two for tiny shares.
    int steps = std::max(2, static_cast<int>(std::ceil(64 * f)));
    float radius = std::hypot(s.width, s.height);
    for (int i = 0; i <= steps; ++i) {
        // Sine goes to x and cosine to y, so angle 0 points up and growing angles turn clockwise;
        // at 25 % the last ray points right.
        double angle = (reverse_ ? -1 : 1) * 2 * std::numbers::pi * f * i / steps;
        Vec2 dir(static_cast<float>(std::sin(angle)), static_cast<float>(std::cos(angle)));
        // Clamp the ray to the picture's box.
        float tx = dir.x != 0 ? (dir.x > 0 ? (s.width - centre.x) / dir.x : -centre.x / dir.x) : 1e9f;
        float ty = dir.y != 0 ? (dir.y > 0 ? (s.height - centre.y) / dir.y : -centre.y / dir.y) : 1e9f;
        // The nearer edge ends the ray: straight up in a box 100 by 60, ty = 30 wins over the 1e9
        // that marks an axis never reached.
        float t = std::min({tx, ty, radius});
        Vec2 p = centre + dir * t;
        world.push_back(toWorld.apply(p));
        uv.push_back(uvOf(p));
    }
    canvas.drawTexturedFan(tex, world, uv, tint);
}

}  // namespace engine
