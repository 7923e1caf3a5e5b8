/*
 * Draws textures, fans and filled quads through an SDL renderer, placing a y-up design area
 * centred in the y-down pixels of the output. Each draw maps its corners with toPixels(); upright
 * textures become rectangle copies and the rest triangles. A clear is only noted, and settle()
 * carries it out before the first draw that needs it, so each drawing path must settle before it
 * touches the output. Clips are kept as a stack of pixel boxes whose top one is in force. When the
 * output is a surface in memory, suitable pictures are written straight into its pixels.
 */
#include "engine/graphics/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/graphics/PixelRows.h"
#include "engine/graphics/Texture.h"

namespace engine {

Canvas::Canvas(SDL_Renderer* renderer, Size outputPixels, Size design, SDL_Surface* inMemory)
    : renderer_(renderer), inMemory_(inMemory), output_(outputPixels), design_(design) {
    // The smaller ratio fits the whole design area, and the rest becomes equal margins. A 960x640
    // design on 1920x1080 has ratios 2 and 1.6875; it takes 1.6875, is 1620 wide and gets 150
    // pixels on each side. The design size must not be zero.
    scale_ = std::min(output_.width / design_.width, output_.height / design_.height);
    offset_ = Vec2((output_.width - design_.width * scale_) / 2, (output_.height - design_.height * scale_) / 2);
}

Vec2 Canvas::toPixels(Vec2 world) const {
    // Subtracting from the height turns y over. With the 960x640 design on 1920x1080, world (0, 0)
    // lands at (150, 1080) and the middle (480, 320) at (960, 540).
    return {offset_.x + world.x * scale_, output_.height - (offset_.y + world.y * scale_)};
}

// The exact inverse of toPixels(), for turning output positions back into world ones. Points in
// the margins give values outside the design area.
Vec2 Canvas::fromPixels(Vec2 p) const {
    return {(p.x - offset_.x) / scale_, (output_.height - p.y - offset_.y) / scale_};
}

// Carries out a clear that no draw has followed, so the renderer must still exist at this point.
Canvas::~Canvas() { settle(); }

// A second clear before any draw just replaces the colour. Waiting lets drawTexture() drop the
// clear when a picture covers the whole output.
void Canvas::clear(Color4 c) {
    clearWaits_ = true;
    clearColour_ = c;
}

void Canvas::settle() const {
    if (!clearWaits_) return;
    clearWaits_ = false;
    // The clip is lifted for the clear, and applyClip() afterwards puts the top of the stack back
    // in force.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
    SDL_RenderClear(renderer_);
    const_cast<Canvas*>(this)->applyClip();
}

namespace {
SDL_Vertex vertex(Vec2 p, Color4 c, float u, float v) {
    SDL_Vertex out;
    out.position = {p.x, p.y};
    out.color = {c.r, c.g, c.b, c.a};
    out.tex_coord = {u, v};
    return out;
}
}  // namespace

void Canvas::drawTexture(Texture& texture, const Rect& src, const Affine& toWorld, Size size, Color4 tint, bool flipX,
                         bool flipY) {
    if (tint.a == 0 || size.empty()) return;
    SDL_Texture* t = texture.platformTexture(renderer_);
    if (!t) return;
    Size ts = texture.pixelSize();
    // Texture coordinates run from 0 to 1, so the source pixels are divided by the texture size.
    // These are for the triangle path; the upright path below uses the pixel rectangle and flip
    // flags.
    float u0 = src.minX() / ts.width, u1 = src.maxX() / ts.width;
    float v0 = src.minY() / ts.height, v1 = src.maxY() / ts.height;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    if (toWorld.b == 0 && toWorld.c == 0 && toWorld.a != 0 && toWorld.d != 0) {
        // Unrotated: a scaled copy, whose edges meet the neighbouring slices of a nine-slice
        // picture exactly (two triangles leave a seam down the middle on some renderers).
        Vec2 p0 = toPixels(toWorld.apply(Vec2(0, size.height)));
        Vec2 p1 = toPixels(toWorld.apply(Vec2(size.width, 0)));
        int flip = SDL_FLIP_NONE;
        // A negative scale swaps the corners and mirrors the picture by itself, so it is combined
        // with flipX by exclusive or: mirrored and flipped together cancel out. The vertical case
        // works alike.
        if ((p1.x < p0.x) != flipX) flip |= SDL_FLIP_HORIZONTAL;
        if ((p1.y < p0.y) != flipY) flip |= SDL_FLIP_VERTICAL;
        // Edges are rounded, not sizes, so neighbours that share an edge at 100.4 both use 100 and
        // neither overlap nor leave a gap. A picture from 100.6 to 101.4 rounds to nothing and is
        // left out by the next test.
        const float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
        const float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_Rect from{static_cast<int>(std::lround(src.minX())), static_cast<int>(std::lround(src.minY())),
                      std::max(1, static_cast<int>(std::lround(src.size.width))),
                      std::max(1, static_cast<int>(std::lround(src.size.height)))};
        SDL_FRect to{x0, y0, x1 - x0, y1 - y0};
        // An opaque picture drawn at full opacity covers what is beneath: a copy, no blend.
        const bool copy = texture.isOpaque() && tint.a == 255;
        // An unclipped copy over the whole output replaces every pixel, so the waiting clear is
        // dropped. This has to come before settle(), which would carry it out.
        if (copy && clips_.empty() && x0 <= 0 && y0 <= 0 && x1 >= output_.width && y1 >= output_.height)
            clearWaits_ = false;
        settle();
        const bool unscaled =
            flip == SDL_FLIP_NONE && to.w == static_cast<float>(from.w) && to.h == static_cast<float>(from.h);
        // Tried first for untinted pictures at their own size. On false nothing has been drawn,
        // and the renderer paths below take over.
        if (unscaled && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255 &&
            drawInPlace(texture, t, from, static_cast<int>(x0), static_cast<int>(y0), copy))
            return;
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
        if (!copy && tint.a == 255 && unscaled && copyOpaqueRows(texture, t, from, to)) {
            // Colour modulation stays with the texture, so it is set back to neutral for the next
            // draw. The alpha is 255 already on this path.
            SDL_SetTextureColorMod(t, 255, 255, 255);
            return;
        }
        if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_RenderCopyExF(renderer_, t, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        if (copy) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        return;
    }
    settle();
    // Local (0,0) is the bottom left; texture v grows downwards.
    Vec2 bl = toPixels(toWorld.apply(Vec2(0, 0)));
    Vec2 br = toPixels(toWorld.apply(Vec2(size.width, 0)));
    Vec2 tl = toPixels(toWorld.apply(Vec2(0, size.height)));
    Vec2 tr = toPixels(toWorld.apply(Vec2(size.width, size.height)));
    // The corners go round from the top left, and the two triangles share the diagonal from there
    // to the bottom right. The top corners take v0, as the top of the picture has the smaller v.
    SDL_Vertex v[4] = {vertex(tl, tint, u0, v0), vertex(tr, tint, u1, v0), vertex(br, tint, u1, v1),
                       vertex(bl, tint, u0, v1)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, idx, 6);
}

bool Canvas::copyOpaqueRows(Texture& texture, SDL_Texture* t, const SDL_Rect& from, const SDL_FRect& to) {
    // The opaque rows of the part drawn, drawn unscaled: copied; the rows above and below
    // them blended as usual.
    const int begin = std::max(from.y, texture.opaqueRowsBegin());
    const int end = std::min(from.y + from.h, texture.opaqueRowsEnd());
    if (end - begin < 8) return false;  // too few to be worth three draws
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(t, &mode) != 0 || mode != SDL_BLENDMODE_BLEND) return false;  // drawn as it is set
    auto rows = [&](int first, int last) {
        if (last <= first) return;
        SDL_Rect src{from.x, first, from.w, last - first};
        // One source row is one output row here, so a strip's distance from the top of the source
        // is also its distance on the output. This holds only for unscaled draws, which the caller
        // checks.
        SDL_FRect dst{to.x, to.y + static_cast<float>(first - from.y), to.w, static_cast<float>(last - first)};
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    };
    rows(from.y, begin);
    rows(end, from.y + from.h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    rows(begin, end);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return true;
}

// Returns true when the draw is complete, even if nothing of it was visible, and false before any
// pixel is written, so that the caller can draw in the usual way.
bool Canvas::drawInPlace(Texture& texture, SDL_Texture* t, const SDL_Rect& from, int x, int y, bool copy) {
    // With a render target set, drawing goes to that texture and not to the surface, so writing to
    // the surface would be wrong.
    if (!inMemory_ || !texture.readsInPlace() || SDL_GetRenderTarget(renderer_) != nullptr) return false;
    if (!pixels::matchRenderer(inMemory_->format->format)) return false;
    const Size ts = texture.pixelSize();
    // Rows are read straight from the texture's memory, so the source must lie wholly inside it.
    if (from.x < 0 || from.y < 0 || from.x + from.w > static_cast<int>(ts.width) ||
        from.y + from.h > static_cast<int>(ts.height))
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (!copy && (SDL_GetTextureBlendMode(t, &mode) != 0 || mode != SDL_BLENDMODE_BLEND))
        return false;  // drawn as it is set

    // What of it shows: within the clip and the output, as the renderer cuts a copy.
    SDL_Rect bounds{0, 0, inMemory_->w, inMemory_->h}, clip{}, shown{};
    if (clipRect(clip) && !SDL_IntersectRect(&bounds, &clip, &bounds)) return true;
    const SDL_Rect whole{x, y, from.w, from.h};
    if (!SDL_IntersectRect(&whole, &bounds, &shown)) return true;

    // Rows copied rather than blended: all of an opaque picture, or the opaque rows of
    // another when there are enough of them (as copyOpaqueRows draws them).
    int copiedBegin = from.y, copiedEnd = from.y + from.h;
    if (!copy) {
        copiedBegin = std::max(from.y, texture.opaqueRowsBegin());
        copiedEnd = std::min(from.y + from.h, texture.opaqueRowsEnd());
        // An empty range makes the row loop blend every row.
        if (copiedEnd - copiedBegin < 8) copiedBegin = copiedEnd = 0;
    }
    const SDL_PixelFormat& f = *inMemory_->format;
    // Without an alpha channel the mask covers just the colour bits; with eight bits each in the
    // low 24 it is 0x00FFFFFF.
    const std::uint32_t keep = f.Amask ? 0xFFFFFFFFu : (f.Rmask | f.Gmask | f.Bmask);

    SDL_RenderFlush(renderer_);  // what the renderer still holds lies beneath
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) != 0) return false;
    // What was cut off on the left and top is skipped in the source too: a picture placed at x =
    // -5 is shown from 0 and read from its sixth column.
    const int left = from.x + (shown.x - x), top = from.y + (shown.y - y);
    for (int row = 0; row < shown.h; ++row) {
        const int sy = top + row;
        // The pitch counts bytes and may exceed the row's pixels, so the row offset is added to a
        // byte pointer before the cast to pixels.
        const auto* src = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(data) +
                                                                 static_cast<std::ptrdiff_t>(sy) * pitch) +
                          left;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(inMemory_->pixels) +
                                                     static_cast<std::ptrdiff_t>(shown.y + row) * inMemory_->pitch) +
                    shown.x;
        if (sy >= copiedBegin && sy < copiedEnd) pixels::copyRow(src, dst, shown.w, keep);
        else pixels::blendRow(src, dst, shown.w);
    }
    SDL_UnlockTexture(t);
    return true;
}

