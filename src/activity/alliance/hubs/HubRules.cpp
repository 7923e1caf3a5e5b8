/*
 * Holds the hubs' decisions as plain functions of their arguments and the button table: whether a
 * tapped icon opens, and where the cross-server buttons stand.
 */
#include "activity/alliance/hubs/HubRules.h"

namespace alliance_hub {

Gate gateOf(int tag, int level, bool mayTakePart) {
    switch (tag) {
        case kIncense: return level != 0 ? Gate::Open : Gate::NotInAlliance;
        case kDice: return level > 4 ? Gate::Open : Gate::LevelTooLow;
        case kSealDemon:
            if (level <= 2) return Gate::LevelTooLow;
            return mayTakePart ? Gate::Open : Gate::NotToday;
        default: return Gate::Nothing;
    }
}

std::vector<Placed> placeButtons(int level, float width, float height) {
    std::vector<Placed> placed;
    int column = 0;
    int row = 0;
    for (const UnionButton& button : kUnionButtons) {
        if (level < button.minimumLevel) continue;
        // In a window 1000 wide and 800 high at level 3, the third button gets x = 110 + 680 = 790
        // and y = 664.
        placed.push_back({button.index, 110 + column * width * 0.34f, height * 0.83f - row * 220.0f});
        if (++column == 3) {
            column = 0;
            ++row;
        }
    }
    return placed;
}

}  // namespace alliance_hub
