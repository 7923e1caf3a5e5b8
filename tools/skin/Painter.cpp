/*
 * Draws one small picture, such as a button, frame, icon or ring, onto a cairo context from a
 * recipe and an optional text. `paint` finds the recipe's kind in a table of member pointers,
 * shifts the origin past the padding, builds a short-lived `Painting` for the box that is left and
 * calls the chosen method. Those methods share cairo's current path and source: a shape helper
 * adds a path, `fillVertical` and `gloss` keep it, and a stroke or `cairo_new_path` must use it up
 * before the next shape. Problems with tones or texts do not stop the drawing; they are left in
 * `Painting::error`, which `paint` returns, empty meaning success.
 */
#include "Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

namespace skin {
namespace {

// Channels run from 0 to 1, the range cairo takes, not 0 to 255.
struct Rgb {
    double r, g, b;
};

// Turns 0-255 channels into cairo's range, so rgb(255, 51, 0) gives 1.0, 0.2 and 0.0.
constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

// The fill runs from `top` to `bottom`, and `border` colours the edge. In the dark tones "ink" and
// "night" the border is lighter than the fill, so it must not be assumed to be the darkest of the
// three.
struct Tone {
    Rgb top, bottom, border;
};

// One palette for every picture.
const std::map<std::string, Tone>& tones() {
    // Built on the first call and kept for the life of the program, so references into it stay
    // valid. The "jade" row has to stay: `Painting::tone` falls back on it through `at`, which
    // throws for a missing key.
    static const std::map<std::string, Tone> table = {
        {"jade", {rgb(84, 168, 186), rgb(30, 92, 122), rgb(14, 48, 70)}},
        {"gold", {rgb(252, 206, 96), rgb(214, 122, 30), rgb(112, 58, 10)}},
        {"grey", {rgb(156, 156, 160), rgb(96, 96, 102), rgb(54, 54, 58)}},
        {"green", {rgb(118, 190, 96), rgb(48, 124, 52), rgb(22, 66, 24)}},
        {"red", {rgb(228, 98, 78), rgb(160, 36, 32), rgb(90, 16, 14)}},
        {"brown", {rgb(184, 134, 88), rgb(116, 72, 40), rgb(62, 36, 18)}},
        {"ink", {rgb(66, 50, 44), rgb(30, 22, 20), rgb(214, 170, 90)}},
        {"night", {rgb(40, 46, 78), rgb(14, 16, 34), rgb(150, 140, 200)}},
        {"purple", {rgb(170, 110, 214), rgb(92, 44, 140), rgb(50, 20, 80)}},
        {"blue", {rgb(96, 150, 236), rgb(36, 72, 170), rgb(18, 34, 90)}},
        {"orange", {rgb(250, 160, 70), rgb(200, 86, 20), rgb(110, 44, 8)}},
        {"white", {rgb(250, 248, 240), rgb(214, 208, 196), rgb(120, 110, 96)}},
        {"tan", {rgb(196, 150, 104), rgb(150, 108, 70), rgb(80, 55, 37)}},
    };
    return table;
}

const Rgb kGold = rgb(232, 190, 100);
const Rgb kGoldLight = rgb(255, 228, 150);
const Rgb kInk = rgb(24, 16, 12);

// Replaces the current source, including a gradient left behind by `fillVertical`, which is why it
// comes before strokes and plain fills.
void set(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Adds a closed rounded rectangle to the current path and paints nothing. The arcs run clockwise
// from the top right corner, and cairo joins the end of one arc to the start of the next with a
// line, which yields the straight sides.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side and never drops below 0, so the corners cannot
    // overlap: 18 asked for on a 100 by 20 box becomes 10.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    // Without a new sub-path the first arc would be joined by a line to whatever point was current
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the current path with a vertical gradient and keeps the path, so the caller can stroke the
// same outline. A caller that does not stroke has to clear the path itself. Above `y0` and below
// `y1` the end colours simply continue.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1.0) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // This drops only the local reference; the context holds its own and keeps the gradient as its
    // source until another one is set.
    cairo_pattern_destroy(p);
}

// A soft white sheen over the upper part of the current path.
void gloss(cairo_t* cr, double y0, double y1, double strength = 0.30) {
    // The current path is not part of what cairo saves, so it outlives the restore and can still
    // be stroked, while the clip and the white source are undone.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The sheen reaches zero at 55% of the height: from 1 to 101 it ends at 56, and below that it
    // adds nothing.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// The state of one drawing. It is filled by position in `paint`, so the order of the first five
// fields and `error` matters. The recipe is only referenced and must outlive the object, while the
// text is a copy because `page` empties it for a while.
struct Painting {
    cairo_t* cr;
    const PictureRecipe& recipe;
    std::string text;
    // The size left inside the padding; the methods draw from (0, 0) to (w, h).
    double w, h;
    // Empty while all is well. A later failure replaces an earlier one, so only the last message
    // reaches the caller.
    std::string error;

    // The recipe's own tone wins over `fallback`, which each kind chooses for itself. An unknown
    // name is recorded as an error and the drawing goes on in jade, so the caller has to look at
    // the returned message and not at the picture.
    Tone tone(const std::string& fallback) {
        const std::string name = recipe.option("tone", fallback);
        auto it = tones().find(name);
        if (it == tones().end()) {
            error = "unknown tone '" + name + "'";
            return tones().at("jade");
        }
        return it->second;
    }

    // Lays out `s` centred at (cx, cy), shrinking until it fits `maxWidth`; unknown glyphs fail.
    void label(const std::string& s, double cx, double cy, double px, Rgb colour, bool bold, double maxWidth,
               double outline = 0, Rgb outlineColour = kInk, const char* family = "Noto Sans CJK SC") {
        if (s.empty()) return;
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, family);
        pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_text(layout, s.c_str(), -1);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        int tw = 0, th = 0;
        // Tries whole steps down from `px` while the size is at least 6: a start of 8.4 tries 8.4,
        // 7.4 and 6.4. `tw` keeps the width of the last size tried, which the check below relies
        // on.
        for (double size = px; size >= 6; size -= 1) {
            // An absolute size is in device units, not points, so the result does not depend on a
            // resolution setting.
            pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
            // The layout keeps its own copy of the description, so a changed size has no effect
            // until it is set again.
            pango_layout_set_font_description(layout, font);
            pango_layout_get_pixel_size(layout, &tw, &th);
            if (tw <= maxWidth) break;
        }
        // A missing glyph is reported ahead of a bad fit, since the width of placeholder boxes
        // says little. In either case the text is still drawn below.
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
            error = "no font has every glyph of \"" + s + "\"";
        } else if (tw > maxWidth + 0.5) {
            // Reached when even the smallest size tried is too wide. Measured widths are whole
            // pixels and `maxWidth` often is not, so half a pixel is allowed: 89 passes against
            // 88.6 but fails against 88.4.
            error = "\"" + s + "\" does not fit in " + std::to_string(static_cast<int>(maxWidth)) + " px";
        }
        // Measured only after the loop, because the extents depend on the size it settled on.
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Centre the inked glyphs vertically, the logical box horizontally.
        const double x = cx - logical.width / 2.0 - logical.x;
        // `ink.y` is the gap between the layout's top and the first inked row. With a gap of 8, an
        // ink height of 20 and `cy` 50, the layout starts at 32 and the ink covers 40 to 60.
        const double y = cy - (ink.y + ink.height / 2.0);
        cairo_move_to(cr, x, y);
        if (outline > 0) {
            pango_cairo_layout_path(cr, layout);
            set(cr, outlineColour, 0.9);
            // A stroke lies half inside and half outside the glyph edge, and the fill drawn
            // afterwards covers the inner half. Doubling the width therefore leaves `outline`
            // pixels showing.
            cairo_set_line_width(cr, outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            // The stroke used up the path and with it the current point, from which the layout is
            // drawn.
            cairo_move_to(cr, x, y);
        }
        set(cr, colour);
        pango_cairo_show_layout(cr, layout);
        pango_font_description_free(font);
        g_object_unref(layout);
    }

    void glyph(const std::string& g, double cx, double cy, double px) {
        // Lets callers pass an unset glyph without checking it first.
        if (g.empty()) return;
        // Emoji come from the colour face; a CJK character is drawn in gold with an outline.
        const bool emoji = static_cast<unsigned char>(g[0]) >= 0xF0 || g.find("\xE2") == 0;
        // In UTF-8 a first byte of 0xF0 or more starts a four-byte character, where most emoji
        // live, and 0xE2 starts the symbols from U+2000 to U+2FFF. Common CJK characters start
        // with 0xE4 to 0xE9 and take the other branch, where the outline is px / 18 but at least
        // 1.5, so 54 px gets 3.
        if (emoji) label(g, cx, cy, px, rgb(255, 255, 255), false, w * 0.95, 0, kInk, "Noto Color Emoji");
        else label(g, cx, cy, px, kGoldLight, true, w * 0.92, std::max(1.5, px / 18));
    }

    // The recipe's `r` replaces the kind's own default; a value too large for the box is cut down
    // later by `roundRect`.
    double radius(double fallback) { return recipe.number("r", fallback); }

    // ---- kinds ----

    void button() {
        const Tone t = tone("jade");
        const double r = radius(std::min(12.0, h / 4));
        // The path sits 1 px inside because the 2 px border is centred on it, so the border covers
        // 0 to 2 and is not cut off at the picture's edge.
        roundRect(cr, 1, 1, w - 2, h - 2, r);
        fillVertical(cr, t.top, t.bottom, 1, h - 1);
        gloss(cr, 1, h - 1);
        set(cr, t.border);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // The half pixel puts the 1 px highlight exactly on the pixels from 3 to 4. Its radius
        // shrinks by the same 2.5 px as its box, which keeps the two outlines parallel in the
        // corners.
        roundRect(cr, 3.5, 3.5, w - 7, h - 7, std::max(0.0, r - 2.5));
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        const std::string g = recipe.option("glyph");
        // A glyph alone is centred, but beside a text it moves up to 40% of the height and the
        // text down to 78%: 40 and 78 on a button 100 high.
        if (!g.empty()) glyph(g, w / 2, text.empty() ? h / 2 : h * 0.4, std::min(w, h) * 0.5);
        if (!text.empty())
            label(text, w / 2, g.empty() ? h / 2 : h * 0.78, recipe.number("font", h * 0.42), rgb(255, 255, 255), true,
                  w - 12, 1.5, t.border);
    }

    void panel() {
        const Tone t = tone("ink");
        const double r = radius(18);
        roundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        // `alpha` is given as 0 to 255 and thins only the fill; the default 240 is about 0.94. The
        // outer border stays opaque.
        fillVertical(cr, t.top, t.bottom, 0, h, recipe.number("alpha", 240) / 255.0);
        set(cr, t.border);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // The inner frame normally lies 8 px in, but small panels use a sixth of their side, so it
        // always has room: a height of 30 gives 5, and a frame 19 high.
        const double inset = std::min({8.0, w / 6, h / 6});
        roundRect(cr, inset + 0.5, inset + 0.5, w - 2 * inset - 1, h - 2 * inset - 1, std::max(0.0, r - inset));
        set(cr, t.border, 0.45);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        if (!text.empty()) label(text, w / 2, h / 2, recipe.number("font", 30), kGold, true, w - 24);
    }

    void shade() {
        // Given as 0 to 255 like the other alphas, so the default 150 is about 0.59.
        const double a = recipe.number("alpha", 150) / 255.0;
        if (recipe.flag("soft")) {
            // A round blot: darkest in the middle, fading to nothing before its edge, so that
            // no corner of the square shows on what lies below.
            const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
            cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, a);
            // Most of the darkness is kept past the halfway point: an alpha of 0.6 is still 0.45
            // at 55% of the radius, then falls to 0.
            cairo_pattern_add_color_stop_rgba(p, 0.55, 0, 0, 0, a * 0.75);
            cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            return;
        }
        cairo_set_source_rgba(cr, 0, 0, 0, a);
        cairo_paint(cr);
    }

