#pragma once
// What the contests' sign-up pages decide, free of nodes: how a sign-up state reply is read,
// what the state line and the 报名 button show at each race step, and the numbered schedule.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

namespace contests {

/// The contests' race steps.
enum RaceStep : int {
    kNotOpen = 40,
    kPaused = 41,
    kPreparation = 42,
    kSignUpOpen = 43,
    kSignUpClosed = 44,
    kSkyKnockout = 45,
    kEarthKnockout = 46,
    kBefore16 = 47,
    kRunning16 = 48,
    kBefore8 = 49,
    kRunning8 = 50,
    kBefore4 = 51,
    kRunning4 = 52,
    kBeforeSemi = 53,
    kRunningSemi = 54,
    kBeforeFinal = 55,
    kRunningFinal = 56,
    kOver = 57,
};

/// The race types: 36 and 38 a home-server race, 37 and 39 a cross-server one.
bool isHomeServerRace(int type);
bool isCrossServerRace(int type);

/// "can_sign_up" of the two team contests.
enum CanSignUp : int { kMaySignUp = 4, kMayNotSignUp = 5, kTeamSignedUp = 30, kNotTeamLeader = 218 };

/// A step or type that the reply holds in a record ({"step": n}) or as the bare number: both
/// shapes carry the same bytes, so both read alike; absent reads 0.
int recordValue(const engine::Dictionary* reply, std::string_view field, std::string_view inner);
/// "race_step"."step", "race_type"."type" and the immortal-way meeting's "player_step"."step".
int raceStep(const engine::Dictionary* reply);
int raceType(const engine::Dictionary* reply);
int playerStep(const engine::Dictionary* reply);

/// One line of the schedule: a step and when it starts (seconds since 1970).
struct ScheduleEntry {
    int step = 0;
    std::int64_t time = 0;
    bool operator==(const ScheduleEntry&) const = default;
};
/// The "time_list" records in list order.
std::vector<ScheduleEntry> schedule(const engine::Dictionary* reply);

/// The contests with a sign-up page.
enum class Contest { ImmortalWay, TwinDragons, PeakDuel };

/// What an analysis does to the page: a field left empty keeps what the page shows.
struct PageState {
    std::optional<std::string> tipsKey;  // the state line's text key
    std::optional<bool> tipsShown;
    std::optional<bool> buttonShown;
    bool buildsSchedule = false;
    bool operator==(const PageState&) const = default;
};

/// The home-server analysis of a contest's page at race step `step`. `playerStep` is read by
/// the immortal-way meeting, `canSignUp` by the team contests, `homeRace` by the peak duel.
PageState homeServerState(Contest contest, int step, int playerStep, int canSignUp, bool homeRace);
/// The cross-server analysis; the peak duel's does nothing.
PageState crossServerState(Contest contest);

/// The text key a page shows once signed up.
const char* signedUpKey(Contest contest);
/// The title key of a page.
const char* titleKey(Contest contest);
/// The immortal-way page's title for a race type; none keeps the title.
std::optional<const char*> immortalWayTitleKey(int raceType);

/// Which schedule a page writes.
enum class ScheduleKind { ImmortalHome, ImmortalCross, TwinHome, TwinCross, PeakHome };
/// The schedule text: the opening, each record's piece in list order (steps the kind does not
/// list add nothing), the closing. `text` looks up a text key, `when` writes a time.
std::string scheduleText(ScheduleKind kind, const std::vector<ScheduleEntry>& entries,
                         const std::function<std::string(const char*)>& text,
                         const std::function<std::string(std::int64_t)>& when);

/// A schedule time in local time, "01月03日 20:00".
std::string scheduleTime(std::int64_t seconds);
/// The weekday name of a local time ("周六"), and that name with its clock ("周六20:00").
std::string weekText(std::int64_t seconds);
std::string weekClockText(std::int64_t seconds);

}  // namespace contests
