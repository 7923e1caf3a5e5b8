#pragma once
// The rules of the dragon ball offering (神龙上供) and the dragon ball bag, free of nodes: the
// colours of a ball's quality, its name, a row's third column, the prices the confirmation
// names, what an offering sends and what its answer shows.

#include <json/json.h>

#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/graphics/Geometry.h"

namespace dragon {

/// The two offerings ("sacrifice_type") and the batch flag ("is_auto").
enum Offering : int { kNormalOffering = 226, kAdvancedOffering = 227 };
enum Batch : int { kBatch = 4, kSingle = 5 };
inline int isAutoValue(bool batchTicked) { return batchTicked ? kBatch : kSingle; }

/// Answers of "dragonball_sacrifice".
enum SacrificeResult : int { kOffered = 6 };
/// The text key an answer shows, or null for success and for codes that show nothing.
const char* sacrificeRefusalKey(int result);

/// The colour of a ball quality 1 … 8; white for any other value.
engine::Color3 getColorByDragonQuality(int quality);
/// A ball's colour by its id: its template quality's colour, white without an entry.
engine::Color3 colourOfBall(const Json::Value& ballTemplate, std::int64_t ballId);
/// A ball's name by its id: the template's name, or 未知 without an entry.
std::string nameOfBall(const Json::Value& ballTemplate, std::int64_t ballId);

/// The third column of a reward row: 经验cur/max while the ball has no price, else 售价N铜钱.
std::string rewardDetail(std::int64_t price, std::int64_t curExp, std::int64_t maxExp);
/// The third column of a bag row: 经验 with the experience written with units.
std::string bagDetail(std::int64_t curExp);

/// Counts and prices of "get_player_dragonball_info".
struct OfferingInfo {
    int normalLeft = 0, advancedLeft = 0;
    std::int64_t coin = 0, autoCoin = 0;
    int ingot = 0, autoIngot = 0;
};
OfferingInfo offeringInfo(const engine::Dictionary& reply);
/// The advanced offering's question, with the batch or the single prices.
std::string advancedQuestion(const OfferingInfo& info, bool batchTicked);
/// An offering kind with fewer than one left is spent.
inline bool isSpent(int left) { return left < 1; }

/// The bag's counter: "fill/capacity".
std::string bagCount(int fill, int capacity);

}  // namespace dragon
