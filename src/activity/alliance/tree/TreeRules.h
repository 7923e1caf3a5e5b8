#pragma once
// The rules of the alliance tree: the growth bar, the action button, the wish items and the
// star a wish may be made on.

#include <cstdint>
#include <string>
#include <vector>

namespace tree {

/// "is_choosed", "is_today_bless" and "is_get": 39 yes (chosen, blessed, nothing to claim),
/// 24 the gift can be claimed.
inline constexpr int kYes = 39;
inline constexpr int kClaimable = 24;
/// The bar's full width in points and its smallest drawn width.
inline constexpr int kBarFull = 497;
inline constexpr int kBarMinimum = 52;

/// How the growth bar is drawn: its width, and its horizontal scale below the minimum.
struct Bar {
    float width;
    float scale;
};
/// The bar for `growth` of `needed`; a level that needs nothing shows a full bar.
Bar barFor(std::uint32_t growth, std::int64_t needed);

/// The action button once a wish is chosen (or blessed today with none chosen).
struct Button {
    const char* textKey;  // a text of the language table
    int state;  // 1 pressable, 3 refusing
};
Button lockedButton(int giftFlag, int received, int needed, int blessedToday);

/// One wish item of the tree reply.
struct Wish {
    int wishId = 0;
    int awardType = 0;
    std::int64_t itemId = 0;
    std::int64_t number = 0;
    int chosen = 0;
    std::string name;
    std::string image;
};
/// "nameXnumber" under an item.
std::string wishLabel(const Wish& wish);
/// The star a wish is made on: the marked star when it has an item, else -1.
int wishToSend(int marked, std::size_t items);
/// The position of the item the server reports chosen, or -1.
int chosenOf(const std::vector<Wish>& wishes);
/// "距离许愿物品还差%d次祝福" filled in; never below 0.
std::string blessingsLeft(const std::string& format, int needed, int received);

}  // namespace tree
