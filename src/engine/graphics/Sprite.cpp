/*
 * Draws pictures whole, in part, or cut into nine stretched pieces. A plain sprite passes one
 * texture rectangle to the canvas. A nine-slice sprite first tries to show a ready-made picture of
 * its pieces, made again when its size, insets or texture change, and otherwise draws the pieces
 * one by one. Both take their colour from the node and their alpha from the opacity handed down at
 * drawing.
 */
#include "engine/graphics/Sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"

namespace engine {

namespace {
Color4 tintOf(const Node& n, float opacity) {
    Color3 c = n.color();
    // Adding 0.5 rounds to the nearest step: opacity 0.5 gives 128.
    return Color4(c.r, c.g, c.b, static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f));
}
}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool Sprite::init() { return true; }

bool Sprite::init(const std::string& file) {
    file_ = file;
    Texture* t = TextureCache::shared().get(file);
    if (!t) return false;
    setTexture(t);
    return true;
}

bool Sprite::init(const std::string& file, const Rect& rect) {
    if (!init(file)) return false;
    // The rectangle was measured on the real picture, so a placeholder is shown whole instead.
    if (!texture_->isPlaceholder()) setTextureRect(rect);
    return true;
}

bool Sprite::init(Texture* texture) {
    if (!texture) return false;
    setTexture(texture);
    return true;
}

// Resets the rectangle and the content size to the whole texture, so a part of it has to be chosen
// after this call. Null leaves an empty size.
void Sprite::setTexture(Texture* texture) {
    if (texture != texture_.get()) Redraw::needed();
    texture_ = texture;
    Size s = texture ? texture->pixelSize() : Size();
    setTextureRect(Rect(Vec2(), s));
}

void Sprite::setFile(const std::string& file) {
    file_ = file;
    setTexture(TextureCache::shared().get(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    if (!(rect == rect_)) Redraw::needed();
    rect_ = rect;
    // The node's size follows the rectangle and replaces any size set earlier.
    setContentSize(rect.size);
}

void Sprite::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    if (!texture_) return;
    canvas.drawTexture(*texture_, rect_, toWorld, contentSize(), tintOf(*this, opacity), flipX_, flipY_);
}

// --- NineSliceSprite ---------------------------------------------------------------------

NineSliceSprite::NineSliceSprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

bool NineSliceSprite::init() { return true; }

bool NineSliceSprite::init(const std::string& file, const Rect& capInsets) {
    file_ = file;
    texture_ = TextureCache::shared().get(file);
    if (!texture_) return false;
    insets_ = capInsets;
    Node::setContentSize(texture_->pixelSize());
    return true;
}

bool NineSliceSprite::init(const std::string& file, const Rect& capInsets, Size preferred) {
    if (!init(file, capInsets)) return false;
    // Comes after the shorter init, which sets the size to the picture's own.
    setPreferredSize(preferred);
    return true;
}

void NineSliceSprite::setPreferredSize(Size s) { Node::setContentSize(s); }
void NineSliceSprite::setContentSize(Size s) { Node::setContentSize(s); }
void NineSliceSprite::setCapInsets(const Rect& insets) {
    if (!(insets == insets_)) Redraw::needed();
    insets_ = insets;
}

Size NineSliceSprite::originalSize() const { return texture_ ? texture_->pixelSize() : Size(); }

// An empty rectangle falls back to the middle third: a 30 by 30 picture gets a 10 by 10 middle at
// (10, 10).
Rect NineSliceSprite::effectiveInsets() const {
    Size o = originalSize();
    if (insets_.size.empty()) return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    // Keep the middle inside the picture.
    Rect r = insets_.intersection(Rect(Vec2(), o));
    // Insets wholly outside the picture leave nothing after the cut and are treated like empty
    // ones.
    if (r.size.empty()) return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    return r;
}

std::array<Rect, 9> NineSliceSprite::destinationRects() const {
    Size o = originalSize();
    Size s = contentSize();
    Rect in = effectiveInsets();
    float left = in.minX(), right = o.width - in.maxX();
    float top = in.minY(), bottom = o.height - in.maxY();
    // A size smaller than the corners shrinks the corners proportionally.
    float kx = (left + right) > s.width && left + right > 0 ? s.width / (left + right) : 1.0f;
    float ky = (top + bottom) > s.height && top + bottom > 0 ? s.height / (top + bottom) : 1.0f;
    // With corners 20 and 20 in a width of 30 the factor is 0.75: both become 15 and the middle
    // gets nothing.
    left *= kx, right *= kx, top *= ky, bottom *= ky;
    float midW = std::max(0.0f, s.width - left - right), midH = std::max(0.0f, s.height - top - bottom);
    float xs[3] = {0, left, left + midW};
    float ws[3] = {left, midW, right};
    // For a height of 100 with top 10 and bottom 20, the middle is 70 high and the rows start at
    // 90, 20 and 0.
    float ys[3] = {bottom + midH, bottom, 0};  // rows from the top, in y-up coordinates
    float hs[3] = {top, midH, bottom};
    std::array<Rect, 9> out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[row * 3 + col] = Rect(xs[col], ys[row], ws[col], hs[row]);
    return out;
}

void NineSliceSprite::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    if (!texture_) return;
    Color4 tint = tintOf(*this, opacity);
    if (tint.a == 0 || contentSize().empty()) return;
    // True means the drawing is dealt with, even where there was nothing to see; only false leads
    // to the separate pieces.
    if (!drawComposed(canvas, toWorld, tint)) drawSlices(canvas, toWorld, tint);
}

