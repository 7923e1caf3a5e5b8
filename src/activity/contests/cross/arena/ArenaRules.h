#pragma once
// The arena's decisions, free of nodes: which record a list element holds, which row carries
// the cooldown, how a row looks, and what ending the cooldown costs.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace arena {

/// "is_challenge": the opponent may be challenged / has been challenged.
inline constexpr int kMayChallenge = 24;
inline constexpr int kChallenged = 0;

/// Added to the records: 1 on the one record whose row counts the cooldown down.
inline constexpr const char* kCarriesCooldown = "isHowCD_time";
/// The key a list element may hold its record under.
inline constexpr const char* kRecordKey = "stss_challenge_player";

/// The cells' button tags, and the report of a row whose countdown reached zero.
enum CellTag : int { kChallengeButton = 1, kCooldownButton = 2, kCountdownEnded = 3 };
/// The bar's button tags, and the report of its free-refresh countdown ending.
enum BarTag : int { kBuyButton = 0, kRefreshButton = 1, kFreeRefreshEnded = 2 };

/// Result codes of ending the cooldown.
inline constexpr int kCleared = 0;
inline constexpr int kNoIngots = 30;

/// The opponent record of a list element: nested under "stss_challenge_player", or the
/// element itself when it comes flat (the two shapes carry the same bytes).
engine::Dictionary* challengeRecord(engine::Dictionary* element);

/// Ingots that end the cooldown with `remaining` seconds left: every started minute costs one.
int clearCooldownPrice(std::int64_t remaining);

/// Marks the records of the opponent `target` (none: no opponent challenged in this visit):
/// the first of them that may be challenged carries the countdown (1), its others do not (0).
/// Records of other opponents keep what they had.
void markCooldownRow(engine::Array* elements, std::optional<std::int64_t> target);

/// How a row shows its opponent.
enum class RowLook {
    Challenged,  // "已挑战", no button
    Free,  // the 挑战 button on the free picture, taking touches
    Countdown,  // the cooldown's button and its countdown
    Waiting,  // the 挑战 button greyed while the cooldown runs on another row
    Unknown,  // a flag the page does not know: the button as a fresh row has it
};
RowLook rowLook(int isChallenge, bool cooldownRuns, bool carriesCooldown);

/// "nickname  stage_nameserver_name".
std::string rowTitle(const engine::Dictionary& record);

}  // namespace arena
