#pragma once
// The rules behind the widgets, free of nodes so that tables can test them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// ---- Lists ----------------------------------------------------------------------------

/// A finger that moved farther than this since it touched down is scrolling, not pressing.
inline constexpr int kPressSlop = 10;
/// The distance a finger travelled by `dx`, `dy`, each cut to a whole number first.
int pressDistance(float dx, float dy);

// ---- Guide pages ----------------------------------------------------------------------

/// A release this far (or less) from where the drag began snaps back to the same page.
inline constexpr int kGuideSnapDistance = 20;

/// The page to turn to after a drag of `dx` points (negative: to the left) from `page`; the
/// result may lie outside the pages, which `GuideLayer::gotoPage` limits.
int guidePageAfterDrag(int page, float dx);

/// The x of the dot of page `i` (1 ... pages) under pages `pageWidth` wide.
int guideDotX(int pageWidth, int pages, int i);

// ---- Text input -----------------------------------------------------------------------

/// `TextInputBox` modes.
inline constexpr int kInputAnyText = 0;
inline constexpr int kInputDigitsOnly = 1;

/// What the input box does with a piece of inserted text.
struct InsertDecision {
    enum class Kind { Submit, Refuse, Insert };
    Kind kind = Kind::Refuse;
    std::string text;  ///< what goes into the field, for `Insert`

    static InsertDecision submit() { return {Kind::Submit, {}}; }
    static InsertDecision refuse() { return {Kind::Refuse, {}}; }
    static InsertDecision insert(std::string t) { return {Kind::Insert, std::move(t)}; }
};

/// Judges a piece of text typed or pasted into a field holding `current`: a piece that
/// starts with a newline submits; in digit mode every character must be a digit; a piece
/// that would pass `maxLength` characters is cut at the limit; a one-line field keeps only
/// what comes before a newline inside the piece.
InsertDecision judgeInsertion(std::string_view current, std::string_view inserted, int maxLength, int mode);

// ---- Drop-down list -------------------------------------------------------------------

inline constexpr int kDropDownRowHeight = 76;

/// The row (counted from the top) under a point at height `y` in a list of `rows` rows laid
/// out bottom-up from 0; none for the top edge, outside points and rows that do not exist.
std::optional<int> dropDownRowAt(float y, int rows);

// ---- Bars and countdowns --------------------------------------------------------------

inline constexpr float kProgressBarMinWidth = 48.0f;

/// The width of the filled part of a bar `barWidth` wide (the background); an unset or
/// non-positive maximum shows the empty bar.
float progressFillWidth(float max, float value, float barWidth);

/// The amount an ingot box reports for a cost: a negative cost counts as nothing.
std::uint32_t reportedIngot(std::int32_t cost);
