/*
 * Turns a contest, its race step and the reply's records into plain answers for the bet pages:
 * which rows exist, which are open, what they are called and what became of a bet. The functions
 * keep no state, so a page may call them in any order. For the results page a row becomes a stage
 * number, then a race step, which betOnStage and outcomeOf take.
 */
#include "activity/contests/bet_pages/BetPageRules.h"

#include <algorithm>
#include <ctime>

#include "activity/contests/bets/BetRules.h"
#include "engine/core/Value.h"
#include "widget/util/Amounts.h"

namespace bet_pages {

namespace {
constexpr std::uint8_t kSkyList = 45, kEarthList = 46;
}  // namespace

bool isTeamRace(Contest contest) { return contest != Contest::ImmortalWay; }

// Entry i pairs with entry i of rowNameKeys, so both lists must keep the same length and order for
// each contest.
std::vector<std::uint8_t> rowSteps(Contest contest) {
    if (isTeamRace(contest)) return {50, 52, 54, 56};
    return {48, 50, 52, 54, 56};
}

std::vector<const char*> rowNameKeys(Contest contest) {
    if (isTeamRace(contest)) return {"BA_QIANG_SAI", "SI_QIANG_SAI", "BAN_JUE_SAI", "JUE_SAI"};
    return {"SHI_LIU_QIANG_SAI", "BA_QIANG_SAI", "SI_QIANG_SAI", "BAN_JUE_SAI", "JUE_SAI"};
}

bool isInBiSai(std::uint8_t step) {
    return step == kSkyList || step == kEarthList || (step >= 48 && step <= 56 && step % 2 == 0);
}

const char* stageNameKey(Contest contest, std::uint8_t step) {
    switch (step) {
        case 45: return "TIAN_BANG_TAO_TAI_SAI";
        case 46: return "DI_BANG_TAO_TAI_SAI";
        case 47: return isTeamRace(contest) ? "BA_QIANG_SAI" : "SHI_LIU_QIANG_SAI";
        case 48: return isTeamRace(contest) ? nullptr : "SHI_LIU_QIANG_SAI";
        case 49:  // the interval before the 8-strong, whose row is open
        case 50: return "BA_QIANG_SAI";
        case 51:
        case 52: return "SI_QIANG_SAI";
        case 53:
        case 54: return "BAN_JUE_SAI";
        case 55:
        case 56: return "JUE_SAI";
        default: return nullptr;
    }
}

RowState rowState(Contest contest, std::uint8_t rowStep, std::uint8_t currentStep) {
    const int s = rowStep, c = currentStep;
    if (s <= c) return RowState::Started;
    // For TwinDragons at step 49, row 50 opens through 50 - 1 and row 52 through 52 - 3, while row
    // 54 stays Later. The row steps are even, so both tests match only odd steps: no row opens
    // while a match is running.
    if (s - 1 == c || (contest == Contest::TwinDragons && s - 3 == c)) return RowState::Open;
    return RowState::Later;
}

Status statusOf(std::uint8_t currentStep) {
    // Tested first, so that the range test further down is left with the odd steps 47 to 55.
    if (isInBiSai(currentStep)) return Status::Running;
    if (currentStep == kContestOver) return Status::Over;
    // Only the intervals have a next match to announce; a step before the knockouts or one
    // the page does not know (a reply cut short reads 0) announces nothing.
    if (currentStep > kEarthList && currentStep < kContestOver) return Status::Coming;
    return Status::None;
}

std::int64_t stageTime(const engine::Array* schedule, std::uint8_t currentStep) {
    if (!schedule) return 0;
    for (engine::Object* o : *schedule) {
        auto* record = dynamic_cast<engine::Dictionary*>(o);
        if (!record) continue;
        const int step = bets::stepOf(record, "race_step");
        // The first match in list order wins, so the nearest start comes out only if the schedule
        // runs by ascending step. At step 51 the records for 47 and 49 fail and 51 is taken.
        if (step >= currentStep && step <= currentStep + 4) return record->u32("time");
    }
    return 0;
}

std::string clockText(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    // Converts to the device's time zone; 0 prints the epoch's local time, not a blank.
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}

engine::Dictionary* betOnStage(const std::vector<engine::Dictionary*>& records, std::uint8_t stageStep) {
    for (engine::Dictionary* bet : records)
        if (bet && bets::stepOf(bet, "race_step") == stageStep) return bet;
    return nullptr;
}

std::string displayName(Contest contest, const engine::Dictionary* record) {
    if (!record) return {};
    if (!isTeamRace(contest)) return bets::contestantTitle(record);
    std::string names;
    bool first = true;
    for (const engine::Dictionary* element : record->list("member_info")) {
        // A flag, since testing names for emptiness would lose the comma after a first member
        // whose nickname is empty.
        if (!first) names += ",";
        first = false;
        if (const engine::Dictionary* member = bets::memberOf(element)) names += member->text("nickname");
    }
    return names;
}

std::string listName(Contest contest, const engine::Dictionary* record) {
    if (!record) return {};
    if (isTeamRace(contest)) return displayName(contest, record);
    return record->text("bet_nickname");
}

std::vector<engine::Dictionary*> byPower(std::vector<engine::Dictionary*> contestants) {
    // Nulls must go before the sort, because the comparator dereferences both records. The vector
    // is a by-value copy, so the caller's order is untouched.
    std::erase(contestants, nullptr);
    std::stable_sort(contestants.begin(), contestants.end(),
                     [](const engine::Dictionary* a, const engine::Dictionary* b) {
                         return a->i32("attack_power") > b->i32("attack_power");
                     });
    return contestants;
}

std::uint32_t betId(Contest contest, const engine::Dictionary* record) {
    if (!record) return 0;
    switch (contest) {
        case Contest::ImmortalWay: return record->u32("bet_player_id");
        case Contest::TwinDragons: return record->u32("bet_team_id");
        case Contest::PeakDuel: return record->u32("team_id");
    }
    return 0;
}

const char* contestantList(Contest contest) { return isTeamRace(contest) ? "can_bet_team" : "can_bet_player"; }

int supportRowCount(bool teamRace) { return teamRace ? 4 : 5; }

int supportStage(int row, bool teamRace) { return teamRace ? row + 1 : row; }

std::uint8_t supportStageStep(int stage) {
    if (stage < 0 || stage > 4) return 255;
    // Row 0 of a team contest is stage 1, and 48 + 2 * 1 gives step 50, the 8-strong.
    return static_cast<std::uint8_t>(48 + 2 * stage);
}

const char* supportStageNameKey(int stage) {
    constexpr const char* kNames[] = {"SHI_LIU_QIANG_SAI", "BA_QIANG_SAI", "SI_QIANG_SAI", "BAN_JUE_SAI", "JUE_SAI"};
    if (stage < 0 || stage > 4) return nullptr;
    return kNames[stage];
}

Outcome outcomeOf(const engine::Dictionary* bet, std::uint8_t currentStep, std::uint8_t stageStep) {
    // Without a bet the stage's own step is the border: for stage 52, step 51 gives NotStarted and
    // 52 gives NotBacked. With a bet the steps are ignored and its result decides.
    if (!bet) return currentStep < stageStep ? Outcome::NotStarted : Outcome::NotBacked;
    switch (bet->u8("result")) {
        case 0: return Outcome::Waiting;
        case 1: return Outcome::Won;
        case 2: return Outcome::Lost;
        default: return Outcome::Nothing;
    }
}

std::string winningsText(const engine::Dictionary* bet) { return amountText(bet ? bet->u32("win_coin") : 0); }

}  // namespace bet_pages
