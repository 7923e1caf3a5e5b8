/*
 * Holds the decisions of the betting page as functions that keep no state between calls. A reply's
 * step is read by raceStep(), and planRaceBet() combines it with the player's bet state into one
 * plan of what to show and request. The rest orders the contestants and builds the texts and the
 * total won.
 */
#include "activity/contests/cross/gods_bet/GodsBetRules.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Value.h"

namespace gods_bet {

// Between 45 and 56 the odd steps count down to a round and the even ones are that round being
// played: 47 waits for the round that 48 plays. An unlisted step gives None and an empty text key.
StepStatus stepStatus(int step) {
    switch (step) {
        case 44: return {StatusKind::Closed, "wei_kai_qi"};
        case 45: return {StatusKind::Countdown, "SHI_LIU_QIANG_SAI"};
        case 46: return {StatusKind::InGame, "DANG_QIAN_JIN_XING_SHI_QIANG"};
        case 47: return {StatusKind::Countdown, "BA_QIANG_SAI"};
        case 48: return {StatusKind::InGame, "DANG_QIAN_JIN_XING_BA_QIANG"};
        case 49: return {StatusKind::Countdown, "SI_QIANG_SAI"};
        case 50: return {StatusKind::InGame, "DANG_QIAN_JIN_XING_SI_QIANG_SAI"};
        case 51: return {StatusKind::Countdown, "BAN_JUE_SAI"};
        case 52: return {StatusKind::InGame, "DANG_QIAN_JIN_XING_BAN_JUE_SAI"};
        case 53: return {StatusKind::Countdown, "JUE_SAI"};
        case 54: return {StatusKind::InGame, "DANG_QIAN_ZHENG_ZAI_JIN_XING_JUE_SAI"};
        case 55: return {StatusKind::Countdown, "ZHONG_JI_ZHI_ZHAN"};
        case 56: return {StatusKind::InGame, "DANG_QIAN__ZHONG_JI_JUE_SAI"};
        case kEndedStep: return {StatusKind::Ended, "SHEN_MO_DA_ZHAN_JIE_SU"};
        default: return {StatusKind::None, ""};
    }
}

int raceStep(const engine::Dictionary* reply) {
    // 0 is not among the listed steps, so a missing reply ends up as status None.
    if (!reply) return 0;
    // The step is a record of one field that adds no bytes: nested under its name, or the
    // field itself.
    if (const engine::Dictionary* nested = reply->dict("cur_race_step")) return nested->u8("step");
    return reply->u8("cur_race_step");
}

// Step 47 with kMayBet gives prepare and askList, and the row stays open. Step 48 with kMayBet
// still asks for the list, but prepare is false, so listVisible() keeps it hidden.
RaceBetPlan planRaceBet(int step, int isBet) {
    const StepStatus status = stepStatus(step);
    const bool closed = isBet == kHasBet || isBet == kMayNotBet;
    return {
        .status = status,
        .ended = step == kEndedStep,
        // Each reply says anew whether the list may open: a match under way closes it.
        .prepare = status.kind == StatusKind::Countdown && !closed,
        .askList = isBet == kMayBet,
        .showBacked = isBet == kHasBet,
        .closeRow = closed,
        .askResult = step == kEndedStep,
    };
}

bool listVisible(bool prepare, bool show) { return prepare && show; }

bool supportOpensConfirmation(bool chosen, bool confirmationOpen) { return chosen && !confirmationOpen; }

std::string contestantTitle(const engine::Dictionary* record) {
    if (!record) return "[-]";
    return record->text("nickname") + "[" + record->text("stage_name") + "-" + record->text("server_name") + "]";
}

std::string confirmationText(std::string_view lead, std::string_view nickname, std::string_view tail) {
    return std::string(lead) + std::string(nickname) + std::string(tail);
}

// True when `a` is the stronger, so the highest "war_power" comes first; a null record counts as
// 0. The comparison is strict, as sorting requires.
bool shortItem(const engine::Dictionary* a, const engine::Dictionary* b) {
    return (a ? a->i32("war_power") : 0) > (b ? b->i32("war_power") : 0);
}

// Equal powers keep the order they came in: 300, 500, 300 becomes 500, then the first 300, then
// the second.
void sortingRoleList(std::vector<engine::Dictionary*>& players) {
    std::stable_sort(players.begin(), players.end(),
                     [](const engine::Dictionary* a, const engine::Dictionary* b) { return shortItem(a, b); });
}

// Uses the device's time zone, so the same moment can read differently on two devices.
std::string hourMinute(std::int64_t secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

std::int64_t winnings(const std::vector<engine::Dictionary*>& results) {
    // Each "win_coin" is unsigned 32-bit; their sum is kept wide enough never to wrap.
    std::int64_t sum = 0;
    // Null records are skipped. Two wins of 3,000,000,000 add up to 6,000,000,000, more than 32
    // bits can hold.
    for (const engine::Dictionary* r : results)
        if (r) sum += r->u32("win_coin");
    return sum;
}

}  // namespace gods_bet
