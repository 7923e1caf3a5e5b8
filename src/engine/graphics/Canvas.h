#pragma once
// Drawing: a thin layer over the platform renderer. Nodes draw in world (design) coordinates;
// the canvas maps them to output pixels with the director's scaling (show-all: the design
// fits whole, centred, with bars on the long side).

#include <memory>
#include <vector>

#include "engine/graphics/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;
struct SDL_Surface;

namespace engine {

class Texture;

class Canvas {
public:
    /// `renderer` is borrowed. `outputPixels` is the drawable size in pixels. `inMemory`, where
    /// given (borrowed too), is the output the renderer draws on, lying in memory (a software
    /// renderer's): pictures drawn on it unscaled, at full opacity, are copied or blended onto
    /// it straight, with the renderer's own results.
    Canvas(SDL_Renderer* renderer, Size outputPixels, Size design, SDL_Surface* inMemory = nullptr);
    /// A clear still waiting is done before the canvas ends.
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    /// The renderer, for drawing past the canvas (a clear still waiting is done first).
    SDL_Renderer* renderer() const {
        settle();
        return renderer_;
    }

    /// Output pixels per design point (the same on both axes).
    float pixelScale() const { return scale_; }
    Vec2 toPixels(Vec2 world) const;
    /// From output pixels (top-left origin) to world coordinates.
    Vec2 fromPixels(Vec2 pixels) const;

    /// Fills the output with `c`. The fill waits for the first drawing, and is left out when
    /// that is an opaque picture over the whole output.
    void clear(Color4 c);
    /// Draws `src` (texture pixels, top-left origin) of `texture` onto the quad given by
    /// `toWorld` applied to the rectangle (0, 0, w, h); `flipX` / `flipY` mirror the picture.
    void drawTexture(Texture& texture, const Rect& src, const Affine& toWorld, Size size, Color4 tint,
                     bool flipX = false, bool flipY = false);
    /// Draws an arbitrary textured triangle fan given world points and texture coordinates
    /// in 0..1 (progress timers).
    void drawTexturedFan(Texture& texture, const std::vector<Vec2>& world, const std::vector<Vec2>& uv, Color4 tint);
    void fillQuad(const Affine& toWorld, Size size, Color4 color);

    /// Restricts drawing to a world rectangle (intersected with the current one).
    void pushClip(const Rect& world);
    void popClip();
    /// Sets the renderer's clip again (after drawing into another picture changed it).
    void reapplyClip() { applyClip(); }

private:
    void applyClip();
    /// Does the clear that waits, if any.
    void settle() const;
    /// Draws `from` of `texture` unscaled at `to`, its opaque rows copied; false (nothing
    /// drawn) when too few of them are in it.
    bool copyOpaqueRows(Texture& texture, SDL_Texture* t, const SDL_Rect& from, const SDL_FRect& to);
    /// Draws `from` of `texture` unscaled with its top left at output (x, y) straight onto the
    /// output in memory, copied (`copy`) or blended, its opaque rows copied as above; false
    /// (nothing drawn) where that output or the picture's pixels cannot be reached.
    bool drawInPlace(Texture& texture, SDL_Texture* t, const SDL_Rect& from, int x, int y, bool copy);
    /// The clip in force, in output pixels; false when there is none.
    bool clipRect(SDL_Rect& out) const;
    SDL_Renderer* renderer_;
    SDL_Surface* inMemory_ = nullptr;
    Size output_, design_;
    float scale_ = 1;
    Vec2 offset_;
    std::vector<Rect> clips_;  // in pixels
    mutable bool clearWaits_ = false;
    Color4 clearColour_;
};

}  // namespace engine
