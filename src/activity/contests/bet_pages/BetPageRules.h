#pragma once
// What the contest bet pages and 我的支持 decide, free of nodes: the stage rows of each
// contest, a row's state at the contest's current step, the status line, the contestants'
// names and order, the id a bet carries and what became of a bet.
//
// Race steps: 45 and 46 the sky-list and earth-list knockouts; 47, 49, 51, 53, 55 the
// intervals before the 16-strong, 8-strong, 4-strong, semi-final and final; 48 to 56 (even)
// those stages running; 57 the contest over.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace bet_pages {

/// The three contests with bet pages: 仙道会 (players), 双龙会 and 巅峰对决 (teams).
enum class Contest { ImmortalWay, TwinDragons, PeakDuel };

inline constexpr std::uint8_t kContestOver = 57;

bool isTeamRace(Contest contest);

/// The race step of each stage row, top to bottom: 48 to 56 for the immortal way, 50 to 56
/// for the team contests, which have no 16-strong stage.
std::vector<std::uint8_t> rowSteps(Contest contest);
/// The text key of each row's stage name, in the same order.
std::vector<const char*> rowNameKeys(Contest contest);

/// A match under way: 45, 46 and the even steps 48 to 56.
bool isInBiSai(std::uint8_t step);
/// The text key of the stage a step names on the status line, or null for a step the page
/// gives no name. The team contests, which have no 16-strong, name 47 and 49 after the
/// 8-strong that follows and leave 48 unnamed.
const char* stageNameKey(Contest contest, std::uint8_t step);

/// A stage row at the contest's current step: the stage has begun or is over (`Started`:
/// only its bet shows), it is the next one and may be backed (`Open`), or it lies later.
/// 双龙会 also opens a row three steps ahead, so that its 8-strong opens from step 47 and
/// two rows are open at once at 49, 51 and 53.
enum class RowState { Started, Open, Later };
RowState rowState(Contest contest, std::uint8_t rowStep, std::uint8_t currentStep);

/// What the status line says: a match under way, the contest over, today's next match (the
/// intervals 47 to 55), or nothing (a step before the knockouts or one the page does not know).
enum class Status { Running, Over, Coming, None };
Status statusOf(std::uint8_t currentStep);
/// The start of the next match: the "time" of the first schedule record whose step is the
/// current one or one of the four after it; 0 when there is none.
std::int64_t stageTime(const engine::Array* schedule, std::uint8_t currentStep);
/// A time as the local clock reads it, "HH:MM".
std::string clockText(std::int64_t seconds);

/// The first bet of the reply's "result" list on the stage, or null.
engine::Dictionary* betOnStage(const std::vector<engine::Dictionary*>& records, std::uint8_t stageStep);

/// A contestant or a bet as the page names it: the player's "nickname" with "[stage-server]"
/// when there is a stage (仙道会), or the team's member nicknames joined by "," (an empty
/// member list names nobody).
std::string displayName(Contest contest, const engine::Dictionary* record);
/// The name the drop-down list shows a contestant under (its "nickname" field once named).
std::string listName(Contest contest, const engine::Dictionary* record);
/// The contestants strongest first by "attack_power" (signed 32-bit; absent is 0); equal
/// powers keep their order.
std::vector<engine::Dictionary*> byPower(std::vector<engine::Dictionary*> contestants);
/// The id a bet on the contestant carries: "bet_player_id", "bet_team_id" or "team_id"; 0
/// when the record lacks it.
std::uint32_t betId(Contest contest, const engine::Dictionary* record);
/// The name of the contest's contestant list in the get-bet reply.
const char* contestantList(Contest contest);

// ---- 我的支持 ------------------------------------------------------------------------------

/// Rows of the bet results: 5 for the immortal way, 4 for the team contests.
int supportRowCount(bool teamRace);
/// The stage a row stands for: 0 16-strong ... 4 final; team contests start at the 8-strong.
int supportStage(int row, bool teamRace);
/// A stage's race step (48 to 56) and name key; other stages have step 255 and no name.
std::uint8_t supportStageStep(int stage);
const char* supportStageNameKey(int stage);

/// What a results row shows.
enum class Outcome { NotStarted, NotBacked, Waiting, Won, Lost, Nothing };
Outcome outcomeOf(const engine::Dictionary* bet, std::uint8_t currentStep, std::uint8_t stageStep);
/// The winnings of a won bet, "win_coin" read at its wire width (unsigned 32-bit): 10万, 1亿,
/// 99999, 42亿 (the unit 铜钱 comes after it).
std::string winningsText(const engine::Dictionary* bet);

}  // namespace bet_pages
