/*
 * Feeds the mailbox table and holds the text helpers behind its titles. The table asks for a cell
 * by index, which is filled from the record at that index through rowTitle and rowDate; a touch
 * passes the same record on to the layer's delegate. Counting and cutting both rest on parse, so a
 * cut falls between characters and not inside a multi-byte one.
 */
#include "home/EamilTableLayer.h"

#include <ctime>

#include "engine/graphics/Label.h"
#include "home/EamilCell.h"
#include "widget/util/UIUtils.h"

namespace {

// The markup the game server writes into notices, removed in this order.
constexpr const char* kMarkup[] = {"<",  ">",   "&amp", "replace", "coin", "&g", "&y", "&r", "&w",
                                   "$b", "&lt", "【",   "】",      "Yt",   ";",  "&Y", "atx"};

bool continuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

/// The length of the well-formed character at `at`, or 0.
std::size_t characterAt(const std::string& text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    // The smallest second byte that the lead byte allows, which rejects overlong forms. E0 80 80
    // has valid continuation bytes, but 80 is below A0, so the result is 0. Lead bytes F8 to FD
    // admit the old five and six byte forms.
    unsigned char secondMin = 0x80;
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, secondMin = c == 0xE0 ? 0xA0 : 0x80;
    else if (c >= 0xF0 && c <= 0xF7) length = 4, secondMin = c == 0xF0 ? 0x90 : 0x80;
    else if (c >= 0xF8 && c <= 0xFB) length = 5, secondMin = c == 0xF8 ? 0x88 : 0x80;
    else if (c == 0xFC || c == 0xFD) length = 6, secondMin = c == 0xFC ? 0x84 : 0x80;
    else return 0;
    // A character cut off by the end of the text is not well formed; this check must come before
    // the loop reads the following bytes.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!continuation(static_cast<unsigned char>(text[at + i]))) return 0;
    if (static_cast<unsigned char>(text[at + 1]) < secondMin) return 0;
    return length;
}

std::string joined(const std::vector<std::string>& pieces, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count && i < pieces.size(); ++i) out += pieces[i];
    return out;
}

}  // namespace

std::vector<std::string> parse(const std::string& text) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = characterAt(text, at);
        // A stray byte still counts as one piece, so the loop moves on and no byte is lost. The
        // bytes 41 FF 42 give three pieces.
        if (length == 0) length = 1;
        pieces.push_back(text.substr(at, length));
        at += length;
    }
    return pieces;
}

std::string EamilTableLayer::filterString(std::string& text) {
    // Each token is cleared from the whole text before the next is tried, so the order matters: in
    // "&lt;Hi" the "&lt" goes first and the ";" later, leaving "Hi". The caller's string is
    // changed in place.
    for (const char* token : kMarkup) {
        const std::string t(token);
        for (std::size_t at = text.find(t); at != std::string::npos; at = text.find(t, at)) text.erase(at, t.size());
    }
    return text;
}

std::size_t EamilTableLayer::getStringCount(const std::string& text) { return parse(text).size(); }

std::string EamilTableLayer::getString(const std::string& text, int n) {
    const std::vector<std::string> pieces = parse(text);
    // An n equal to the count also ends here, since nothing needs cutting.
    if (n < 0 || static_cast<std::size_t>(n) >= pieces.size()) return text;
    return joined(pieces, static_cast<std::size_t>(n));
}

int EamilTableLayer::getStringWidth(const std::string& text, int fontSize) {
    engine::Ref<engine::Label> label(getText(text, {0, 0, 0}, fontSize));
    return static_cast<int>(label->contentSize().width);
}

std::string EamilTableLayer::getString(const std::string& text, int maxWidth, int fontSize) {
    std::string copy = text;
    int width = getStringWidth(copy, fontSize);
    if (width <= maxWidth) return copy;
    const int dots = getStringWidth("...", fontSize);
    const std::vector<std::string> pieces = parse(copy);
    std::size_t n = pieces.size();
    // Drops one character at a time from the end and measures again, because the characters can
    // differ in width. With a limit of 150 and dots 20 wide, it stops once the text is at most
    // 130. If even one character doesn't fit, n reaches 0 and only "..." is returned.
    while (width + dots > maxWidth && n > 0) {
        --n;
        copy = joined(pieces, n);
        width = getStringWidth(copy, fontSize);
    }
    return copy + "...";
}

std::string EamilTableLayer::rowTitle(const std::string& message) {
    // Works on a copy because filterString changes its argument.
    std::string cleaned = message;
    filterString(cleaned);
    // Ten characters stay whole; eleven become the first ten and "...". The call with two
    // arguments picks the overload that cuts by count, not by width.
    if (getStringCount(cleaned) > kTitleChars) return getString(cleaned, static_cast<int>(kTitleChars)) + "...";
    return cleaned;
}

std::string EamilTableLayer::rowDate(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    // The day depends on the device's time zone: 0 seconds is 1970-01-01 in UTC but 1969-12-31
    // further west.
    std::tm local{};
    localtime_r(&t, &local);
    char date[64];
    std::strftime(date, sizeof date, "%F", &local);
    return date;
}

std::size_t EamilTableLayer::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

engine::TableViewCell* EamilTableLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<EamilCell*>(table->dequeueCell());
    if (!cell) cell = EamilCell::create();
    auto* record = getData() ? getData()->atAs<engine::Dictionary>(index) : nullptr;
    cell->setData(record);
    // A reused cell still carries its former texts, so both labels are set even when the record is
    // null; the title is then empty and the date is that of second 0.
    if (engine::Label* title = cell->getCellTitel()) title->setString(rowTitle(record ? record->text("message") : ""));
    if (engine::Label* date = cell->gettimeText()) date->setString(rowDate(record ? record->number("time") : 0));
    return cell;
}

void EamilTableLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    LayerActionDelegate* delegate = getLayerDelegate();
    // A negative index must be turned away before the cast to std::size_t, which would make it a
    // huge number.
    if (!delegate || !cell || cell->index() < 0 || !getData()) return;
    auto index = static_cast<std::size_t>(cell->index());
    delegate->layerActionDelegate(0, static_cast<int>(index), getData()->at(index));
}
