#pragma once
// Lines of text that many screens build the same way: coloured pieces side by side, a name
// with its value in a column, and a text shortened to the room it has.
//
//     auto* line = labelRow({{"消耗 ", kPlain}, {amountText(cost), kGold}, {" 铜钱", kPlain}}, 30);
//     box->addChild(valueLine("战力", conversionText(power), 180, 30, kName, kValue));

#include <string>
#include <vector>

#include "engine/graphics/Label.h"

/// One piece of a row of labels.
struct LabelPiece {
    std::string text;
    engine::Color3 colour;
};

enum class RowAlign { Left, Centre };

/// The pieces in "Arial" at `size`, side by side, as one node; its origin is the row's left
/// end (`Left`) or its middle (`Centre`), and the row is centred on y = 0.
engine::Node* labelRow(const std::vector<LabelPiece>& pieces, int size, RowAlign align = RowAlign::Left);

/// A name at the node's origin and its value starting `valueX` to the right, centred on y = 0.
engine::Node* valueLine(const std::string& name, const std::string& value, float valueX, int size,
                        engine::Color3 nameColour, engine::Color3 valueColour);

/// Cuts the label's text at whole characters, ending it with "…", until the label is at most
/// `maxWidth` wide; a text that fits stays as it is.
void shortenLabelToWidth(engine::Label* label, float maxWidth);