bool NineSliceSprite::drawComposed(Canvas& canvas, const Affine& toWorld, Color4 tint) {
    SDL_Renderer* renderer = canvas.renderer();
    // The finished picture is copied as an upright rectangle, so any turn, skew or mirroring goes
    // to the separate pieces.
    if (!renderer || toWorld.b != 0 || toWorld.c != 0 || toWorld.a <= 0 || toWorld.d <= 0) return false;
    // The quad on the output, in whole pixels, as the canvas rounds a picture's edges.
    Size s = contentSize();
    Vec2 p0 = canvas.toPixels(toWorld.apply(Vec2(0, s.height)));
    Vec2 p1 = canvas.toPixels(toWorld.apply(Vec2(s.width, 0)));
    const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
    const float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    if (w <= 0 || h <= 0) return true;  // nothing to see
    if (w > 4096 || h > 4096) return false;
    // Everything the finished pixels depend on. Tint and position are left out because they are
    // applied at the copy, so a fading or moving sprite keeps its picture.
    Composition wanted{w, h, insets_, s, texture_.get()};
    SDL_Texture* picture = composed_ ? composed_->platformTexture(renderer) : nullptr;
    // The picture is also null after the platform textures were dropped: a drawable texture has no
    // pixels to rebuild from, so the pieces are drawn again.
    if (!picture || !(wanted == composedFor_)) {
        composed_ = Texture::createDrawable(renderer, w, h, "nine-slice:" + file_);
        picture = composed_ ? composed_->platformTexture(renderer) : nullptr;
        SDL_Texture* pieces = texture_->platformTexture(renderer);
        if (!picture || !pieces) {
            composed_.reset();
            return false;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, picture);
        {
            // The pieces' own pixels, alpha and all, not blended onto the cleared picture.
            Canvas into(renderer, Size(static_cast<float>(w), static_cast<float>(h)), s);
            into.clear(Color4(0, 0, 0, 0));
            SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
            // The source texture comes from the shared cache, so its blend mode is saved and
            // restored for whoever else draws it.
            SDL_GetTextureBlendMode(pieces, &mode);
            SDL_SetTextureBlendMode(pieces, SDL_BLENDMODE_NONE);
            // No transform and a white tint: the canvas above maps the content size onto the whole
            // picture, and colour is added only at the copy.
            drawSlices(into, Affine(), Color4(255, 255, 255, 255));
            SDL_SetTextureBlendMode(pieces, mode);
        }
        SDL_SetRenderTarget(renderer, previous);
        // Switching targets can disturb the clip rectangle, so it is set again before anything is
        // drawn on the canvas.
        canvas.reapplyClip();
        // Recorded only once the pieces are drawn, so an attempt that failed is not taken for a
        // match.
        composedFor_ = wanted;
    }
    SDL_Rect from{0, 0, w, h};
    SDL_FRect to{x0, y0, static_cast<float>(w), static_cast<float>(h)};
    // Set before each copy, because the values stay on the texture from one draw to the next.
    SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture, tint.a);
    SDL_RenderCopyF(renderer, picture, &from, &to);
    return true;
}

void NineSliceSprite::drawSlices(Canvas& canvas, const Affine& toWorld, Color4 tint) {
    Size o = originalSize();
    Rect in = effectiveInsets();
    // Source rows run down from the picture's top, in the same order as the destination rows,
    // although those have y-up coordinates.
    float sx[3] = {0, in.minX(), in.maxX()};
    float sw[3] = {in.minX(), in.size.width, o.width - in.maxX()};
    float sy[3] = {0, in.minY(), in.maxY()};
    float sh[3] = {in.minY(), in.size.height, o.height - in.maxY()};
    auto dst = destinationRects();
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect& d = dst[row * 3 + col];
            // Insets that touch the picture's edge leave a column or row without pixels, and a
            // shrunken sprite may have no middle.
            if (d.size.empty() || sw[col] <= 0 || sh[row] <= 0) continue;
            // Moves the origin to the piece's lower left corner, so that the piece can be drawn as
            // if it stood at zero.
            Affine m = toWorld * Affine::translation(d.minX(), d.minY());
            canvas.drawTexture(*texture_, Rect(sx[col], sy[row], sw[col], sh[row]), m, d.size, tint);
        }
}

}  // namespace engine
