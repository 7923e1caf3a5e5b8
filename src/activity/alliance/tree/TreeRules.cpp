/*
 * Works out what the tree screen draws and sends, from values that XmTreeLayer passes in; nothing
 * is kept between calls. Star positions count from 0, and -1 means none.
 */
#include "activity/alliance/tree/TreeRules.h"

#include <algorithm>

namespace tree {

Bar barFor(std::uint32_t growth, std::int64_t needed) {
    // The product in 64 bits: a growth above 4.3 million would overflow 32.
    const double x =
        needed > 0 ? static_cast<double>(static_cast<std::int64_t>(growth) * kBarFull) / static_cast<double>(needed)
                   : static_cast<double>(kBarFull);
    // Growth 500 of 1,000 gives 248.5 at full scale; 50 of 1,000 gives 24.85, drawn 52 wide at a
    // scale of about 0.48.
    if (x >= kBarMinimum) return {static_cast<float>(x), 1.0f};
    return {static_cast<float>(kBarMinimum), static_cast<float>(x / kBarMinimum)};
}

Button lockedButton(int giftFlag, int received, int needed, int blessedToday) {
    // A gift to claim comes before the blessing count, and today's blessing matters only while the
    // wish still lacks some.
    if (giftFlag != kYes) return {"button_LQ", 1};
    if (received < needed) return {"user_bless", blessedToday == kYes ? 3 : 1};
    return {"YI_LING_QU", 3};
}

std::string wishLabel(const Wish& wish) { return wish.name + "X" + std::to_string(wish.number); }

int wishToSend(int marked, std::size_t items) {
    return marked >= 0 && marked < 3 && static_cast<std::size_t>(marked) < items ? marked : -1;
}

int chosenOf(const std::vector<Wish>& wishes) {
    for (std::size_t i = 0; i < wishes.size() && i < 3; ++i)
        if (wishes[i].chosen == kYes) return static_cast<int>(i);
    return -1;
}

std::string blessingsLeft(const std::string& format, int needed, int received) {
    std::string text = format;
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(std::max(0, needed - received)));
    return text;
}

}  // namespace tree
