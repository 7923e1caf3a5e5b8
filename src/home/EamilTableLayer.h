#pragma once
// The mailbox's list of stored notices, and the UTF-8 text helpers that list cells of other
// screens use too: cleaning a notice of its markup, counting characters, cutting by count
// and by width.

#include <string>
#include <vector>

#include "widget/nodes/TableLayer.h"

class EamilTableLayer : public engine::Make<EamilTableLayer, TableLayer> {
public:
    static constexpr engine::Size kCellSize{720, 105};
    /// A row shows at most this many characters of its notice, then "...".
    static constexpr std::size_t kTitleChars = 10;

    bool init() { return TableLayer::init(); }

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    /// Removes the markup tokens of the game's notices; the result is also left in `text`.
    static std::string filterString(std::string& text);
    /// The number of UTF-8 characters (see `parse`).
    static std::size_t getStringCount(const std::string& text);
    /// The first `n` characters; the whole text for a negative `n` or one past the count.
    static std::string getString(const std::string& text, int n);
    /// The text cut from its end, with "...", to fit `maxWidth` at `fontSize`.
    static std::string getString(const std::string& text, int maxWidth, int fontSize);
    static int getStringWidth(const std::string& text, int fontSize);

    /// A row's title: the cleaned notice, cut to ten characters and "...".
    static std::string rowTitle(const std::string& message);
    /// A notice time as the local date, year-month-day.
    static std::string rowDate(std::int64_t seconds);
};

/// The characters of a text, each its own text of 1 to 6 bytes; a byte that does not begin
/// a well-formed character is a character of its own, so the pieces always give the text.
std::vector<std::string> parse(const std::string& text);
