#pragma once
// What the demon hunt decides, free of nodes: the two buttons and the awards' lines.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hunt {

/// The hunt's kinds, sent as "type" and used as the buttons' tags.
enum Kind : int { kFree = 0, kCoins = 1, kIngots = 2 };

/// The free-or-coin button.
struct LeftButton {
    const char* titleKey = "lie_yao_butn1";
    int tag = kCoins;
    int badge = 0;  // 0: no badge
    bool live = false;
    bool operator==(const LeftButton&) const = default;
};
LeftButton leftButton(int freeTimes, int coinTimes);

/// The ingot button: live with a badge while ingot hunts are left.
struct RightButton {
    int badge = 0;
    bool live = false;
    bool operator==(const RightButton&) const = default;
};
RightButton rightButton(int ingotTimes);

/// The words an award line is made of.
struct AwardWords {
    std::string coins, skill, tokens;
};
/// An award: "铜钱 +1500"; an item by its name; nothing for a kind the screen does not know.
std::optional<std::string> awardText(int awardType, const std::string& itemName, std::int64_t number,
                                     const AwardWords& words);

/// The message of a hunt: the lucky line first, then two awards a line; empty when the hunt
/// lists no award the screen can show.
std::string awardMessage(const std::vector<std::string>& awards, const std::string& luckyLine);

/// Where award i (from 0) stands: two a row, the first at the left, the second at the right.
struct Place {
    float x = 0, y = 0;
    bool leftAligned = true;
    bool operator==(const Place&) const = default;
};
Place awardPlace(std::size_t index, float width);

}  // namespace hunt
