// The bet pages' decisions: which rows are open at a step, the status line, the names and
// order of the contestants, the id a bet carries, and what 我的支持 shows for a bet.
#include <gtest/gtest.h>

#include <cstring>

#include "activity/contests/bet_pages/BetPageRules.h"
#include "engine/core/Value.h"

namespace {

using bet_pages::Contest;
using bet_pages::Outcome;
using bet_pages::RowState;
using engine::Dictionary;

// Builds a record in either shape the rules must read: the step directly under race_step, or one
// level deeper in a dictionary with its own step key.
Dictionary* step(std::uint8_t s, bool nested) {
    auto* d = Dictionary::create();
    if (nested) {
        auto* inner = Dictionary::create();
        inner->set("step", engine::CCUChar::create(s));
        d->set("race_step", inner);
    } else {
        d->set("race_step", engine::CCUChar::create(s));
    }
    return d;
}

// Builds a team whose members are keyed "0", "1" and so on in list order, which is the order the
// joined names must keep. A null name leaves the nickname key out altogether instead of storing an
// empty text.
Dictionary* team(std::initializer_list<const char*> names, bool nested) {
    auto* members = Dictionary::create();
    int i = 0;
    for (const char* name : names) {
        auto* member = Dictionary::create();
        member->set("player_level", engine::boxInt(80));
        if (name) member->set("nickname", engine::box(name));
        if (nested) {
            auto* element = Dictionary::create();
            element->set("team_member", member);
            // From here the wrapper stands in for the member, so the same line below stores both
            // shapes.
            member = element;
        }
        members->set(std::to_string(i++), member);
    }
    auto* t = Dictionary::create();
    t->set("member_info", members);
    return t;
}

TEST(BetPageRules, RowsOpenOneStepAheadAndOnTheTwinDragonsPageThreeAsWell) {
    struct Case {
        Contest contest;
        std::uint8_t row, current;
        RowState state;
    };
    // A row at or before the current step has started, and one exactly a step ahead is open. Twin
    // Dragons also opens the row three steps ahead: at 49 both 50 and 52 are open, and 50 is
    // already open at 47. Other rows are later, even when no step is known (0).
    const Case cases[] = {
        {Contest::ImmortalWay, 48, 49, RowState::Started},  // the 16-strong is over at 49
        {Contest::ImmortalWay, 50, 49, RowState::Open},
        {Contest::ImmortalWay, 52, 49, RowState::Later},
        {Contest::ImmortalWay, 50, 50, RowState::Started},
        {Contest::ImmortalWay, 48, 45, RowState::Later},  // the knockouts: every row later
        {Contest::ImmortalWay, 48, 46, RowState::Later},
        {Contest::TwinDragons, 50, 47, RowState::Open},  // its 8-strong opens from 47
        {Contest::PeakDuel, 50, 47, RowState::Later},  // the peak duel's does not
        {Contest::TwinDragons, 50, 49, RowState::Open},  // two rows open at 49, 51 and 53
        {Contest::TwinDragons, 52, 49, RowState::Open},
        {Contest::TwinDragons, 54, 51, RowState::Open},
        {Contest::TwinDragons, 56, 53, RowState::Open},
        {Contest::PeakDuel, 52, 49, RowState::Later},
        {Contest::TwinDragons, 56, 57, RowState::Started},  // the contest over: only bets show
        {Contest::PeakDuel, 50, 0, RowState::Later},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bet_pages::rowState(c.contest, c.row, c.current), c.state)
            << "contest " << static_cast<int>(c.contest) << " row " << int(c.row) << " at " << int(c.current);
    // The immortal way has the extra row at 48. The team contests begin at 50, so the same row
    // index means a different step in the two kinds of contest.
    EXPECT_EQ(bet_pages::rowSteps(Contest::ImmortalWay), (std::vector<std::uint8_t>{48, 50, 52, 54, 56}));
    EXPECT_EQ(bet_pages::rowSteps(Contest::PeakDuel), (std::vector<std::uint8_t>{50, 52, 54, 56}));
    // The names must number the same as the steps, since a name and a step share their row index.
    EXPECT_EQ(bet_pages::rowNameKeys(Contest::TwinDragons).size(), 4u);
}

TEST(BetPageRules, TheStatusLineNamesTheStageByContest) {
    struct Case {
        std::uint8_t step;
        const char* immortal;
        const char* team;
        bet_pages::Status status;
    };
    using S = bet_pages::Status;
    // An odd step from 47 to 55 is the interval before a match and carries the name of the next
    // step's stage, so 49 and 50 share one name. The status takes no contest: at 48 it is Running
    // for all three, yet the team contests have no name there, so a caller must allow for a null
    // name while a match runs.
    const Case cases[] = {
        {45, "TIAN_BANG_TAO_TAI_SAI", "TIAN_BANG_TAO_TAI_SAI", S::Running},
        {46, "DI_BANG_TAO_TAI_SAI", "DI_BANG_TAO_TAI_SAI", S::Running},
        {47, "SHI_LIU_QIANG_SAI", "BA_QIANG_SAI", S::Coming},
        {48, "SHI_LIU_QIANG_SAI", nullptr, S::Running},
        {49, "BA_QIANG_SAI", "BA_QIANG_SAI", S::Coming},  // every interval names what follows
        {53, "BAN_JUE_SAI", "BAN_JUE_SAI", S::Coming},
        {50, "BA_QIANG_SAI", "BA_QIANG_SAI", S::Running},
        {51, "SI_QIANG_SAI", "SI_QIANG_SAI", S::Coming},
        {54, "BAN_JUE_SAI", "BAN_JUE_SAI", S::Running},
        {55, "JUE_SAI", "JUE_SAI", S::Coming},
        {56, "JUE_SAI", "JUE_SAI", S::Running},
        {57, nullptr, nullptr, S::Over},
        {44, nullptr, nullptr, S::None},  // before the knockouts, or a reply cut short: no line
        {0, nullptr, nullptr, S::None},
        {58, nullptr, nullptr, S::None},
    };
    // strcmp must not be given a null pointer, so both are tested first. Two nulls count as equal,
    // and a null against a name as different.
    auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(bet_pages::stageNameKey(Contest::ImmortalWay, c.step), c.immortal)) << int(c.step);
        EXPECT_TRUE(same(bet_pages::stageNameKey(Contest::PeakDuel, c.step), c.team)) << int(c.step);
        EXPECT_TRUE(same(bet_pages::stageNameKey(Contest::TwinDragons, c.step), c.team)) << int(c.step);
        // A line announcing a coming match always has a stage to name.
        if (c.status == S::Coming) {
            EXPECT_TRUE(c.immortal && c.team) << int(c.step);
        }
        EXPECT_EQ(bet_pages::statusOf(c.step), c.status) << int(c.step);
    }
}