    void blank() {
        // A bare picture; with a text, its "|"-separated lines are captions set flush right,
        // one a row (`top=` the first row's middle, `gap=` the rows' pitch), for the values
        // that labels of the screen show just right of the picture.
        if (text.empty()) return;
        const double gap = recipe.number("gap", 45);
        const double px = recipe.number("font", 30);
        // By default the first row is centred in its own pitch, so a gap of 45 puts rows at 22.5,
        // 67.5 and 112.5.
        double y = recipe.number("top", gap / 2);
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line, '|')) {
            // An empty line draws nothing but still moves `y` on, so "a||b" leaves the second row
            // free.
            rightLabel(line, w - 4, y, px, kGoldLight, w - 8);
            y += gap;
        }
    }

    // Differs from `label` in that it never shrinks the text: rows drawn with the same `px` keep
    // one size, and a line that is too wide becomes an error instead.
    void rightLabel(const std::string& s, double right, double cy, double px, Rgb colour, double maxWidth) {
        if (s.empty()) return;
        PangoLayout* layout = pango_cairo_create_layout(cr);
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, "Noto Sans CJK SC");
        pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, s.c_str(), -1);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if (pango_layout_get_unknown_glyphs_count(layout) > 0) {
            error = "no font has every glyph of \"" + s + "\"";
        } else if (logical.width > maxWidth + 0.5) {
            error = "\"" + s + "\" does not fit in " + std::to_string(static_cast<int>(maxWidth)) + " px";
        }
        // Places the logical box's right edge on `right`: with a box 60 wide and no offset, a
        // `right` of 196 starts the text at 136.
        const double x = right - logical.width - logical.x;
        const double y = cy - (ink.y + ink.height / 2.0);
        cairo_move_to(cr, x, y);
        pango_cairo_layout_path(cr, layout);
        set(cr, kInk, 0.9);
        // Half of the 4 px is hidden under the fill drawn next, leaving an outline of 2 px.
        cairo_set_line_width(cr, 4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, x, y);
        set(cr, colour);
        pango_cairo_show_layout(cr, layout);
        pango_font_description_free(font);
        g_object_unref(layout);
    }

    void bar() {
        const Tone t = tone("ink");
        cairo_rectangle(cr, 0, 0, w, h);
        fillVertical(cr, t.top, t.bottom, 0, h, recipe.number("alpha", 255) / 255.0);
        // `fillVertical` kept the bar's rectangle, and the first gold line's fill would otherwise
        // paint the whole bar gold.
        cairo_new_path(cr);
        const std::string edge = recipe.option("edge", "bottom");
        auto goldLine = [&](double y) {
            cairo_rectangle(cr, 0, y, w, 3);
            set(cr, kGold);
            cairo_fill(cr);
            // The faint second line lies on the inner side, 1 px away from the main one: at 4 for
            // a top edge, and at h - 5 for a bottom edge whose main line starts at h - 3.
            cairo_rectangle(cr, 0, y + (y < h / 2 ? 4 : -2), w, 1);
            set(cr, kGold, 0.4);
            cairo_fill(cr);
        };
        // An `edge` other than "top", "bottom" or "both" leaves the bar without gold lines.
        if (edge == "top" || edge == "both") goldLine(0);
        if (edge == "bottom" || edge == "both") goldLine(h - 3);
        // Faint cloud scrolls along the bar.
        set(cr, kGold, 0.08);
        cairo_set_line_width(cr, 2);
        for (double x = 40; x < w; x += 160) {
            cairo_arc(cr, x, h / 2, h * 0.22, M_PI, 2 * M_PI);
            // No sub-path is started here, so cairo links this smaller arc to the end of the first
            // and both are stroked as one scroll.
            cairo_arc(cr, x + h * 0.3, h / 2, h * 0.12, M_PI, 2.4 * M_PI);
            cairo_stroke(cr);
        }
        if (!text.empty()) label(text, w / 2, h / 2, recipe.number("font", h * 0.4), kGold, true, w - 20);
    }

    void line() {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
        const Rgb c = recipe.flag("dark") ? rgb(80, 64, 50) : kGold;
        const double a = recipe.number("alpha", 255) / 255.0;
        // The styles are tried in order, so `plain` wins over `gap` when both are set.
        if (recipe.flag("plain")) {
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, a);
        } else if (recipe.flag("gap")) {
            // A title line: it fades out towards the middle, where its title stands.
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.1, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.3, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.34, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.66, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.9, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        } else {
            // The default style is solid between 15% and 85% of the width and fades out to both
            // ends.
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.15, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 0.85, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        }
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The strip runs across the full width, so on a `gap` line it would cross the space kept
        // free for the title.
        if (h >= 4 && !recipe.flag("gap")) {  // a darker core keeps thick lines crisp
            cairo_rectangle(cr, 0, h - 1, w, 1);
            set(cr, kInk, 0.35);
            cairo_fill(cr);
        }
    }

    void field() {
        const double r = radius(std::min(10.0, h / 4));
        roundRect(cr, 1, 1, w - 2, h - 2, r);
        // `alpha` thins only this fill; the border and the text stay opaque.
        fillVertical(cr, rgb(14, 12, 18), rgb(34, 28, 30), 0, h, recipe.number("alpha", 210) / 255.0);
        set(cr, rgb(176, 146, 92));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (!text.empty())
            label(text, w / 2, h / 2, recipe.number("font", h * 0.36), rgb(150, 140, 120), false, w - 16);
    }

    void radio() {
        // The 3 px stroke reaches 1.5 px beyond the radius, so taking off 2 keeps the ring inside
        // the picture.
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillVertical(cr, rgb(40, 32, 28), rgb(16, 12, 10), cy - r, cy + r);
        set(cr, kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (recipe.flag("on")) {
            cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
            // The gradient spans the whole ring, not just the dot, so the dot shows only its
            // middle shades.
            fillVertical(cr, kGoldLight, rgb(214, 140, 40), cy - r, cy + r);
            cairo_new_path(cr);
        }
    }

    // Only adds the path; the caller colours it. Points are transformed as they are added, so the
    // shape stays in place after the restore. Untouched, the tip points down because y grows
    // downwards, and a positive turn takes it to the left. Any direction not named here also
    // points down.
    void triangle(const std::string& dir, double cx, double cy, double s) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        const double turn = dir == "up" ? M_PI : dir == "left" ? M_PI / 2 : dir == "right" ? -M_PI / 2 : 0;
        cairo_rotate(cr, turn);
        cairo_move_to(cr, -s, -s * 0.5);
        cairo_line_to(cr, s, -s * 0.5);
        cairo_line_to(cr, 0, s * 0.6);
        cairo_close_path(cr);
        cairo_restore(cr);
    }

    void arrow() {
        const std::string dir = recipe.option("points", "down");
        // `button` draws the whole plate, with the recipe's tone, glyph and text, and the triangle
        // goes on top. A bare arrow has no plate and so is larger and gold.
        if (!recipe.flag("bare")) button();
        triangle(dir, w / 2, h / 2, std::min(w, h) * (recipe.flag("bare") ? 0.42 : 0.26));
        set(cr, recipe.flag("bare") ? kGold : rgb(255, 255, 255));
        cairo_fill_preserve(cr);
        set(cr, kInk, 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    void badge() {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // The `tone` option is consulted only when it is present as a flag; otherwise the badge
        // uses its own brighter red.
        if (recipe.flag("tone")) {
            const Tone t = tone("red");
            fillVertical(cr, t.top, t.bottom, cy - r, cy + r);
        } else {
            fillVertical(cr, rgb(246, 86, 70), rgb(180, 20, 20), cy - r, cy + r);
        }
        set(cr, rgb(255, 255, 255));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        glyph(recipe.option("glyph"), cx, cy, r * 1.05);
        if (!text.empty()) label(text, cx, cy, r, rgb(255, 255, 255), true, w - 6);
    }

    void icon() {
        const Tone t = tone("ink");
        // A text turns the picture into a captioned one: the glyph shrinks and moves up to make
        // room for the strip at the bottom.
        const bool caption = !text.empty();
        const double r = radius(std::min(w, h) * 0.16);
        roundRect(cr, 2, 2, w - 4, h - 4, r);
        fillVertical(cr, t.top, t.bottom, 0, h);
        gloss(cr, 2, h - 2, 0.18);
        set(cr, recipe.option("tone", "ink") == "ink" ? kGold : t.border);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const double gy = caption ? h * 0.42 : h / 2;
        glyph(recipe.option("glyph"), w / 2, gy, std::min(w, h) * (caption ? 0.44 : 0.56));
        if (caption) {
            // The strip covers 72% to 92% of the height, so the caption is centred at 82%. Both
            // have to be moved together.
            roundRect(cr, w * 0.08, h * 0.72, w * 0.84, h * 0.2, h * 0.06);
            set(cr, kInk, 0.75);
            cairo_fill(cr);
            label(text, w / 2, h * 0.82, recipe.number("font", h * 0.13), kGoldLight, true, w * 0.8);
        }
    }

    void glyphOnly() {
        glyph(recipe.option("glyph"), w / 2, h / 2, std::min(w, h) * 0.8);
        // The text is handled as a second glyph at the same place and size, so it follows the same
        // choice between emoji and CJK drawing.
        if (!text.empty()) glyph(text, w / 2, h / 2, std::min(w, h) * 0.8);
    }

    // A gold ingot: a boat-shaped base under a round crown.
    void ingot() {
        const double cx = w / 2;
        cairo_save(cr);
        // The shape is laid out on a 64 by 64 grid and stretched to the box. Line widths stretch
        // too: at 128 by 128 the 2 px outline becomes 4.
        cairo_scale(cr, w / 64.0, h / 64.0);
        // crown
        cairo_arc(cr, 32, 32, 13, M_PI, 2 * M_PI);
        // Angles from pi to 2 pi give the upper half of the circle, because y grows downwards;
        // closing it makes the flat lower side at 32.
        cairo_close_path(cr);
        fillVertical(cr, rgb(255, 240, 160), rgb(230, 160, 40), 19, 32);
        set(cr, rgb(120, 64, 10));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // base
        cairo_move_to(cr, 4, 26);
        // The base is drawn after the crown so that it covers the crown's lower part and the two
        // look like one piece.
        cairo_curve_to(cr, 10, 30, 54, 30, 60, 26);
        cairo_curve_to(cr, 58, 44, 48, 52, 32, 52);
        cairo_curve_to(cr, 16, 52, 6, 44, 4, 26);
        cairo_close_path(cr);
        fillVertical(cr, rgb(255, 220, 110), rgb(200, 118, 20), 26, 52);
        set(cr, rgb(120, 64, 10));
        cairo_stroke(cr);
        cairo_move_to(cr, 14, 36);
        cairo_curve_to(cr, 22, 40, 42, 40, 50, 36);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
        (void)cx;
    }

    // A copper coin with its square hole.
    void coin() {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        const Tone t = tone("orange");
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        const double s = r * 0.32;
        cairo_rectangle(cr, cx + s, cy - s, -2 * s, 2 * s);  // reversed: a hole
        // Under this rule an area enclosed twice stays empty, so the square inside the circle is
        // left clear. The rule stays set on the context until `paint` restores it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillVertical(cr, t.top, t.bottom, cy - r, cy + r);
        set(cr, t.border);
        cairo_set_line_width(cr, 2);
        // The kept path holds both the circle and the square, so one stroke edges the rim and the
        // hole.
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
        set(cr, t.border, 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    void mountains(Tone t) {
        // Three ridges fading into mist, the game's landscape in a few curves.
        const double layers[3][2] = {{0.55, 0.35}, {0.68, 0.55}, {0.82, 0.8}};
        for (int i = 0; i < 3; ++i) {
            const double base = h * layers[i][0];
            cairo_move_to(cr, 0, h);
            cairo_line_to(cr, 0, base);
            const int peaks = 3 + i;
            for (int k = 0; k < peaks; ++k) {
                const double x0 = w * k / peaks, x1 = w * (k + 1) / peaks;
                // The modulo varies the peaks without randomness, so a recipe gives the same
                // picture each time. In the first ridge `k` = 0, 1, 2 gives 0.10, 0.25 and 0.20 of
                // the height; later ridges are divided by 1.6 and 2.2. Since `top` is only the
                // height of the control points, the curve itself rises three quarters of the way.
                const double top = base - h * (0.10 + 0.05 * ((k * 7 + i * 3) % 4)) / (1 + i * 0.6);
                cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, top, x0 + (x1 - x0) * 0.55, top, x1, base);
            }
            // Taking the outline down to the bottom corners makes the ridge a solid area instead
            // of a thin band.
            cairo_line_to(cr, w, h);
            cairo_close_path(cr);
            const double k = layers[i][1];
            set(cr, {t.bottom.r * k, t.bottom.g * k, t.bottom.b * k}, 0.55 + 0.15 * i);
            cairo_fill(cr);
        }
        // mist band
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, h * 0.5, 0, h * 0.7);
        cairo_pattern_add_color_stop_rgba(mist, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(mist, 0.5, 1, 1, 1, 0.08);
        cairo_pattern_add_color_stop_rgba(mist, 1, 1, 1, 1, 0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_set_source(cr, mist);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
    }

    void background() {
        const Tone t = tone("night");
        cairo_rectangle(cr, 0, 0, w, h);
        fillVertical(cr, t.top, t.bottom, 0, h);
        // The sky's rectangle is still the current path here; without clearing it, the moon's fill
        // would cover the whole picture.
        cairo_new_path(cr);
        // a pale moon
        // High in the corner, behind the title bars, where no control stands in front of it.
        cairo_arc(cr, w * 0.86, h * 0.045, std::min(w, h) * 0.06, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.96, 0.85, 0.16);
        cairo_fill(cr);
        // A plain background keeps dark texts readable all the way down.
        if (!recipe.flag("plain")) mountains(t);
        if (!text.empty()) label(text, w / 2, h * 0.3, recipe.number("font", 56), kGoldLight, true, w - 60, 3);
    }

    void page() {
        {
            // The page's own box carries the text; the background behind it stays bare.
            const std::string own = text;
            // `background` would draw any text it finds as its own large heading, so the member is
            // emptied during the call and then put back.
            text.clear();
            background();
            text = own;
        }
        // The part before the first "|" is the title and the rest are body lines: "A|b|c" gives
        // the title A and the lines b and c. With no "|" the whole text is the title and the body
        // stays empty.
        const std::string title = text.substr(0, text.find('|'));
        const std::string body = text.find('|') == std::string::npos ? "" : text.substr(text.find('|') + 1);
        // The box scales with the page, but the offsets of the texts in it are fixed pixels. On a
        // page 1000 high it runs from 400 to 740, with the title at 470 and lines at 570, 630 and
        // 690.
        const double boxW = w * 0.8, boxH = h * 0.34, bx = (w - boxW) / 2, by = h * 0.4;
        roundRect(cr, bx, by, boxW, boxH, 24);
        fillVertical(cr, rgb(52, 38, 32), rgb(26, 18, 16), by, by + boxH, 0.85);
        set(cr, kGold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const std::string saved = text;
        label(title, w / 2, by + 70, 54, kGoldLight, true, boxW - 40, 2);
        std::istringstream lines(body);
        std::string lineText;
        double y = by + 170;
        while (std::getline(lines, lineText, '|')) {
            label(lineText, w / 2, y, 36, rgb(240, 228, 200), false, boxW - 60);
            y += 60;
        }
    }

    void ring() {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
        // `glow` and `parts` each make a complete picture and return early, in that order of
        // preference; only after them do `filled` and the plain double ring apply.
        if (recipe.flag("glow")) {
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.75, cx, cy, r + 2);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.5, 0);
            cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.85, 0.4, 0.7);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
            cairo_arc(cr, cx, cy, r + 2, 0, 2 * M_PI);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            return;
        }
        // A missing or zero `parts` skips this branch, which also keeps the division below from
        // dividing by zero.
        if (const double parts = recipe.number("parts", 0); parts > 0) {
            // One frame of a filling ring: `part` of `parts` of the way round from the top.
            const double share = std::clamp(recipe.number("part", 0) / parts, 0.0, 1.0);
            // The angle -pi/2 is the top, and growing angles run clockwise. Part 3 of 8 is a share
            // of 0.375, so the arc sweeps 135 degrees. The 24 px stroke around r - 14 covers r -
            // 26 to r - 2.
            cairo_arc(cr, cx, cy, r - 14, -M_PI / 2, -M_PI / 2 + share * 2 * M_PI);
            set(cr, kGold);
            cairo_set_line_width(cr, 24);
            cairo_stroke(cr);
            return;
        }
        if (recipe.flag("filled")) {
            cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
            fillVertical(cr, rgb(70, 60, 70), rgb(30, 26, 34), cy - r, cy + r);
            cairo_new_path(cr);
            glyph(recipe.option("glyph", "👤"), cx, cy, r);
        }
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        set(cr, kGold);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
        set(cr, kGoldLight, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    void portrait() {
        const Tone t = tone("purple");
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillVertical(cr, t.top, t.bottom, cy - r, cy + r);
        set(cr, t.border);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        glyph(recipe.option("glyph", "🧙"), cx, cy, r * 1.1);
        if (!text.empty()) {
            // The name strip is drawn after the figure and covers its lower part; it spans 74% to
            // 94% of the height, which puts the text's centre at 84%.
            roundRect(cr, w * 0.18, h * 0.74, w * 0.64, h * 0.2, h * 0.06);
            set(cr, kInk, 0.75);
            cairo_fill(cr);
            label(text, cx, h * 0.84, h * 0.13, kGoldLight, true, w * 0.6);
        }
    }

    void word() {
        const Tone t = tone("gold");
        // Only the tone's top and border colours are used, for the letters and their outline. By
        // default the outline is a sixteenth of the height, at least 1.5, so 64 gives 4;
        // `outline=0` turns it off.
        label(text, w / 2, h / 2, recipe.number("font", h * 0.78), t.top, true, w - 4,
              recipe.number("outline", std::max(1.5, h / 16)), t.border);
    }

    void logo() {
        // Splits at the first "|" only. Unlike a page's body, the rest is not split further, so
        // "A|B|C" gives the subtitle "B|C".
        const std::string title = text.substr(0, text.find('|'));
        const std::string sub = text.find('|') == std::string::npos ? "" : text.substr(text.find('|') + 1);
        // ornament: a gold cloud arc behind the title
        cairo_set_line_width(cr, 4);
        set(cr, kGold, 0.7);
        // The centre lies near the bottom edge and the angles stay in the upper half, so this is a
        // shallow arch; drawn first, it ends up behind the title.
        cairo_arc(cr, w / 2, h * 0.95, w * 0.46, M_PI * 1.12, M_PI * 1.88);
        cairo_stroke(cr);
        label(title, w / 2, h * 0.42, recipe.number("font", h * 0.42), kGoldLight, true, w - 20, 5, rgb(90, 30, 10));
        if (!sub.empty()) label(sub, w / 2, h * 0.8, h * 0.12, rgb(255, 255, 255), false, w - 40, 2);
    }

    void plate() {
        // A small label plate (level, VIP): dark rounded box with gold edge and a text.
        const Tone t = tone("ink");
        const double r = radius(h / 2.5);
        roundRect(cr, 1.5, 1.5, w - 3, h - 3, r);
        fillVertical(cr, t.top, t.bottom, 0, h, 0.92);
        set(cr, t.border);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (!text.empty()) label(text, w / 2, h / 2, recipe.number("font", h * 0.5), kGoldLight, true, w - 8);
    }

    void progress() {
        // The bar comes as two pictures: the coloured filling with `fill`, and the dark track
        // without it. The track ignores the tone's colours, yet an unknown tone name is still
        // reported.
        const bool fill = recipe.flag("fill");
        const Tone t = tone(fill ? "gold" : "ink");
        // Half the height of the inset box, which gives fully round ends unless the recipe sets
        // `r`.
        const double r = radius(h / 2 - 1);
        roundRect(cr, 1, 1, w - 2, h - 2, r);
        if (fill) {
            fillVertical(cr, t.top, t.bottom, 0, h);
            gloss(cr, 1, h - 1, 0.4);
            set(cr, t.border, 0.8);
            cairo_set_line_width(cr, 1.5);
        } else {
            fillVertical(cr, rgb(12, 10, 10), rgb(40, 32, 28), 0, h, 0.9);
            set(cr, kGold);
            cairo_set_line_width(cr, 2);
        }
        cairo_stroke(cr);
    }

    void dot() {
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        if (recipe.flag("on")) set(cr, kGoldLight);
        else cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_fill(cr);
    }
};

using Kind = void (Painting::*)();

// The link between a recipe's kind name and its method. `paint` and `paintableKinds` both read
// this table, so a new kind needs only its method and a row here.
const std::map<std::string, Kind>& kinds() {
    static const std::map<std::string, Kind> table = {
        {"button", &Painting::button},     {"panel", &Painting::panel}, {"shade", &Painting::shade},
        {"blank", &Painting::blank},       {"bar", &Painting::bar},     {"line", &Painting::line},
        {"field", &Painting::field},       {"radio", &Painting::radio}, {"arrow", &Painting::arrow},
        {"badge", &Painting::badge},       {"icon", &Painting::icon},   {"glyph", &Painting::glyphOnly},
        {"ingot", &Painting::ingot},       {"coin", &Painting::coin},   {"background", &Painting::background},
        {"page", &Painting::page},         {"ring", &Painting::ring},   {"portrait", &Painting::portrait},
        {"word", &Painting::word},         {"logo", &Painting::logo},   {"plate", &Painting::plate},
        {"progress", &Painting::progress}, {"dot", &Painting::dot},
    };
    return table;
}

}  // namespace

// Lists the names in alphabetical order, the order in which the map is walked. The list is built
// once, and the returned reference stays valid.
const std::vector<std::string>& paintableKinds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const auto& [name, kind] : kinds()) v.push_back(name);
        return v;
    }();
    return names;
}

