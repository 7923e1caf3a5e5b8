/*
 * Wraps text to a width, measures it and paints it into a texture that each label keeps, so that a
 * frame costs one draw call. Setters that affect line breaks mark the layout dirty; relayout()
 * then rebuilds lines, widths and content size. draw() paints again when the texture is gone or
 * the scale, colour or outline has changed. Measuring and painting share the faces held by Fonts,
 * which are resized in place, so a face must be fetched at the wanted size right before it is
 * used.
 */
#include "engine/graphics/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// A failed start is not remembered: the next call tries again.
bool ensureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        logf("fonts: %s", TTF_GetError());
        return false;
    }
    return true;
}

// Gives the font file and the face index within it, or an empty path on failure. Fontconfig
// answers with its nearest match, so the file may belong to another family than the one asked for.
std::pair<std::string, int> fontconfigMatch(const char* pattern) {
    static bool ready = FcInit();
    if (!ready) return {"", 0};
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return {"", 0};
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* m = FcFontMatch(nullptr, p, &result);
    std::pair<std::string, int> out{"", 0};
    if (m) {
        FcChar8* file = nullptr;
        int index = 0;
        // The string belongs to the pattern, so it is copied into `out` before the pattern is
        // destroyed.
        if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch) out.first = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(m, FC_INDEX, 0, &index) == FcResultMatch) out.second = index;
        FcPatternDestroy(m);
    }
    FcPatternDestroy(p);
    return out;
}

/// Byte length of the UTF-8 character starting at `s[i]` (1 for a broken byte).
std::size_t charLength(const std::string& s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell the length: 0xE4 shifted right by 4 is 14, so three bytes.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A character cut off by the end of the text counts only the bytes that are there.
    return std::min(n, s.size() - i);
}

// ASCII punctuation counts as part of a word, so "end." stays in one piece when wrapped.
bool isWordByte(unsigned char c) { return c < 0x80 && c != ' ' && c != '\n' && c != '\t'; }

}  // namespace

Fonts& Fonts::shared() {
    static Fonts f;
    return f;
}

// A name with a font file's ending is looked up among the game's files first. Any other name, or a
// file not found, falls back to the regular or bold system face, chosen by "Bold" or "bold" in the
// name.
std::pair<std::string, int> Fonts::fileFor(const std::string& fontName) {
    static std::pair<std::string, int> regular = fontconfigMatch("Noto Sans CJK SC:style=Regular");
    static std::pair<std::string, int> bold = fontconfigMatch("Noto Sans CJK SC:style=Bold");
    auto ends = [&](const char* suffix) {
        std::string s(suffix);
        return fontName.size() > s.size() && fontName.compare(fontName.size() - s.size(), s.size(), s) == 0;
    };
    if (ends(".ttf") || ends(".ttc") || ends(".otf")) {
        std::string path = FileUtils::shared().fullPathFor(fontName);
        if (!path.empty()) return {path, 0};
    }
    bool wantsBold = fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
    if (wantsBold && !bold.first.empty()) return bold;
    return regular;
}

