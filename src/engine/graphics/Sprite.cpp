#include "engine/graphics/Sprite.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Texture.h"

namespace engine {

namespace {
Color4 tintOf(const Node& n, float opacity) {
    Color3 c = n.color();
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
    if (!texture_->isPlaceholder()) setTextureRect(rect);
    return true;
}

bool Sprite::init(Texture* texture) {
    if (!texture) return false;
    setTexture(texture);
    return true;
}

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

Rect NineSliceSprite::effectiveInsets() const {
    Size o = originalSize();
    if (insets_.size.empty()) return Rect(o.width / 3, o.height / 3, o.width / 3, o.height / 3);
    // Keep the middle inside the picture.
    Rect r = insets_.intersection(Rect(Vec2(), o));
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
    left *= kx, right *= kx, top *= ky, bottom *= ky;
    float midW = std::max(0.0f, s.width - left - right), midH = std::max(0.0f, s.height - top - bottom);
    float xs[3] = {0, left, left + midW};
    float ws[3] = {left, midW, right};
    float ys[3] = {bottom + midH, bottom, 0};  // rows from the top, in y-up coordinates
    float hs[3] = {top, midH, bottom};
    std::array<Rect, 9> out;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out[row * 3 + col] = Rect(xs[col], ys[row], ws[col], hs[row]);
    return out;
}

void NineSliceSprite::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    if (!texture_) return;
    Size o = originalSize();
    Rect in = effectiveInsets();
    float sx[3] = {0, in.minX(), in.maxX()};
    float sw[3] = {in.minX(), in.size.width, o.width - in.maxX()};
    float sy[3] = {0, in.minY(), in.maxY()};
    float sh[3] = {in.minY(), in.size.height, o.height - in.maxY()};
    auto dst = destinationRects();
    Color4 tint = tintOf(*this, opacity);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect& d = dst[row * 3 + col];
            if (d.size.empty() || sw[col] <= 0 || sh[row] <= 0) continue;
            Affine m = toWorld * Affine::translation(d.minX(), d.minY());
            canvas.drawTexture(*texture_, Rect(sx[col], sy[row], sw[col], sh[row]), m, d.size, tint);
        }
}

}  // namespace engine
