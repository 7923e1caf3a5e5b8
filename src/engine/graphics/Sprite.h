#pragma once
// Sprites and nine-slice sprites.

#include <array>
#include <string>

#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Texture;

/// A picture (or a rectangle of one). Anchored at its middle by default.
class Sprite : public Make<Sprite, Node> {
public:
    Sprite();
    bool init();
    /// From a picture file, resolved through the search paths.
    bool init(const std::string& file);
    /// From a rectangle (texture pixels, top-left origin) of a picture file.
    bool init(const std::string& file, const Rect& rect);
    bool init(Texture* texture);

    void setTexture(Texture* texture);
    /// Changes the picture to another file, keeping position and scale.
    void setFile(const std::string& file);
    Texture* texture() const { return texture_.get(); }
    void setTextureRect(const Rect& rect);
    Rect textureRect() const { return rect_; }
    void setFlipX(bool f) {
        if (f != flipX_) Redraw::needed();
        flipX_ = f;
    }
    void setFlipY(bool f) {
        if (f != flipY_) Redraw::needed();
        flipY_ = f;
    }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    /// The file the sprite was made from (empty for a texture).
    const std::string& file() const { return file_; }

    void draw(Canvas& canvas, const Affine& toWorld, float opacity) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    std::string file_;
    bool flipX_ = false, flipY_ = false;
};

/// A picture cut in nine: the corners keep their size, the edges stretch along and the
/// middle stretches both ways, so that the picture fills any preferred size.
class NineSliceSprite : public Make<NineSliceSprite, Node> {
public:
    NineSliceSprite();
    bool init();
    /// `capInsets` is the middle (stretching) rectangle, in picture pixels from the top
    /// left; an empty rectangle takes the middle third each way.
    bool init(const std::string& file, const Rect& capInsets = Rect());
    bool init(const std::string& file, const Rect& capInsets, Size preferred);

    void setPreferredSize(Size s);
    Size preferredSize() const { return contentSize(); }
    void setContentSize(Size s) override;
    void setCapInsets(const Rect& insets);
    Rect capInsets() const { return insets_; }
    /// The picture's size in pixels.
    Size originalSize() const;
    Texture* texture() const { return texture_.get(); }
    const std::string& file() const { return file_; }

    /// The nine destination rectangles (local coordinates, bottom-left origin), row by row
    /// from the top: top-left, top, top-right, left, middle, right, bottom-left, ...
    std::array<Rect, 9> destinationRects() const;

    void draw(Canvas& canvas, const Affine& toWorld, float opacity) override;

private:
    Rect effectiveInsets() const;
    void drawSlices(Canvas& canvas, const Affine& toWorld, Color4 tint);
    /// Draws the nine pieces once into a picture of the size they take on the output and
    /// that picture from then on (a stretched, blended piece costs a pass over its pixels
    /// on the CPU each time); false when the node is turned or mirrored, or the renderer cannot.
    bool drawComposed(Canvas& canvas, const Affine& toWorld, Color4 tint);
    Ref<Texture> texture_;
    Rect insets_;
    std::string file_;
    Ref<Texture> composed_;  // the nine pieces, at composedFor_
    struct Composition {
        int width = 0, height = 0;
        Rect insets;
        Size size;
        const Texture* picture = nullptr;
        bool operator==(const Composition&) const = default;
    } composedFor_;
};

}  // namespace engine
