/*
 * Lays labels out by their measured width and cuts texts by measuring trial strings. Both builders
 * return a node without a parent, which the caller has to attach, and make their labels through
 * getText.
 */
#include "widget/util/Labels.h"

#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

engine::Node* labelRow(const std::vector<LabelPiece>& pieces, int size, RowAlign align) {
    auto* row = engine::Node::create();
    float x = 0;
    for (const auto& piece : pieces) {
        auto* label = getText(piece.text, piece.colour, size);
        // With the anchor at the left middle, x is the label's left edge and y = 0 its centre
        // line, which the running sum relies on.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(x, 0);
        row->addChild(label);
        x += label->contentSize().width;
    }
    row->setContentSize({x, static_cast<float>(size)});
    if (align == RowAlign::Centre) {
        // The shift waits until the full width is known. Widths 40, 60 and 30 stand at 0, 40 and
        // 100, then move by 65 to -65, -25 and 35.
        for (const auto& child : row->children()) child->setPosition(child->position().x - x / 2, 0);
    }
    return row;
}

engine::Node* valueLine(const std::string& name, const std::string& value, float valueX, int size,
                        engine::Color3 nameColour, engine::Color3 valueColour) {
    auto* line = engine::Node::create();
    auto* left = getText(name, nameColour, size);
    left->setAnchorPoint({0, 0.5f});
    line->addChild(left);
    auto* right = getText(value, valueColour, size);
    right->setAnchorPoint({0, 0.5f});
    right->setPosition(valueX, 0);
    line->addChild(right);
    // The name is not measured, so valueX must leave room for it.
    line->setContentSize({valueX + right->contentSize().width, static_cast<float>(size)});
    return line;
}

void shortenLabelToWidth(engine::Label* label, float maxWidth) {
    if (!label || label->contentSize().width <= maxWidth) return;
    const std::string full = label->string();
    // The longest whole-character prefix that fits with the ellipsis, found by halving.
    std::size_t lo = 0, hi = GHRegex::lengthOfStringUTF8(full);
    while (lo < hi) {
        // Here lo is a length that fits, or 0, and hi the longest not ruled out. Rounding up keeps
        // the loop moving: with lo 3 and hi 4, rounding down would try 3 forever.
        std::size_t mid = (lo + hi + 1) / 2;
        label->setString(firstCharsUTF8(full, mid) + "…");
        if (label->contentSize().width <= maxWidth) lo = mid;
        else hi = mid - 1;
    }
    // The last trial may have been too wide, so the text is set again from lo.
    label->setString(lo > 0 ? firstCharsUTF8(full, lo) + "…" : std::string("…"));
}