TEST(BetPageRules, TheNextMatchIsTheFirstScheduleRecordOfTheStepOrTheFourAfter) {
    auto* schedule = engine::Array::create();
    const std::pair<std::uint8_t, std::uint32_t> records[] = {{43, 100}, {51, 500}, {50, 400}, {52, 600}};
    bool nested = false;
    // The step is the record's own, and the time is what the search returns once a record falls in
    // the window.
    for (auto [s, time] : records) {
        // The flag flips before each use, so the records alternate starting with a nested one: 43
        // and 50 are nested, 51 and 52 flat.
        Dictionary* r = step(s, nested = !nested);  // nested and flat records mixed
        r->set("time", engine::boxInt(static_cast<int>(time)));
        schedule->add(r);
    }
    // The window for 49 runs from 49 to 53. Record 51 stands before record 50 in the list, so its
    // 500 wins over 400.
    EXPECT_EQ(bet_pages::stageTime(schedule, 49), 500);  // list order, not the nearest step
    EXPECT_EQ(bet_pages::stageTime(schedule, 52), 600);
    // 43 is the last step inside the window of 39, which fixes the upper end as inclusive.
    EXPECT_EQ(bet_pages::stageTime(schedule, 39), 100);
    // No record lies from 53 to 57, and a missing time is reported as 0, the same as for a null
    // schedule.
    EXPECT_EQ(bet_pages::stageTime(schedule, 53), 0);
    EXPECT_EQ(bet_pages::stageTime(nullptr, 49), 0);
    // The clock text is in local time, so the zone is fixed first or the expected hour would
    // depend on the machine. The first value lies 72000 seconds into a UTC day, which is 20:00.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(bet_pages::clockText(1767038400), "20:00");
    EXPECT_EQ(bet_pages::clockText(0), "00:00");
}

