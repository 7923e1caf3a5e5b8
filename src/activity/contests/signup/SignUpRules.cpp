/*
 * Turns a contest's state reply into what a page shows, without touching a node. The readers at
 * the top pull the steps, the types and the time list out of the reply and answer 0 or an empty
 * list when it is null. homeServerState and crossServerState map those numbers to a PageState of
 * text keys and visibility flags. When that state asks for a schedule, scheduleText joins the
 * fixed pieces of one ScheduleKind with the reply's times, looking up texts and writing times
 * through the caller's two functions. The time helpers at the end work in the device's local time
 * zone.
 */
#include "activity/contests/signup/SignUpRules.h"

#include <ctime>

#include "engine/core/Value.h"
#include "widget/util/GameTables.h"

namespace contests {

// Clearing bit 1 folds the two types of a pair into one: 38 (100110) becomes 36 (100100), and 36
// stays as it is. An absent type reads 0 and is neither a home nor a cross-server race.
bool isHomeServerRace(int type) { return (type & ~2) == 36; }
bool isCrossServerRace(int type) { return (type & ~2) == 37; }

// Tries the record shape first and falls back to the bare number. Both are read through u8, which
// is wide enough for the steps 40 to 57 and the types 36 to 39.
int recordValue(const engine::Dictionary* reply, std::string_view field, std::string_view inner) {
    if (!reply) return 0;
    if (const engine::Dictionary* record = reply->dict(field)) return static_cast<int>(record->u8(inner));
    return static_cast<int>(reply->u8(field));
}

int raceStep(const engine::Dictionary* reply) { return recordValue(reply, "race_step", "step"); }
int raceType(const engine::Dictionary* reply) { return recordValue(reply, "race_type", "type"); }
int playerStep(const engine::Dictionary* reply) { return recordValue(reply, "player_step", "step"); }

// Keeps the list's order and its duplicates, and skips null entries. The step goes through
// recordValue, so a record may hold it bare or nested.
std::vector<ScheduleEntry> schedule(const engine::Dictionary* reply) {
    std::vector<ScheduleEntry> entries;
    if (!reply) return entries;
    for (const engine::Dictionary* record : reply->list("time_list")) {
        if (!record) continue;
        entries.push_back({recordValue(record, "race_step", "step"), static_cast<std::int64_t>(record->u32("time"))});
    }
    return entries;
}

namespace {

// A state with the text shown and the button hidden; `schedule` says whether the page also
// rebuilds its schedule.
PageState shownTip(const char* key, bool schedule) { return {key, true, false, schedule}; }

/// The immortal-way meeting's page by its own step.
PageState immortalWay(int step, int playerStep) {
    // The player's own step is tested before the race step, so a player step other than 40 shows
    // the signed-up text with the schedule even while the race stands at 41, paused.
    if (playerStep != kNotOpen) return shownTip(signedUpKey(Contest::ImmortalWay), true);
    switch (step) {
        case kNotOpen: return shownTip("xian_dao_hui_CLOSE", false);
        case kPaused: return shownTip("XIAN_DAOZHENG_BA_ZAN_TING", false);
        case kPreparation: return shownTip("XIAN_DAO_ZHENG_BA_ZHUN_BEI_JIE_DUAN", true);
        // The one race step here that offers the button. The state line is hidden and its key left
        // empty, so its old text stays in place unseen.
        case kSignUpOpen: return {std::nullopt, false, true, true};
        case kSignUpClosed: return shownTip("XIAN_DAO_ZHENG_BA_BAO_MING_JIE_SU", true);
        // Takes the steps from 45 on, and also any number outside the enum, such as the 0 of a
        // null reply.
        default: return shownTip("xian_dao_hui_wei_bao_ming", true);
    }
}

/// The texts of a team contest's page, one per situation.
struct TeamTexts {
    const char* notOpen;
    const char* paused;
    const char* preparation;
    // Shown while sign-up is open and the server answers kMayNotSignUp.
    const char* mayNot;
    const char* notLeader;
    const char* signUpClosed;
    // Shown past the sign-up steps to a team whose can_sign_up is not 30.
    const char* notSignedUp;
};
// The initialisers are matched to the fields by position and share one type, so two swapped keys
// would still compile and show the wrong text. A new field needs its key at the same place in both
// tables.
constexpr TeamTexts kTwinTexts{"SHUANG_LONG_WEI_KAI_SHI",
                               "SHUANG_LONG_BI_SAI_ZAN_TING",
                               "SHUANG_LONG_ZHUN_BEI",
                               "BU_KE_YI_BAO_MING",
                               "NI_BU_SHI_DUI_ZHANG_BU_NENG_BAO_MING_SHUANG_LONG",
                               "SHUANG_LONG_BAO_MING_JIE_SU",
                               "NIN_DUI_WU_WEI_BAO_MING_SHUANG_LONG"};
constexpr TeamTexts kPeakTexts{
    "DIAN_FENG_DUI_JUE_WEI_KAI_QI",      "ZHAN_TING_DUI_JUE",       "ZHUN_BEI_DIAN_FENG_DUI_JUE", "BU_KE_BAO_MING",
    "BU_SHI_DUI_ZHANG_BU_NENG_BAO_MING", "JIE_SU_DUI_JUE_BAO_MING", "DUI_WU_WEI_BAO_MING"};

// Expects one of the two team contests: a contest other than TwinDragons gets the peak duel's
// texts. `canSignUp` counts from step 43 on; before that the race step alone decides.
PageState team(Contest contest, int step, int canSignUp, bool homeRace) {
    const TeamTexts& t = contest == Contest::TwinDragons ? kTwinTexts : kPeakTexts;
    const char* signedUp = signedUpKey(contest);
    switch (step) {
        case kNotOpen: return shownTip(t.notOpen, false);
        case kPaused: return shownTip(t.paused, false);
        case kPreparation: return shownTip(t.preparation, true);
        case kSignUpOpen:
            // The peak duel's cross-server race takes no sign-up, whatever the server allows.
            if (contest == Contest::PeakDuel && !homeRace) return shownTip("BU_KE_BAO_MING", true);
            // With sign-up open the server's answer decides: 4 offers the button, while 5, 30 and
            // 218 replace it with a text that says why there is none.
            switch (canSignUp) {
                case kMaySignUp: return {std::nullopt, false, true, true};
                case kMayNotSignUp: return shownTip(t.mayNot, true);
                case kTeamSignedUp: return shownTip(signedUp, true);
                case kNotTeamLeader: return shownTip(t.notLeader, true);
                // An answer outside the enum, such as the 0 read when the field is absent, leaves
                // the line and the button as they are but still rebuilds the schedule.
                default: return {std::nullopt, std::nullopt, std::nullopt, true};
            }
        // At step 44 a team with can_sign_up 30 reads that it is signed up; one with 5 reads that
        // sign-up has closed.
        case kSignUpClosed: return shownTip(canSignUp == kTeamSignedUp ? signedUp : t.signUpClosed, true);
        default: return shownTip(canSignUp == kTeamSignedUp ? signedUp : t.notSignedUp, true);
    }
}

}  // namespace

// Callers pass 0 for the number their contest does not read: the immortal-way page for
// `canSignUp`, the team pages for `playerStep`.
PageState homeServerState(Contest contest, int step, int playerStep, int canSignUp, bool homeRace) {
    if (contest == Contest::ImmortalWay) return immortalWay(step, playerStep);
    return team(contest, step, canSignUp, homeRace);
}

PageState crossServerState(Contest contest) {
    switch (contest) {
        case Contest::ImmortalWay: return shownTip("XIAN_DAO_KUA_FU_ZHUN_BEI", true);
        case Contest::TwinDragons: return shownTip("SHUANG_LONG_KUA_FU_ZHUN_BEI", true);
        case Contest::PeakDuel: break;
    }
    // The empty state: no optional is set and buildsSchedule is false, so applying it changes
    // nothing.
    return {};
}

// The switch has no default, so a compiler with switch warnings on can point out a contest added
// to the enum but not here. The return below it covers values outside the enum.
const char* signedUpKey(Contest contest) {
    switch (contest) {
        case Contest::ImmortalWay: return "xian_dao_hui_yi_bao_ming";
        case Contest::TwinDragons: return "DUI_WU_YI_BAO_MING_SHUANG_LONG_HUI";
        case Contest::PeakDuel: return "DUI_WU_YI_BAO_MING_DUI_JUE";
    }
    return "";
}

const char* titleKey(Contest contest) {
    switch (contest) {
        case Contest::ImmortalWay: return "xian_dao_hui_titel";
        case Contest::TwinDragons: return "SHUANG_LONG_HUI";
        case Contest::PeakDuel: return "DIAN_FEN_DUI_JUE";
    }
    return "";
}

// 38 gives the home title and 39 the cross-server one; 0 gives none.
std::optional<const char*> immortalWayTitleKey(int raceType) {
    if (isHomeServerRace(raceType)) return "XIAN_DAO_ZHENG_BA_SAI";
    if (isCrossServerRace(raceType)) return "XIAN_DAO_KUA_FU_SAI";
    return std::nullopt;
}

namespace {

/// A piece of a schedule line: a literal, a text key, or the record's time.
struct Piece {
    // A Time piece ignores `text`: its time comes from the record being written.
    enum Kind { Literal, Key, Time } kind;
    const char* text = "";
};
constexpr Piece lit(const char* s) { return {Piece::Literal, s}; }
constexpr Piece key(const char* s) { return {Piece::Key, s}; }
constexpr Piece kT{Piece::Time, ""};

// What one record adds to the text when its step equals `step`.
struct Line {
    int step;
    std::vector<Piece> pieces;
};

// Opening and closing are written once, whatever the records hold, and with time 0. A Time piece
// placed there would print 1970, so they hold literals and keys alone.
struct Schedule {
    std::vector<Piece> opening;
    std::vector<Line> lines;
    std::vector<Piece> closing;
};

// The tables are built on the first call and live until the program ends, so the returned
// reference stays valid. The point numbers are literals and are not counted: if the list lacks
// step 47, the immortal-way home schedule goes from "3." to "5.".
const Schedule& scheduleOf(ScheduleKind kind) {
    static const Schedule kImmortalHome{{key("xian_dao_hui_tishi_1")},
                                        {{kSignUpOpen, {key("xian_dao_hui_tishi_2"), kT, key("dan_ge_zhi")}},
                                         {kSignUpClosed, {kT, lit("\n")}},
                                         {kSkyKnockout, {lit("3."), kT, key("xian_dao_hui_tishi_3")}},
                                         {kBefore16, {lit("4."), kT, key("TIAN_BANG_JIE_SU_JIN_XING_DI_BANG")}},
                                         {kRunning16, {lit("5."), kT, key("JIN_XING_SHI_LIU_QIANG")}},
                                         {kRunning8, {lit("6."), kT, key("JIN_XING_BA_QIANG")}},
                                         {kRunning4, {lit("7."), kT, key("JIN_XING_SI_QIANG")}},
                                         {kRunningSemi, {lit("8."), kT, key("JIN_XING_BAN_JUE_SAI")}},
                                         {kRunningFinal, {lit("9."), kT, key("JIN_XING_JUE_SAI")}}},
                                        {key("JIN_RU_TIAN_DI_SHUO_MING")}};
    // Step 44 carries no number because it continues point 1, which step 43 opens: "1.", the first
    // time, dan_ge_zhi, then the second time and its text.
    static const Schedule kImmortalCross{{},
                                         {{kSignUpOpen, {lit("1."), kT, key("dan_ge_zhi")}},
                                          {kSignUpClosed, {kT, key("JIN_RU_ZHUN_BEI_SHI_JIAN")}},
                                          {kSkyKnockout, {lit("2."), kT, key("KUA_FU_TIAN_BANG_TAO_TAI")}},
                                          {kBefore16, {lit("3."), kT, key("TIAN_BANG_JIE_SU_JIN_XING_DI_BANG")}},
                                          {kRunning16, {lit("4."), kT, key("JIN_XING_KUA_FU_SHI_LIU_QAING")}},
                                          {kRunning8, {lit("5."), kT, key("JIN_XING_KUA_FU_BA_QAING")}},
                                          {kRunning4, {lit("6."), kT, key("JIN_XING_KUA_FU_SI_QAING")}},
                                          {kRunningSemi, {lit("7."), kT, key("JIN_XING_KUA_FU_BAN_QAING")}},
                                          {kRunningFinal, {lit("8."), kT, key("JIN_XING_KUA_FU_JUE_SAI")}}},
                                         {}};
    static const Schedule kTwinHome{{key("BAO_MING_XIAN_ZHI")},
                                    {{kSignUpOpen, {kT, key("dan_ge_zhi")}},
                                     {kSignUpClosed, {kT, key("ZU_DUI_BAO_MING"), lit("\n")}},
                                     {kSkyKnockout, {lit("3."), kT, key("JIN_XING_BEN_FU_TAO_TAI")}},
                                     {kRunning8, {lit("4."), kT, key("JIN_XING_BEN_FU_BA_QIANG_SAI")}},
                                     {kRunning4, {lit("5."), kT, key("JIN_XING_BEN_FU_SI_QIANG_SAI")}},
                                     {kRunningSemi, {lit("6."), kT, key("JIN_XING_BEN_FU_BAN_JUE_SAI")}},
                                     {kRunningFinal, {lit("7."), kT, key("JIN_XING_BEN_FU_JUE_SAI")}}},
                                    {key("TIAN_DI_BANG_HUO_DE_SHUANG_LONG_KUAFU")}};
    // Steps 45 and 46 share one piece numbered "1.", so the schedule may begin with either
    // knockout.
    static const Schedule kTwinCross{{},
                                     {{kSkyKnockout, {lit("1."), kT, key("JIN_XING_KUA_FU_TAO_TAI_SAI")}},
                                      {kEarthKnockout, {lit("1."), kT, key("JIN_XING_KUA_FU_TAO_TAI_SAI")}},
                                      {kRunning8, {lit("2."), kT, key("JIN_XING_KUA_FU_BA_QIANGS")}},
                                      {kRunning4, {lit("3."), kT, key("JIN_XING_KUA_FU_SI_QIANGS")}},
                                      {kRunningSemi, {lit("4."), kT, key("JIN_XING_KUA_FU_BAN_JUE_SAIS")}},
                                      {kRunningFinal, {lit("5."), kT, key("JIN_XING_KUA_FU_JUE_SAIS")}}},
                                     {}};
    // The peak duel's points race runs from step 48 to step 49.
    static const Schedule kPeakHome{{lit("1.")},
                                    {{kSignUpOpen, {kT, key("dan_ge_zhi")}},
                                     {kSignUpClosed, {kT, key("ZU_DUI_BAO_MING"), lit("\n")}},
                                     {kRunning16, {lit("2."), kT, key("dan_ge_zhi")}},
                                     {kBefore8, {kT, key("BEN_FU_JI_FEN_SAI_SM"), key("BEN_FU_JI_FEN_SAI_GZ")}},
                                     {kSkyKnockout, {lit("4."), kT, key("JIN_XING_KUA_FU_TAO_TAI_SAI")}},
                                     {kRunning8, {lit("5."), kT, key("JIN_XING_BEN_FU_BA_QIANG_SAI")}},
                                     {kRunning4, {lit("6."), kT, key("JIN_XING_BEN_FU_SI_QIANG_SAI")}},
                                     {kRunningSemi, {lit("7."), kT, key("JIN_XING_BEN_FU_BAN_JUE_SAI")}},
                                     {kRunningFinal, {lit("8."), kT, key("JIN_XING_BEN_FU_JUE_SAI")}}},
                                    {}};
    switch (kind) {
        case ScheduleKind::ImmortalHome: return kImmortalHome;
        case ScheduleKind::ImmortalCross: return kImmortalCross;
        case ScheduleKind::TwinHome: return kTwinHome;
        case ScheduleKind::TwinCross: return kTwinCross;
        case ScheduleKind::PeakHome: break;
    }
    return kPeakHome;
}

}  // namespace

// For TwinHome with the records {43, t1} and {44, t2} the result is BAO_MING_XIAN_ZHI, t1,
// dan_ge_zhi, t2, ZU_DUI_BAO_MING, a line break and the closing. Records are not sorted, so the
// list must arrive in the order it should read. An empty list still gives the opening and the
// closing.
std::string scheduleText(ScheduleKind kind, const std::vector<ScheduleEntry>& entries,
                         const std::function<std::string(const char*)>& text,
                         const std::function<std::string(std::int64_t)>& when) {
    const Schedule& s = scheduleOf(kind);
    std::string out;
    auto write = [&](const std::vector<Piece>& pieces, std::int64_t time) {
        for (const Piece& p : pieces) {
            switch (p.kind) {
                case Piece::Literal: out += p.text; break;
                case Piece::Key: out += text(p.text); break;
                case Piece::Time: out += when(time); break;
            }
        }
    };
    write(s.opening, 0);
    for (const ScheduleEntry& e : entries) {
        for (const Line& line : s.lines) {
            if (line.step == e.step) {
                write(line.pieces, e.time);
                // One record writes at most one line; the first match wins.
                break;
            }
        }
    }
    write(s.closing, 0);
    return out;
}

namespace {
// localtime_r fills the caller's own struct, where localtime would hand out a static buffer shared
// by its callers.
std::tm localOf(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// `n` is the length strftime returned. It returns 0 when the text does not fit, which gives an
// empty string here instead of a read of undefined buffer contents.
std::string written(char* buffer, std::size_t n) { return std::string(buffer, n); }
}  // namespace

// In UTF-8 "01月03日 20:00" takes 16 bytes plus the terminator, well within the 64.
std::string scheduleTime(std::int64_t seconds) {
    const std::tm local = localOf(seconds);
    char buffer[64];
    return written(buffer, std::strftime(buffer, sizeof buffer, "%m月%d日 %H:%M", &local));
}

// tm_wday counts from 0 for Sunday to 6 for Saturday, and getWeek is handed that number.
// 2026-01-03, a Saturday, passes 6.
std::string weekText(std::int64_t seconds) { return getWeek(localOf(seconds).tm_wday); }

// The clock needs 5 characters and the terminator, so 16 bytes hold it; the weekday name is added
// outside the buffer.
std::string weekClockText(std::int64_t seconds) {
    const std::tm local = localOf(seconds);
    char buffer[16];
    return weekText(seconds) + written(buffer, std::strftime(buffer, sizeof buffer, "%H:%M", &local));
}

}  // namespace contests
