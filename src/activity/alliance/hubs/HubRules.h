#pragma once
// The rules of the two alliance hubs: which feature a home-server icon may open at the
// player's alliance level, and where the cross-server hub places its buttons.

#include <vector>

namespace alliance_hub {

/// The tags of the home-server hub's icons.
enum IconTag { kSealDemon = 0, kIncense = 1, kDice = 2 };

/// What a tap on a home-server icon does.
enum class Gate {
    Open,  // push the feature
    NotInAlliance,  // 未加入帮派不能上香
    LevelTooLow,  // 等级不够暂时不能使用该功能
    NotToday,  // 今日不可参加此活动
    Nothing,  // an unknown tag
};

/// The gate of the icon `tag` at alliance level `level`, with `mayTakePart` the answer of
/// "is_new_faction_member" (false until it comes).
Gate gateOf(int tag, int level, bool mayTakePart);

/// A button of the cross-server hub.
struct UnionButton {
    int index;  // 0 tree, 1 donation, 2 shop
    const char* image;
    int minimumLevel;
};
inline constexpr UnionButton kUnionButtons[] = {
    {0, "immortalfaction_activity_tree.png", 1},
    {1, "immortalfaction_activity_donate.png", 3},
    {2, "immortalfaction_activity_store.png", 3},
};

/// A placed button: its index and its position.
struct Placed {
    int index;
    float x;
    float y;
};
/// The buttons shown at alliance level `level` in a window of `width` × `height`, three to a
/// row; a button below its level takes no place.
std::vector<Placed> placeButtons(int level, float width, float height);

}  // namespace alliance_hub