TEST(BetPageRules, NamesJoinTheMembersNestedOrFlatAndAPlayerShowsStageAndServer) {
    EXPECT_EQ(bet_pages::displayName(Contest::TwinDragons, team({"凌霄子", "碧落", "孤鸿"}, true)), "凌霄子,碧落,孤鸿");
    EXPECT_EQ(bet_pages::displayName(Contest::PeakDuel, team({"玄冥", "素心"}, false)), "玄冥,素心");
    // A member without a nickname still takes its place as an empty text, so the comma stays.
    EXPECT_EQ(bet_pages::displayName(Contest::PeakDuel, team({"玄冥", nullptr}, true)), "玄冥,");
    EXPECT_EQ(bet_pages::displayName(Contest::TwinDragons, team({}, true)), "");
    // A record with no member_info at all gives the same empty name as an empty member list.
    EXPECT_EQ(bet_pages::displayName(Contest::TwinDragons, Dictionary::create()), "");

    // Both nickname keys hold the same text, so the expected names do not depend on which one is
    // read.
    auto* player = Dictionary::create();
    player->set("bet_nickname", engine::box("云中鹤"));
    player->set("nickname", engine::box("云中鹤"));
    player->set("stage_name", engine::box("天榜"));
    player->set("server_name", engine::box("青云一服"));
    EXPECT_EQ(bet_pages::displayName(Contest::ImmortalWay, player), "云中鹤[天榜-青云一服]");
    // The list name leaves out the bracketed stage and server that the display name adds.
    EXPECT_EQ(bet_pages::listName(Contest::ImmortalWay, player), "云中鹤");
    EXPECT_EQ(bet_pages::displayName(Contest::ImmortalWay, nullptr), "");
}

TEST(BetPageRules, ContestantsGoStrongestFirstAndABetCarriesItsContestsId) {
    // Makes a record with its id under the given key. A negative power means the attack_power key
    // is left out, which is how the missing-power case is built.
    auto contestant = [](const char* key, long long id, long long power) {
        auto* d = Dictionary::create();
        d->set(key, engine::CocoData<long long>::create(id));
        if (power >= 0) d->set("attack_power", engine::CocoData<long long>::create(power));
        return d;
    };
    Dictionary* weak = contestant("team_id", 1, 1000);
    Dictionary* strong = contestant("team_id", 2, 900000);
    Dictionary* none = contestant("team_id", 3, -1);  // no power: 0
    Dictionary* wrapped = contestant("team_id", 4, 0xFFFFFFFFLL);  // reads as -1, signed
    Dictionary* tie = contestant("team_id", 5, 1000);
    // The null entry is dropped, so six inputs give five results. Equal powers keep their input
    // order, weak before tie, and the missing power counts as 0, which puts it ahead of the
    // wrapped -1.
    const std::vector<Dictionary*> sorted = bet_pages::byPower({weak, none, wrapped, strong, nullptr, tie});
    EXPECT_EQ(sorted, (std::vector<Dictionary*>{strong, weak, tie, none, wrapped}));

    // Each contest reads its id from its own key: bet_player_id, bet_team_id or team_id. The key
    // of another contest is not used as a substitute, so the peak duel gets 0 from a record
    // holding only bet_team_id.
    EXPECT_EQ(bet_pages::betId(Contest::ImmortalWay, contestant("bet_player_id", 7001, 0)), 7001u);
    EXPECT_EQ(bet_pages::betId(Contest::TwinDragons, contestant("bet_team_id", 301, 0)), 301u);
    EXPECT_EQ(bet_pages::betId(Contest::PeakDuel, contestant("team_id", 302, 0)), 302u);
    EXPECT_EQ(bet_pages::betId(Contest::ImmortalWay, contestant("nickname", 1, 0)), 0u);  // a short record
    EXPECT_EQ(bet_pages::betId(Contest::PeakDuel, contestant("bet_team_id", 301, 0)), 0u);
}

