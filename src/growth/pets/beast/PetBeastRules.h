#pragma once
// The rules of pet beast feeding (叶公好龙), free of nodes: what the "petanimalstage" template
// says of a form and rank (bonuses, the experience a rank needs, the prices by player level),
// the title, the experience bar, which buttons show and what a feeding button does.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace beast {

/// The top form and the top rank within a form.
inline constexpr int kTopForm = 10;
inline constexpr int kTopRank = 10;
/// Ingot feeding opens above this VIP level.
inline constexpr int kIngotFeedingVip = 3;

/// Feeding types as sent ("type").
enum FeedType : int { kCoinFeeding = 0, kIngotFeeding = 1 };
/// The feeding answer that changes the screen.
inline constexpr int kFed = 6;

/// The beast's state as a reply carries it.
struct Beast {
    int form = 0;  // "lv", 1 … 10
    int rank = 0;  // "stage", up to 10
    std::int64_t exp = 0;  // "exp"
};

/// The numeral of 0 … 10 ("零" … "十"); the empty text for any other value.
std::string transformationNumberToChian(int n);

/// The template's entry of a form, or null.
const Json::Value* formEntry(const Json::Value& stageTemplate, int form);

/// One bonus line: its kind and value.
struct Bonus {
    const char* key;  // the text key of its caption
    std::int64_t value;
};
/// Attack, defence and health of a form at a rank, leaving out those that are 0. A form the
/// template does not have gives none.
std::vector<Bonus> bonuses(const Json::Value& stageTemplate, const Beast& beast);
/// A bonus line as shown: "攻击加成+120".
std::string bonusLine(const Bonus& bonus);

/// The experience the rank needs, or nothing when the template does not say.
std::optional<std::int64_t> getExp(const Json::Value& stageTemplate, int form, int rank);

/// Prices of one feeding for a player level (rounded down to tens); 0 where the template has
/// no entry.
struct Prices {
    int coin = 0;
    int ingot = 0;
};
Prices feedPrices(const Json::Value& stageTemplate, int playerLevel);

/// The title: "【三阶名】" in the first form, "【三阶名】 第二变" in later ones.
std::string beastTitle(const std::string& formName, const Beast& beast);

/// The experience bar: its caption and how full it is; nothing when it keeps what it showed.
struct Bar {
    std::string caption;
    std::int64_t value = 0;
    std::int64_t max = 0;
};
std::optional<Bar> experienceBar(const Beast& beast, std::optional<std::int64_t> need);

bool isTop(const Beast& beast);

/// Which buttons the layer holds.
enum class Buttons {
    None,  // the top, or no feedings left
    Feeding,  // 普通喂养 and 元宝喂养
    Evolve,  // only 进化
};
Buttons beastButtons(const Beast& beast, std::optional<std::int64_t> need, int feedingsLeft);

/// What a press of a feeding button does.
enum class Feed {
    Nothing,  // no feedings left, or no price known for an ingot feeding
    Send,  // coin feeding sent at once
    NoCoins,  // 铜钱不足
    Confirm,  // the ingot spending confirmation
    VipTooLow,  // VIP等级不足
};
Feed coinFeeding(int feedingsLeft, std::int64_t coins, int coinPrice);
Feed ingotFeeding(int feedingsLeft, int vipLevel, int ingotPrice);

}  // namespace beast
