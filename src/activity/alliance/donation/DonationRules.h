#pragma once
// The rules of the alliance donation: what a donation of n units sends and earns, the job
// names and the alliance's values with their "/" parts.

#include <cstdint>
#include <string>

#include <json/json.h>

namespace donation {

inline constexpr std::int64_t kUnit = 10000;

/// The coins a donation of `units` sends: n × 10000, or the whole allowance when less.
std::int64_t amountFor(std::int64_t allowance, std::int64_t units);
/// The contribution the amount earns.
inline std::int64_t contributionOf(std::int64_t amount) { return amount / kUnit; }
/// The allowance and the donated coins as the player reads them, at their wire width (32
/// bits unsigned): the number below 10,000, whole ten-thousands and "万" below 100,000,000,
/// else whole hundred-millions and "亿".
std::string coinsText(std::int64_t coins);
/// The typed number: the box's text read as a decimal, 0 when it is not one.
int typedUnits(const std::string& text);

/// The "name" of the first job whose "id" is `job`; empty when none.
std::string jobName(const Json::Value& jobs, int job);

/// The alliance's experience and member count, each with "/" and the level's need when the
/// level template has the alliance's level.
struct Alliance {
    std::string experience;
    std::string members;
};
Alliance allianceTexts(const Json::Value& levels, int level, std::int64_t experience, int members);

}  // namespace donation
