#pragma once
// Text on screen. Faces come from fontconfig (Noto Sans CJK, so that Chinese always has its
// glyphs); the names "Arial", "Arial-BoldMT" and "Thonburi" map to the regular and bold
// faces. Glyphs are rasterised at the output's pixel density, so text stays sharp on dense
// screens. With dimensions, text wraps inside that box (between words for Latin text, between
// any two characters for Chinese) and is aligned in it.

#include <string>
#include <vector>

#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"

struct _TTF_Font;

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Font files, opened once each: one face serves every size (a face of the large CJK fonts
/// holds megabytes of tables).
class Fonts {
public:
    static Fonts& shared();
    ~Fonts() { closeAll(); }
    /// The face for a font name, set to a pixel size (never null once a face is installed).
    /// It stays at that size until the next call, so use it before asking for another.
    _TTF_Font* face(const std::string& fontName, int pixelSize);
    /// The file and face index the name maps to.
    std::pair<std::string, int> fileFor(const std::string& fontName);
    void closeAll();

private:
    struct Open {
        std::string file;
        int index;
        int size;
        _TTF_Font* font;
    };
    std::vector<Open> open_;
};

/// Width in points of `text` in the font at `fontSize` (for layout and cutting to a width).
float measureText(const std::string& text, const std::string& fontName, float fontSize);
/// Breaks `text` into lines no wider than `width` points (newlines always break).
std::vector<std::string> wrapText(const std::string& text, const std::string& fontName, float fontSize, float width);

class Label : public Make<Label, Node> {
public:
    Label();
    ~Label() override;
    bool init() { return init("", "Arial", 24); }
    bool init(const std::string& text, const std::string& fontName, float fontSize);
    /// With `dimensions` (0 width: no wrapping; 0 height: as tall as the text needs).
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextAlign align = TextAlign::Left, VerticalAlign valign = VerticalAlign::Top);

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& name);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    void setDimensions(Size d);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign a);
    void setVerticalAlignment(VerticalAlign a);

    /// A dark edge around the glyphs keeps a pale text readable on a light picture (width 0: none).
    void setOutline(Color3 colour, float width);

    /// The laid-out lines (after wrapping and cutting to the box).
    const std::vector<std::string>& lines() const;
    /// The line height in points.
    float lineHeight() const;
    /// Where each line sits in the label's own coordinates (left edge and baseline box).
    std::vector<Rect> lineRects() const;

    void draw(Canvas& canvas, const Affine& toWorld, float opacity) override;

private:
    void relayout() const;
    std::string text_, fontName_;
    float fontSize_ = 24;
    Size dimensions_;
    TextAlign align_ = TextAlign::Left;
    VerticalAlign valign_ = VerticalAlign::Top;
    Color3 outlineColour_;
    float outlineWidth_ = 0;
    mutable bool dirty_ = true;
    mutable std::vector<std::string> lines_;
    mutable std::vector<float> lineWidths_;
    // The drawn text: the glyphs in the label's colour, with the edge around them, as last
    // rasterised (scale, colours and edge width it was made with).
    mutable Ref<Texture> texture_;
    mutable float rasterScale_ = 0;
    mutable Color3 rasterColour_;
    mutable Color3 rasterEdgeColour_;
    mutable float rasterEdgeWidth_ = 0;
    mutable int rasterPad_ = 0;  // pixels of room for the edge on each side
};

}  // namespace engine
