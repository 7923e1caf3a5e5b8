/*
 * Decides from the runes left and the VIP level which buttons are live.
 */
#include "activity/daily/fortune_rune/RuneRules.h"

namespace rune {

Buttons buttonsFor(int runesLeft, std::int64_t vip) {
    if (runesLeft < 1) return {false, false};
    // Same bound as batchAllowed: 6 passes, 5 does not.
    return {true, vip > kBatchVip - 1};
}

}  // namespace rune