void Canvas::drawTexturedFan(Texture& texture, const std::vector<Vec2>& world, const std::vector<Vec2>& uv,
                             Color4 tint) {
    if (world.size() < 3 || world.size() != uv.size() || tint.a == 0) return;
    settle();
    SDL_Texture* t = texture.platformTexture(renderer_);
    if (!t) return;
    std::vector<SDL_Vertex> v;
    for (std::size_t i = 0; i < world.size(); ++i) v.push_back(vertex(toPixels(world[i]), tint, uv[i].x, uv[i].y));
    std::vector<int> idx;
    // Every triangle starts at point 0: five points give (0,1,2), (0,2,3) and (0,3,4). The outline
    // must therefore be one that a fan from its first point fills, as a convex one is.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Canvas::fillQuad(const Affine& toWorld, Size size, Color4 color) {
    if (color.a == 0 || size.empty()) return;
    settle();
    Vec2 bl = toPixels(toWorld.apply(Vec2(0, 0)));
    Vec2 br = toPixels(toWorld.apply(Vec2(size.width, 0)));
    Vec2 tl = toPixels(toWorld.apply(Vec2(0, size.height)));
    Vec2 tr = toPixels(toWorld.apply(Vec2(size.width, size.height)));
    SDL_Vertex v[4] = {vertex(tl, color, 0, 0), vertex(tr, color, 0, 0), vertex(br, color, 0, 0),
                       vertex(bl, color, 0, 0)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    // No texture is bound, so the vertex colours alone fill the quad and the zero texture
    // coordinates have no effect.
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Canvas::pushClip(const Rect& world) {
    // The top left in pixels comes from the world's maximum y, because y is turned over.
    Vec2 a = toPixels(Vec2(world.minX(), world.maxY()));
    Rect px(std::floor(a.x), std::floor(a.y), std::ceil(world.size.width * scale_),
            std::ceil(world.size.height * scale_));
    if (!clips_.empty()) {
        // Intersect in a y-down frame works the same as y-up for boxes.
        px = px.intersection(clips_.back());
    }
    // Each box is stored already cut by the one below it, so the last one alone is the whole clip
    // and popping it brings back the outer one.
    clips_.push_back(px);
    applyClip();
}

void Canvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

// Gives the clip in force as whole pixels, or false when there is none. applyClip() and
// drawInPlace() both use it, so the two ways of drawing cut alike.
bool Canvas::clipRect(SDL_Rect& c) const {
    if (clips_.empty()) return false;
    const Rect& r = clips_.back();
    c = {static_cast<int>(r.minX()), static_cast<int>(r.minY()), std::max(0, static_cast<int>(r.size.width)),
         std::max(0, static_cast<int>(r.size.height))};
    if (c.w == 0 || c.h == 0) {
        // An empty clip must hide everything; SDL treats a zero rectangle as "no clip".
        c = {-10, -10, 1, 1};
    }
    return true;
}

void Canvas::applyClip() {
    SDL_Rect c{};
    // A null rectangle turns clipping off in SDL.
    SDL_RenderSetClipRect(renderer_, clipRect(c) ? &c : nullptr);
}

}  // namespace engine