// Returns a borrowed face, or null when none can be opened. There is one per file and index,
// whatever names lead to it, so a later call with another size also changes the face that an
// earlier caller still holds.
TTF_Font* Fonts::face(const std::string& fontName, int pixelSize) {
    if (!ensureTtf()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto [file, index] = fileFor(fontName);
    for (auto& o : open_) {
        if (o.file != file || o.index != index) continue;
        // If resizing fails, the recorded size stays as it was and the face is returned at that
        // size; the next call tries again.
        if (o.size != pixelSize && TTF_SetFontSize(o.font, pixelSize) == 0) o.size = pixelSize;
        return o.font;
    }
    TTF_Font* f = file.empty() ? nullptr : TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (!f) {
        // Reported once per run, since text is measured many times over and would flood the log.
        static bool told = false;
        if (!told) logf("fonts: no face for %s (%s)", fontName.c_str(), TTF_GetError());
        told = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_.push_back({file, index, pixelSize, f});
    return f;
}

// Pointers handed out by face() are dead after this; the next face() call opens the file afresh.
void Fonts::closeAll() {
    for (auto& o : open_) TTF_CloseFont(o.font);
    open_.clear();
}

// Faces come in whole sizes, so the width is measured at the rounded size and scaled to the exact
// one: at 20.4 the face is set to 20, and a width of 100 becomes 102.
float measureText(const std::string& text, const std::string& fontName, float fontSize) {
    TTF_Font* f = Fonts::shared().face(fontName, static_cast<int>(std::lround(fontSize)));
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text.c_str(), &w, &h);
    // The lower bound of 1 matches the clamp in face() and keeps sizes below 0.5 from dividing by
    // zero.
    return static_cast<float>(w) * fontSize / std::max(1.0f, std::round(fontSize));
}

namespace {
// Where the last UTF-8 character of a non-empty text begins.
std::size_t lastCharStart(const std::string& text) {
    // An empty text would wrap this index round, hence the precondition. Bytes of the form
    // 10xxxxxx continue a character and are stepped over.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    return i;
}

// The marks that end a phrase or close a bracket, which a line may not begin with.
bool closesText(const std::string& unit) {
    // The ASCII marks match only when they form a unit alone, such as a comma between two Chinese
    // characters; in "end." the mark is already part of the word.
    static constexpr std::string_view kClosing[] = {"。", "，", "、", "；", "：", "？", "！", "）",
                                                    "」", "』", "】", "》", "〉", "”",  "’",  "…",
                                                    ",",  ".",  ";",  ":",  "?",  "!",  ")"};
    for (std::string_view mark : kClosing)
        if (unit == mark) return true;
    return false;
}
}  // namespace

// Fills each line greedily, paragraph by paragraph. With a width of zero or less, only newlines
// break the text. Each newline starts another line, so an empty text gives one empty line and a
// trailing newline adds one.
std::vector<std::string> wrapText(const std::string& text, const std::string& fontName, float fontSize, float width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (width <= 0) {
            lines.push_back(para);
        } else {
            // Units: a Latin word, a single blank, or one other character.
            std::vector<std::string> units;
            for (std::size_t i = 0; i < para.size();) {
                if (isWordByte(static_cast<unsigned char>(para[i]))) {
                    std::size_t j = i;
                    while (j < para.size() && isWordByte(static_cast<unsigned char>(para[j]))) ++j;
                    units.push_back(para.substr(i, j - i));
                    i = j;
                } else {
                    std::size_t n = charLength(para, i);
                    units.push_back(para.substr(i, n));
                    i += n;
                }
            }
            std::string line;
            auto flush = [&] {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                // An empty line is pushed too, which keeps blank lines between paragraphs.
                lines.push_back(line);
                line.clear();
            };
            bool any = false;
            std::size_t lastUnit = 0;  // bytes of the unit that ends `line`
            for (std::size_t u = 0; u < units.size(); ++u) {
                const std::string& unit = units[u];
                // `any` is still false at the start of a paragraph, so a leading blank survives
                // there as indentation, while blanks after a wrap are dropped.
                if (line.empty() && unit == " " && any) continue;  // no blank at a line start
                // The joined line is measured as a whole, as kerning can make it differ from the
                // sum of its parts. An empty line accepts any unit, so a unit that is too wide
                // cannot stall the loop.
                if (measureText(line + unit, fontName, fontSize) <= width || line.empty()) {
                    if (line.empty() && measureText(unit, fontName, fontSize) > width && unit.size() > 1) {
                        // A word wider than the line: break it between characters.
                        std::string piece;
                        for (std::size_t i = 0; i < unit.size();) {
                            std::size_t n = charLength(unit, i);
                            std::string next = piece + unit.substr(i, n);
                            // A piece takes at least one character even if that alone is too wide,
                            // so no empty lines come out.
                            if (!piece.empty() && measureText(next, fontName, fontSize) > width) {
                                line = piece;
                                flush();
                                piece = unit.substr(i, n);
                            } else {
                                piece = next;
                            }
                            i += n;
                        }
                        // The remainder stays open, so that following units can still join it.
                        line = piece;
                        // Only the last character counts as the unit here, so a closing mark that
                        // follows pulls down one character and not the whole remainder.
                        lastUnit = piece.empty() ? 0 : piece.size() - lastCharStart(piece);
                    } else {
                        line += unit;
                        // Zero after a blank means that there is nothing to carry along to the
                        // next line.
                        lastUnit = unit == " " ? 0 : unit.size();
                    }
                    any = true;
                } else if (closesText(unit) && lastUnit > 0 && lastUnit < line.size()) {
                    // A closing mark never starts a line: it takes the character before it along.
                    std::string carried = line.substr(line.size() - lastUnit);
                    // With room for three characters, "你好吗。" has `line` at 9 bytes and `lastUnit`
                    // at 3: "你好" is flushed and "吗。" starts the next line. A line made of that one
                    // unit alone is not carried, as it would leave an empty line behind.
                    line.erase(line.size() - lastUnit);
                    flush();
                    line = carried + unit;
                    lastUnit = unit.size();
                } else {
                    flush();
                    // The blank at which the line broke is swallowed by the break.
                    if (unit != " ") line = unit;
                    lastUnit = unit == " " ? 0 : unit.size();
                }
            }
            flush();
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
Label::~Label() = default;

bool Label::init(const std::string& text, const std::string& fontName, float fontSize) {
    // Zero dimensions mean no wrapping and a content size taken from the text.
    return init(text, fontName, fontSize, Size(), TextAlign::Left, VerticalAlign::Top);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions, TextAlign align,
                 VerticalAlign valign) {
    text_ = text;
    // This name has neither a file ending nor "Bold" in it, so fileFor() resolves it to the
    // regular system face.
    fontName_ = fontName.empty() ? "Arial" : fontName;
    fontSize_ = fontSize > 0 ? fontSize : 24;
    dimensions_ = dimensions;
    align_ = align;
    valign_ = valign;
    dirty_ = true;
    Redraw::needed();
    // Laid out at once, because the content size is only updated in relayout() and callers may
    // position by it straight away.
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    // An unchanged text keeps its layout and texture, so setting it every frame is cheap.
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
    Redraw::needed();
    relayout();
}

void Label::setFontName(const std::string& name) {
    fontName_ = name.empty() ? "Arial" : name;
    dirty_ = true;
    Redraw::needed();
    relayout();
}

void Label::setFontSize(float size) {
    if (size <= 0 || size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
    Redraw::needed();
    relayout();
}

void Label::setDimensions(Size d) {
    dimensions_ = d;
    dirty_ = true;
    Redraw::needed();
    relayout();
}

void Label::setHorizontalAlignment(TextAlign a) {
    align_ = a;
    // Alignment moves lines within the picture but changes neither breaks nor size, so the layout
    // stays and only the texture goes.
    texture_.reset();
    Redraw::needed();
}

void Label::setVerticalAlignment(VerticalAlign a) {
    valign_ = a;
    texture_.reset();
    Redraw::needed();
}

// The texture need not be dropped here: draw() compares the outline with the one last painted. The
// outline does not enter into the content size.
void Label::setOutline(Color3 colour, float width) {
    outlineColour_ = colour;
    outlineWidth_ = std::max(0.0f, width);
    Redraw::needed();
}

float Label::lineHeight() const {
    TTF_Font* f = Fonts::shared().face(fontName_, static_cast<int>(std::lround(fontSize_)));
    // Without a face, an estimate keeps the height above zero, which relayout() relies on when
    // dividing by it.
    if (!f) return fontSize_ * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(f)) * fontSize_ / std::max(1.0f, std::round(fontSize_));
}

const std::vector<std::string>& Label::lines() const {
    relayout();
    return lines_;
}

void Label::relayout() const {
    if (!dirty_) return;
    dirty_ = false;
    texture_.reset();
    // An empty text gets no lines at all, unlike the single empty one from wrapText(), so its
    // automatic height is zero and draw() returns early.
    lines_ = text_.empty() ? std::vector<std::string>{} : wrapText(text_, fontName_, fontSize_, dimensions_.width);
    float lh = lineHeight();
    if (dimensions_.height > 0 && !lines_.empty()) {
        // The small allowance absorbs rounding: a height of 100 with lines of 33.34 gives 2.9994,
        // which would otherwise count as two lines instead of three. At least one line is kept,
        // however low the box.
        std::size_t fit =
            std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(dimensions_.height / lh + 0.01f)));
        if (lines_.size() > fit) lines_.resize(fit);
    }
    lineWidths_.clear();
    float widest = 0;
    for (auto& l : lines_) {
        lineWidths_.push_back(measureText(l, fontName_, fontSize_));
        widest = std::max(widest, lineWidths_.back());
    }
    // Width and height are settled separately: a given one is kept as it is, a missing one is
    // taken from the text and rounded up.
    Size s(dimensions_.width > 0 ? dimensions_.width : std::ceil(widest),
           dimensions_.height > 0 ? dimensions_.height : std::ceil(lh * static_cast<float>(lines_.size())));
    // Layout happens on demand from const getters, yet the size lives in the base node, hence the
    // cast.
    const_cast<Label*>(this)->setContentSize(s);
}

// One rectangle per line, in the label's own coordinates with y up, matching lines() by index.
std::vector<Rect> Label::lineRects() const {
    relayout();
    std::vector<Rect> out;
    Size s = contentSize();
    float lh = lineHeight();
    float total = lh * static_cast<float>(lines_.size());
    // `top` is the upper edge of the text block. Centred, a height of 100 with 60 of text gives
    // 80, leaving 20 above and 20 below.
    float top = valign_ == VerticalAlign::Top      ? s.height
                : valign_ == VerticalAlign::Center ? (s.height + total) / 2
                                                   : total;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        float w = lineWidths_[i];
        float x = align_ == TextAlign::Left ? 0 : align_ == TextAlign::Center ? (s.width - w) / 2 : s.width - w;
        // The origin is the line's lower edge, so the first line already lies one line height
        // below `top`.
        out.emplace_back(x, top - lh * static_cast<float>(i + 1), w, lh);
    }
    return out;
}

