#pragma once
// What the incense screens decide, free of nodes: the offerings of a template, their price
// and reward lines, whether an offering is confirmed first and whether a notice is a
// success.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace incense {

/// A row of "mars_offerings" or "faction_offerings" (all of whose fields are text).
struct Offering {
    std::int64_t id = 0;
    std::int64_t ingot = 0;
    std::int64_t skill = 0;
    std::int64_t blessingCount = 0;
    std::int64_t vipLevel = 0;
    std::string name;
    std::string fame;
    std::string exp;
};

/// The template's rows in order; an empty list for a template of another shape.
std::vector<Offering> offeringsOf(const Json::Value& offerings);

/// The price line and the button's look: experience ("阅历") on the free look when the row
/// costs experience, else ingots on the paid look.
struct Price {
    std::string text;
    bool paidLook = false;
    bool operator==(const Price&) const = default;
};
Price priceOf(const Offering& offering, const std::string& need, const std::string& skillWord,
              const std::string& ingotWord);

/// A row that names ingots is confirmed first, even when its line shows experience.
inline bool needsConfirmation(const Offering& offering) { return offering.ingot != 0; }

/// "武神祝福10次  声望＋5".
std::string rewardText(const std::string& blessing, const std::string& fameWord, const std::string& fame);
/// "武神祝福10次".
std::string blessingText(const std::string& word, std::int64_t count, const std::string& times);

/// The titled message of a success: "武神祝福＋10次 声望＋5 关帝像灵气＋20".
std::string successText(const std::string& zhufu, const Offering& offering, const std::string& times,
                        const std::string& fameWord, const std::string& lingqu);

/// Only a notice that names the aura gained is a success; a refusal's notice carries none.
inline bool isSuccess(const std::string& lingqu) { return !lingqu.empty(); }

/// The alliance god's offerings left today.
inline std::int64_t allianceRemaining(std::int64_t total, std::int64_t offered) { return total - offered; }

/// The Buddha's share of extra fame for an offering (1, 2 or 3) at the player's level:
/// "护送声望+n%", or empty when the template has no row of that level.
std::string buddhaShare(const Json::Value& rulai, int level, std::int64_t offeringId);

}  // namespace incense
