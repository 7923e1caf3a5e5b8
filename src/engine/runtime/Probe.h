#pragma once
// Driving the interface by what it shows: find a visible text, press it with a real touch
// through the touch dispatcher, type into a field through the input method, swipe, press
// the back key. The scripted driver and the test harness are both built on this.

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
    Rect world;       // the visible part, in world coordinates
    Node* node;       // the label or field showing it
};

class Probe {
public:
    /// `step(n)` runs n frames (the harness advances its fixed clock; the driver runs on
    /// the real one).
    explicit Probe(std::function<void(int frames)> step);

    /// Every text on screen, in drawing order (labels, field texts and placeholders).
    std::vector<VisibleText> visibleTexts() const;
    /// The texts alone, one a line.
    std::string describeScreen() const;
    /// True when some visible text contains `text`.
    bool isVisible(const std::string& text) const;

    /// The visible text to press for `text`: an exact match before a containing one, and
    /// among those the first in touch order (the handler asked first holds it).
    std::optional<VisibleText> findTarget(const std::string& text) const;
    /// The button `title` in the same row as `rowText` (the same table cell, else the
    /// nearest on the same line).
    std::optional<VisibleText> findInRow(const std::string& rowText, const std::string& title) const;
    /// A field by its placeholder, or the field beside a label.
    TextField* findField(const std::string& field) const;

    /// Waits (up to about two seconds of frames) for a running slide to end.
    void settle();
    /// A touch began and ended at `world`, a frame apart.
    void tapAt(Vec2 world);
    bool tap(const std::string& text, std::string* why = nullptr);
    bool tapInRow(const std::string& rowText, const std::string& title, std::string* why = nullptr);
    /// Taps the field, types `text` a character at a time and ends the input with Enter.
    bool type(const std::string& field, const std::string& text, std::string* why = nullptr);
    enum class Direction { Left, Right, Up, Down };
    /// A finger drag of 360 points across the middle of the screen (or of `from`).
    void swipe(Direction d, std::optional<Vec2> from = std::nullopt);
    void back();

private:
    std::function<void(int)> step_;
};

}  // namespace engine
