#pragma once
// The rules of the reward collection page, free of nodes: the pictures of award types and gift
// packs, what an end gift row shows and says, where rows stand, and which collection request
// a gift row sends.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}
namespace Json {
class Value;
}

namespace rewards {

/// The row kinds ("receiveRewardsItemType").
inline constexpr int kGiftRow = 0;
inline constexpr int kEndGiftRow = 1;

/// The ids of the gift rows that are not super gifts.
inline constexpr int kSalaryId = -1;
inline constexpr int kDayStoneId = -2;
inline constexpr int kXianLingId = -3;

/// Award types of the rows the page builds itself.
inline constexpr int kAwardCoin = 145;
inline constexpr int kAwardStone = 205;
inline constexpr int kAwardXianLing = 208;
inline constexpr int kAwardGiftPack = 210;

// The row buttons' tags.
inline constexpr int kBigButton = 2;
inline constexpr int kRewardButton = 3;
inline constexpr int kDoubleButton = 4;

inline constexpr float kRowHeight = 273;
inline constexpr float kListFoot = 200;
inline constexpr float kIconStep = 130;
inline constexpr float kIconLeft = 10;

/// The picture of an award type; none for a type without one.
std::optional<std::string> awardPicture(int awardType);
/// The gift pack picture of a super gift's "type".
std::string giftPackPicture(int giftType);

/// One reward icon of a row: picture, caption and slot.
struct RewardIcon {
    std::string picture;
    std::string caption;
    float x = 0;
};
/// The icons of a gift row's "gift_info" list; a type without a picture takes no slot.
std::vector<RewardIcon> giftIcons(const engine::Dictionary* giftInfo, int rowGiftType);

/// The six values of an end gift, in the order the row shows them, with their pictures.
struct EndValue {
    const char* field;
    const char* picture;
    const char* labelKey;
};
const std::vector<EndValue>& endValues();
/// True when every one of the six values is 0 or less: the row offers a free draw.
bool endGiftAllZero(const engine::Dictionary* row);
/// The icons of an end gift row's values of at least 1.
std::vector<RewardIcon> endGiftIcons(const engine::Dictionary* row);
/// The text key of the big button's title by "end_gift_id".
const char* bigButtonTitleKey(int endGiftId);
/// What a collected end gift gave, e.g. "境界 + 5 阅历 + 12万 "; `text` looks up a text key.
std::string endGiftRewardText(const engine::Dictionary* row, const std::function<std::string(const char*)>& text);
/// The confirmation of doubling: 花费20元宝奖励翻2倍.
std::string doubleConfirmText(const engine::Dictionary* row, const std::function<std::string(const char*)>& text);
/// The nine end gift fields copied from a reply's record into a row.
void copEndGiftData(engine::Dictionary* target, const engine::Dictionary* source);

/// The y of row `i` of `n` in the list's container.
float rowY(int i, int n);
/// The container's height for `n` rows.
float listHeight(int n);

/// The name of the template entry ("id" as a decimal text) whose id equals `id`, or empty.
std::string entryName(const Json::Value& entries, std::int64_t id);

/// The collection request a gift row sends.
enum class Collect { Salary, DayStone, XianLing, SuperGift, Nothing };
/// A day stone row sends only while the stones can be taken (state 1).
Collect collectionFor(int playerGiftId, int stoneState);

}  // namespace rewards