namespace {

// The glyph coverage of `mask` (white glyphs, coverage in alpha) painted in `fill`, with an
// edge in `edge` around it: the glyphs at each of `shifts` (pixels, y down) under the glyphs
// themselves, all at `pad` pixels from the new picture's sides. Straight alpha, as the
// pictures are drawn.
SDL_Surface* paintGlyphs(SDL_Surface* mask, Color3 fill, Color3 edge, const std::vector<SDL_Point>& shifts, int pad) {
    // The new surface is the caller's to free, and `mask` is left as it was. The padding must be
    // at least the largest shift, or the edge is cut off at the sides.
    const int w = mask->w + 2 * pad, h = mask->h + 2 * pad;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!out) return nullptr;
    // ABGR8888 lies in memory as R, G, B, A.
    auto coverage = [&](int x, int y) -> int {
        // Shifted and padded positions reach beyond the mask; they count as bare.
        if (x < 0 || y < 0 || x >= mask->w || y >= mask->h) return 0;
        return static_cast<const std::uint8_t*>(mask->pixels)[y * mask->pitch + x * 4 + 3];
    };
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            const int mx = x - pad, my = y - pad;
            int edgeA = 0;
            for (const SDL_Point& s : shifts) {
                // Each shifted copy laid over the last: a over b is a + b - a b.
                const int a = coverage(mx - s.x, my - s.y);
                // Two coverages of 128 give 256 - 64 = 192; adding 127 rounds the division by 255.
                edgeA = a + edgeA - (a * edgeA + 127) / 255;
            }
            const int fillA = coverage(mx, my);
            const int outA = fillA + edgeA - (fillA * edgeA + 127) / 255;
            std::uint8_t* px = row + x * 4;
            if (outA == 0) {
                // Clear pixels still carry the fill colour, so that filtering a scaled picture
                // does not pull a dark fringe into the glyph edges.
                px[0] = fill.r, px[1] = fill.g, px[2] = fill.b, px[3] = 0;
                continue;
            }
            // The fill over the edge: each channel weighted by what shows of it.
            const int edgeShown = edgeA * (255 - fillA) / 255;
            // Half-covering white fill (128) over a full black edge (255) shows 127 of the edge
            // and gives outA 255, so the channel is 128. The two weights never add up to more than
            // outA, so the result fits a byte.
            auto mix = [&](int f, int e) {
                return static_cast<std::uint8_t>((f * fillA + e * edgeShown + outA / 2) / outA);
            };
            px[0] = mix(fill.r, edge.r);
            px[1] = mix(fill.g, edge.g);
            px[2] = mix(fill.b, edge.b);
            px[3] = static_cast<std::uint8_t>(outA);
        }
    }
    return out;
}

}  // namespace

