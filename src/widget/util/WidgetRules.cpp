/*
 * The decisions behind several widgets, as functions of plain numbers and texts. They touch no
 * nodes and keep no state: a widget passes in its current values and acts on the answer itself.
 */
#include "widget/util/WidgetRules.h"

#include <algorithm>
#include <cmath>

#include "widget/util/TextFormat.h"

int guidePageAfterDrag(int page, float dx) {
    int moved = static_cast<int>(dx);  // cut to a whole number
    if (std::abs(moved) <= kGuideSnapDistance) return page;
    // A drag to the left turns to the next page. The result is not limited to existing pages: page
    // 0 dragged right gives -1, so bounds are the caller's job.
    return moved < 0 ? page + 1 : page - 1;
}

// Dots stand 25 apart. A width of 600 with 3 pages gives 300 - 37 = 263, then 288 and 313.
int guideDotX(int pageWidth, int pages, int i) { return pageWidth / 2 - (25 * pages) / 2 + 25 * i; }

InsertDecision judgeInsertion(std::string_view current, std::string_view inserted, int maxLength, int mode) {
    if (inserted.empty()) return InsertDecision::refuse();
    if (inserted.front() == '\n' || inserted.front() == '\r') return InsertDecision::submit();
    if (auto newline = inserted.find_first_of("\r\n"); newline != std::string_view::npos) {
        // A line break further in only ends the text: "ab\ncd" inserts "ab" and submits nothing.
        // Cutting before the digit test lets "12\n" pass as digits.
        inserted = inserted.substr(0, newline);
    }
    if (mode == kInputDigitsOnly &&
        !std::all_of(inserted.begin(), inserted.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return InsertDecision::refuse();
    }
    std::size_t have = GHRegex::lengthOfStringUTF8(current);
    // A limit of 0 or less refuses all text; converting -1 directly would allow almost any length.
    std::size_t limit = maxLength > 0 ? static_cast<std::size_t>(maxLength) : 0;
    if (have >= limit) return InsertDecision::refuse();
    std::string piece = firstCharsUTF8(inserted, limit - have);
    // Nothing is left when the first byte cannot start a character.
    if (piece.empty()) return InsertDecision::refuse();
    return InsertDecision::insert(std::move(piece));
}

std::optional<int> dropDownRowAt(float y, int rows) {
    float height = static_cast<float>(kDropDownRowHeight * rows);
    if (rows <= 0 || y < 0 || y > height) return std::nullopt;
    // Rows count from the top while y rises from the bottom, hence the flip.
    float q = (height - y) / kDropDownRowHeight;
    if (q == 0) return std::nullopt;  // the very top edge
    int row = static_cast<int>(q);
    // At y = 0 the quotient equals rows, one past the last index.
    if (row >= rows) return std::nullopt;
    return row;
}

float progressFillWidth(float max, float value, float barWidth) {
    float track = barWidth - 14;
    // Written as a negation so that NaN also ends here, before the division.
    if (!(max > 0)) return kProgressBarMinWidth;
    float share = std::min(value / max, 1.0f);
    return std::max(share * track, kProgressBarMinWidth);
}

std::uint32_t reportedIngot(std::int32_t cost) { return cost > 0 ? static_cast<std::uint32_t>(cost) : 0; }

int pressDistance(float dx, float dy) {
    const int x = static_cast<int>(dx);
    const int y = static_cast<int>(dy);
    // Squaring as double avoids int overflow. Fractions are already cut, so 3.9 and 4.9 give 5.
    return static_cast<int>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}
