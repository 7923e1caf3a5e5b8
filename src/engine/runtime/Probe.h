#pragma once
// Driving the interface by what it shows: find a visible text, press it with a real touch
// through the touch dispatcher, type into a field through the input method, swipe, press
// the back key. The scripted driver and the test harness are both built on this.
//
// What a player sees: a text, a field or a picture under a full-screen layer drawn over it
// (a picture or a colour spanning the screen at half opacity or more, as a guide's pages and
// a pop-up's shade are) is not visible. A press whose touch a full-screen layer other than
// the target's own takes first (a pop-up, a tap catcher) is covered: the touch is cancelled
// and the press fails naming that layer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace engine {

class Node;
class Label;
class TextField;

struct VisibleText {
    std::string text;
    Rect world;  // the visible part, in world coordinates
    Node* node;  // the label or field showing it (a picture: the picture's node)
    Node* coveredBy = nullptr;  // the full-screen layer drawn over it, if any
};

class Probe {
public:
    /// `step(n)` runs n frames (the harness advances its fixed clock; the driver runs on
    /// the real one).
    explicit Probe(std::function<void(int frames)> step);

    /// Every text on screen that no full-screen layer covers, in drawing order (labels, field
    /// texts and placeholders).
    std::vector<VisibleText> visibleTexts() const;
    /// The same, the covered ones included (with the layer that covers them).
    std::vector<VisibleText> allTexts() const;
    /// The pictures made from `file` (a file name such as "icon_JXGZ.png"), covered or not.
    std::vector<VisibleText> pictures(const std::string& file) const;
    /// True for a picture's file name ("icon_JXGZ.png"): `tap` and `findTarget` look for the
    /// picture, for icons whose words are painted into them.
    static bool isPictureName(const std::string& text);
    /// The class name of a layer (and its node name, if it has one), for reports.
    static std::string layerName(const Node* layer);
    /// The texts alone, one a line.
    std::string describeScreen() const;
    /// True when some visible text contains `text` (a picture's file name: when that picture
    /// shows, uncovered).
    bool isVisible(const std::string& text) const;

    /// Which texts a search for words takes: one of exactly those words before one that
    /// contains them, or only one of exactly those words.
    enum class Match { ExactFirst, Exact };
    /// The visible text to press for `text`: an exact match before a containing one (or only
    /// an exact one), and among those the first in touch order (the handler asked first holds
    /// it). A picture's file name finds the picture.
    std::optional<VisibleText> findTarget(const std::string& text, Match match = Match::ExactFirst) const;
    /// The button `title` in the same row as `rowText` (the same table cell, else the
    /// nearest on the same line).
    std::optional<VisibleText> findInRow(const std::string& rowText, const std::string& title) const;
    /// A field by its placeholder, or the field beside a label.
    TextField* findField(const std::string& field) const;

    /// Waits (up to about two seconds of frames) for a running slide to end.
    void settle();
    /// A touch began and ended at `world`, a frame apart.
    void tapAt(Vec2 world);
    /// Presses the target `findTarget` gives; `tapped` is told the text it pressed.
    bool tap(const std::string& text, std::string* why = nullptr, std::string* tapped = nullptr);
    bool tapInRow(const std::string& rowText, const std::string& title, std::string* why = nullptr);
    /// Taps the field, types `text` a character at a time and ends the input with Enter.
    bool type(const std::string& field, const std::string& text, std::string* why = nullptr);
    enum class Direction { Left, Right, Up, Down };
    /// A finger drag of 360 points across the middle of the screen (or of `from`).
    void swipe(Direction d, std::optional<Vec2> from = std::nullopt);
    void back();

private:
    /// A touch on the target, cancelled when a covering layer takes it.
    bool press(const VisibleText& target, std::string* why);
    /// Why `text` cannot be pressed: the layer covering it, or that it is not there.
    std::string whyNotFound(const std::string& text) const;
    std::function<void(int)> step_;
};

}  // namespace engine