void Label::draw(Canvas& canvas, const Affine& toWorld, float opacity) {
    relayout();
    if (lines_.empty()) return;
    // Rasterise at the output's density along this node's on-screen scale.
    float onScreen = std::sqrt(std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c));
    // The determinant is the area scale and its root the length scale: doubled both ways gives 4,
    // hence 2. The clamp bounds the texture size at extreme zooms.
    float scale = std::clamp(canvas.pixelScale() * onScreen, 0.25f, 8.0f);
    // Steps of an eighth keep a slow zoom from painting anew each frame: 1.03 and 1.05 both become
    // 1.
    scale = std::round(scale * 8) / 8;
    const Color3 c = color();
    // The colours are painted into the picture once, so that each frame draws it with one
    // plain copy (a tinted copy, nine of them with an edge, costs several times as much).
    if (!texture_ || rasterScale_ != scale || rasterColour_ != c || rasterEdgeWidth_ != outlineWidth_ ||
        (outlineWidth_ > 0 && rasterEdgeColour_ != outlineColour_)) {
        // If anything below fails, the texture stays null and the next draw tries again.
        texture_.reset();
        rasterScale_ = scale;
        rasterColour_ = c;
        rasterEdgeColour_ = outlineColour_;
        rasterEdgeWidth_ = outlineWidth_;
        int px = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
        // The lines are placed at the layout size first; then the face is set to the raster size.
        auto rects = lineRects();
        // lineRects() fetches the same shared face at the layout size through lineHeight(), so
        // fetching this one earlier would leave it at the wrong size.
        TTF_Font* f = Fonts::shared().face(fontName_, px);
        if (!f) return;
        Size s = contentSize();
        int W = std::max(1, static_cast<int>(std::ceil(s.width * scale)));
        int H = std::max(1, static_cast<int>(std::ceil(s.height * scale)));
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!target) return;
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // Skipped without dropping it from the count, so that `i` still matches `rects`.
            if (lines_[i].empty()) continue;
            SDL_Surface* line = TTF_RenderUTF8_Blended(f, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
            if (!line) continue;
            const Rect& r = rects[i];
            // Line rectangles are y-up; the surface is y-down.
            SDL_Rect dst{static_cast<int>(std::lround(r.minX() * scale)),
                         static_cast<int>(std::lround((s.height - r.maxY()) * scale)), line->w, line->h};
            // Blended, not copied: line boxes may overlap, and the clear part of one must not wipe
            // out the glyphs of another.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(line, nullptr, target, &dst);
            SDL_FreeSurface(line);
        }
        // The edge: the glyphs shifted by its width in eight directions.
        std::vector<SDL_Point> shifts;
        rasterPad_ = 0;
        if (outlineWidth_ > 0) {
            const int d = static_cast<int>(std::lround(outlineWidth_ * scale));
            // Diagonal shifts are shortened by the root of one half to keep the edge even: width 2
            // at scale 2 gives d = 4 and k = 3.
            const int k = static_cast<int>(std::lround(outlineWidth_ * 0.7071f * scale));
            shifts = {{d, 0}, {-d, 0}, {0, d}, {0, -d}, {k, k}, {-k, k}, {k, -k}, {-k, -k}};
            // No shift goes further than `d`, so this much padding holds the whole edge.
            rasterPad_ = d;
        }
        SDL_Surface* painted = paintGlyphs(target, c, outlineColour_, shifts, rasterPad_);
        SDL_FreeSurface(target);
        if (!painted) return;
        texture_ = Texture::createFromSurface(painted, "label:" + text_);
    }
    if (!texture_) return;
    // Taken from the real pixel size, which was rounded up: 101 points at scale 1.5 give 152
    // pixels, drawn as 101.33 points so that the glyphs are not squeezed.
    const Size size(texture_->pixelSize().width / scale, texture_->pixelSize().height / scale);
    // Opacity goes into the tint and not into the picture, so a fade does not repaint the text.
    const auto alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
    const float pad = static_cast<float>(rasterPad_) / scale;
    // Moves the picture back by its padding, so the glyphs stay where they would be without an
    // outline and the edge reaches outside the content box.
    const Affine at = rasterPad_ ? toWorld * Affine::translation(-pad, -pad) : toWorld;
    canvas.drawTexture(*texture_, Rect(Vec2(), texture_->pixelSize()), at, size, Color4(255, 255, 255, alpha));
}

}  // namespace engine
