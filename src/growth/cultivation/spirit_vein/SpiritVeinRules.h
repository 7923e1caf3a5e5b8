#pragma once
// The rules of the spirit vein (灵脉), free of nodes: what a gather's answer says, when the
// multiplier line shows, how a gourd's button looks and how wide its badge is.

#include <string>

namespace vein {

/// The gourds ("type" of "gather_nimbus"); the last one pressed starts as none.
enum Gourd : int { kNoGourd = -1, kWoodenGourd = 0, kGoldenGourd = 1 };

/// The multiplier line shows from this multiplier on.
inline constexpr int kShownMultiplier = 2;
inline bool showsMultiplier(int buffTime) { return buffTime >= kShownMultiplier; }

/// A gather's message: the energy it brought, or the vein it found (and, after a lucky golden
/// gather, the extra golden gather); `foundVein` tells whether the multiplier line shows.
struct GatherMessage {
    std::string text;
    bool foundVein = false;
};
GatherMessage gatherMessage(long long awardNimbus, int lastGourd, int isLucky);

/// The energy line: "我的灵气 n".
std::string energyText(long long nimbus);

/// A gourd with no gathers left is spent: disabled, without badge, on the exhausted picture.
inline bool gourdSpent(int gathersLeft) { return gathersLeft <= 0; }

/// The badge's background width for a count label `labelWidth` wide: 58, or the label's
/// width and 20 when the label is wider; for the wooden gourd a label exactly 58 wide counts
/// as wider, for the golden one it does not.
float badgeWidth(int gourd, float labelWidth);
inline constexpr float kBadgeSide = 58;

}  // namespace vein