TEST(BetPageRules, MyBetsRowsAndWhatEachBetShows) {
    EXPECT_EQ(bet_pages::supportRowCount(false), 5);
    EXPECT_EQ(bet_pages::supportRowCount(true), 4);
    // A team contest has no 16-strong, so its row 0 is stage 1. Stages map to steps as 48 plus
    // twice the stage, which gives 50 here.
    EXPECT_EQ(bet_pages::supportStage(0, true), 1);
    EXPECT_EQ(bet_pages::supportStageStep(bet_pages::supportStage(0, true)), 50);
    EXPECT_EQ(bet_pages::supportStageStep(0), 48);
    // Stages run from 0 to 4. One past the end gives step 255 and a null name, so a caller has to
    // check the name before using it.
    EXPECT_EQ(bet_pages::supportStageStep(5), 255);
    EXPECT_EQ(bet_pages::supportStageNameKey(5), nullptr);

    // Builds a bet with its result code in one byte and its winnings in 64 bits, wide enough for
    // the unsigned 32-bit amounts used below.
    auto bet = [](int result, long long coins) {
        auto* d = Dictionary::create();
        d->set("result", engine::CCUChar::create(static_cast<std::uint8_t>(result)));
        d->set("win_coin", engine::CocoData<long long>::create(coins));
        return d;
    };
    struct Case {
        Dictionary* bet;
        std::uint8_t current, stage;
        Outcome outcome;
    };
    // Without a bet the steps decide: 49 is before stage 50, so it has not started, while from 50
    // on the stage went unbacked. With a bet the result code decides, 0 to 3 giving waiting, won,
    // lost and nothing.
    const Case cases[] = {
        {nullptr, 49, 50, Outcome::NotStarted}, {nullptr, 50, 50, Outcome::NotBacked},
        {nullptr, 57, 50, Outcome::NotBacked},  {bet(0, 0), 51, 50, Outcome::Waiting},
        {bet(1, 100000), 57, 50, Outcome::Won}, {bet(2, 0), 57, 50, Outcome::Lost},
        {bet(3, 0), 57, 50, Outcome::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(bet_pages::outcomeOf(c.bet, c.current, c.stage), c.outcome);

    // 亿 is a hundred million and 万 ten thousand. Amounts are cut, not rounded, so 250000000 shows
    // 2亿. The 万 form starts at 100000, which is why 99999 is still written out in full.
    const std::pair<long long, const char*> amounts[] = {
        {100000000, "1亿"},
        {100000, "10万"},
        {99999, "99999"},
        {250000000, "2亿"},
        {0, "0"},
        // unsigned 32-bit on the wire: near 2^31 and 2^32 still a win, never a negative amount
        {2147483647, "21亿"},
        {2147483648, "21亿"},
        {4294967295, "42亿"}};
    for (auto [coins, text] : amounts) EXPECT_EQ(bet_pages::winningsText(bet(1, coins)), text) << coins;
}

}  // namespace