// Returns an empty text on success and a message otherwise. An unknown kind or unusable padding is
// refused before anything is drawn, while a bad tone, glyph or fit is reported after the picture
// has been painted.
std::string paint(cairo_t* cr, const PictureRecipe& recipe, const std::string& text) {
    auto it = kinds().find(recipe.kind);
    if (it == kinds().end()) return "unknown kind '" + recipe.kind + "'";
    // pad=T,R,B,L (or one number for all four) leaves a clear margin: the picture keeps the
    // size the screen stretches it to while its drawing sits inside the margin.
    double pad[4] = {0, 0, 0, 0};
    if (const std::string p = recipe.option("pad"); !p.empty()) {
        std::istringstream in(p);
        std::string part;
        int n = 0;
        while (n < 4 && std::getline(in, part, ',')) pad[n++] = std::stod(part);
        // A single number serves all four sides; two or three numbers are refused rather than
        // guessed at.
        if (n == 1) pad[1] = pad[2] = pad[3] = pad[0];
        else if (n != 4) return "pad wants one or four numbers";
    }
    // The order is top, right, bottom, left, so "10,20,10,20" on a 100 by 100 picture leaves 60 by
    // 80.
    const double innerW = recipe.width - pad[1] - pad[3], innerH = recipe.height - pad[0] - pad[2];
    if (innerW <= 0 || innerH <= 0) return "pad leaves no room to draw";
    // The matching restore undoes the shift and the line, source and fill-rule settings the kinds
    // leave behind, so the caller gets its context back as it was.
    cairo_save(cr);
    cairo_translate(cr, pad[3], pad[0]);
    Painting painting{cr, recipe, text, innerW, innerH, {}};
    (painting.*(it->second))();
    cairo_restore(cr);
    // Cairo keeps a context in its error state once a call has failed, so one check at the end
    // covers the whole drawing. It takes precedence over the message in `painting.error`.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(cairo_status(cr));
    return painting.error;
}

}  // namespace skin
