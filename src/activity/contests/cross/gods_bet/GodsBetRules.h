#pragma once
// The gods-and-demons bet's decisions, free of nodes: the status line of a championship step,
// what a race-bet reply does to the page, when the contestant list may open and support
// may be pressed, the contestants' order and titles, and the winnings.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

namespace gods_bet {

/// "is_bet": the player has bet, may bet, may not bet.
inline constexpr int kHasBet = 59;
inline constexpr int kMayBet = 60;
inline constexpr int kMayNotBet = 61;

/// The step at which the championship is over and the result is asked for.
inline constexpr int kEndedStep = 57;

/// How a step's status line reads.
enum class StatusKind {
    None,  // an unknown step: an empty line
    Closed,  // 未开启
    Countdown,  // 今天 HH:MM 将进行 <stage>: a betting interval
    InGame,  // 当前正在进行…
    Ended,  // 神魔大战已结束, then the result
};

struct StepStatus {
    StatusKind kind;
    std::string_view key;  // the text key of the line, or of the coming stage for a countdown
    bool operator==(const StepStatus&) const = default;
};

/// The status of a championship step (44 to 57; anything else reads as None).
StepStatus stepStatus(int step);

/// The step of a race-bet reply: "cur_race_step"."step", nested or flat alike.
int raceStep(const engine::Dictionary* reply);

/// What a race-bet reply does to the page.
struct RaceBetPlan {
    StepStatus status;
    bool ended;  // the result line and its bar (step 57); the support button hidden
    bool prepare;  // the list may be opened: a betting interval with the bet still possible
    bool askList;  // "is_bet" 60: the contestants are asked for, the row's buttons take touches
    bool showBacked;  // "is_bet" 59: the row shows the backed contestant and 已支持
    bool closeRow;  // "is_bet" 59 or 61: the row's buttons take no touches
    bool askResult;  // step 57: the player's bet results are asked for
    bool operator==(const RaceBetPlan&) const = default;
};
RaceBetPlan planRaceBet(int step, int isBet);

/// Whether the contestant list is visible after the player asks to show or hide it
/// (`show`), given whether it may be opened; closed whenever it may not.
bool listVisible(bool prepare, bool show);

/// Whether 支持 opens a confirmation: a contestant is chosen and none is open already.
bool supportOpensConfirmation(bool chosen, bool confirmationOpen);

/// "nickname[stage-server]", the brackets always.
std::string contestantTitle(const engine::Dictionary* record);

/// The confirmation's question: "是否支持 " + nickname + " 进行总冠军竞猜?".
std::string confirmationText(std::string_view lead, std::string_view nickname, std::string_view tail);

/// The contestants by "war_power" (signed 32-bit), strongest first.
bool shortItem(const engine::Dictionary* a, const engine::Dictionary* b);
void sortingRoleList(std::vector<engine::Dictionary*>& players);

/// A time of day as the device shows it: "12:00" (local time).
std::string hourMinute(std::int64_t secondsSince1970);

/// The coins won over the bet results: the sum of "win_coin" (each unsigned 32-bit), which
/// never wraps.
std::int64_t winnings(const std::vector<engine::Dictionary*>& results);

}  // namespace gods_bet
