#pragma once
// The rules of the home hub, free of nodes: where the top bar puts the VIP digits and the buff
// icons, how wide the power bar is, which avatar picture a role shows, where the tabs stand,
// when a drag in the entry list stops being a press, and which icons the function hall shows.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Geometry.h"
#include "widget/util/WidgetRules.h"

namespace engine {
class Dictionary;
}

namespace home {

// ---- Top bar --------------------------------------------------------------------------

/// The picture file of a buff type.
const char* additionImage(int type);

/// One buff icon: its picture and its x in the buff box (its y is always 27).
struct BuffIcon {
    std::string picture;
    float x = 0;
};
inline constexpr float kBuffIconY = 27;
inline constexpr float kBuffIconStep = 64;
/// The icons of a buff list (a list dictionary of "addition_status_type" and
/// "addition_status_value" records); a record whose value is 0 leaves no gap.
std::vector<BuffIcon> buffIcons(const engine::Dictionary* list);

/// The power bar's width for `current` of `maximum`: at most the full 400 points, never
/// below 0; a maximum of 0 or less shows the full bar for a positive power.
inline constexpr float kPowerBarWidth = 400;
float powerBarWidth(int current, int maximum);

/// Where the VIP box puts its word and its digits. A tens digit without a picture (a VIP
/// level of 100 or more asks for "font_10.png" and above) is left out.
struct VipLayout {
    engine::Vec2 word;
    std::optional<std::string> tensPicture;  // at (12, 1)
    std::string unitsPicture;  // at (unitsX, 0)
    float unitsX = 0;
};
inline constexpr engine::Vec2 kVipTensAt{12, 1};
VipLayout vipLayout(int level, const std::function<bool(const std::string&)>& pictureExists);

/// The avatar picture of a main role; a role without its picture shows the default avatar.
inline constexpr const char* kDefaultAvatar = "avator_default.png";
std::string avatarPicture(int mainRoleId, const std::function<bool(const std::string&)>& pictureExists);

// ---- Middle area and bottom bar -------------------------------------------------------

/// A finger that moved farther than this since it touched down is scrolling, not pressing
/// (the lists' own rule).
inline constexpr int kPressSlop = ::kPressSlop;
/// The distance the middle area measures, every step cut to a whole number.
int dragDistance(engine::Vec2 from, engine::Vec2 to);

struct EntryButton {
    int tag;
    const char* titleKey;
    const char* image;
};
/// The six entry buttons of the middle area, from top to bottom.
const std::vector<EntryButton>& middleButtons();
/// The four tabs of the bottom bar; their x comes from `bottomTabX`.
const std::vector<EntryButton>& bottomTabs();
float bottomTabX(int index, float visibleWidth);

// ---- Function hall --------------------------------------------------------------------

/// How a hall icon's tap is let through.
enum class HallGate { Function, Level, None, MoralAward };
/// One icon of the function hall. `state` is the function id whose state shows the icon
/// (unused for the moral award icon); `gate` the function id asked before opening.
struct HallIcon {
    int state;
    const char* image;
    int tag;
    HallGate kind;
    int gate;
};
/// Every icon in grid order.
const std::vector<HallIcon>& hallIcons();
const HallIcon* hallIconByTag(int tag);
inline constexpr int kRuneIconTag = 9;
inline constexpr int kFateHuntingTag = 12;
inline constexpr int kMoralAwardTag = 14;
/// Fate hunting opens from this level on.
inline constexpr int kFateHuntingLevel = 90;
/// The moral award icon shows for a record that is ready to be collected.
inline constexpr int kMoralAwardReady = 188;
bool showsMoralAward(const engine::Dictionary* moralRecord);

// ---- Home scene -----------------------------------------------------------------------

/// The cross-server alliance is asked for from this level on.
inline constexpr int kStUnionLevel = 100;

}  // namespace home
