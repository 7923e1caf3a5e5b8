/*
 * Checks the rules the three contest sign-up pages share, from the server's reply to the text on
 * the page. Readers first take steps, types and the schedule out of a reply; the step, the race
 * type and the player's own standing then decide the page's state, and the schedule entries become
 * numbered lines. The rules return text keys, and scheduleText gets its lookup and time format as
 * callables, so no text table is needed. Only the tests that format times need the time zone
 * fixed.
 */
#include "activity/contests/signup/SignUpRules.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/Value.h"

using namespace contests;
using engine::Dictionary;

namespace {

// Boxes every number as long long, so that one helper serves both small steps and times in epoch
// seconds.
engine::Object* num(long long v) { return engine::CocoData<long long>::create(v); }

// Builds the nested shape of a value: a dictionary holding the number under one inner key, such as
// "step" or "type".
Dictionary* record(const char* key, long long v) {
    auto* d = Dictionary::create();
    d->set(key, num(v));
    return d;
}

/// The test's time zone: the schedule is written in local time.
class SignUpTimes : public testing::Test {
protected:
    // Runs before each test of this fixture; without it the expected clock times would hold only
    // on machines set to UTC.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};

TEST(SignUpRules, StepsAndTypesReadNestedAndFlatAlike) {
    auto* nested = Dictionary::create();
    nested->set("race_step", record("step", 43));
    nested->set("race_type", record("type", 38));
    nested->set("player_step", record("step", 45));
    auto* flat = Dictionary::create();
    flat->set("race_step", num(43));
    flat->set("race_type", num(38));
    flat->set("player_step", num(45));
    // One set of expectations runs over both shapes, so a reader that handles only one of them
    // fails here.
    for (const Dictionary* reply : {nested, flat}) {
        EXPECT_EQ(raceStep(reply), 43);
        EXPECT_EQ(raceType(reply), 38);
        EXPECT_EQ(playerStep(reply), 45);
    }
    auto* empty = Dictionary::create();
    // A missing field and a null reply both read as 0, and 0 is neither a real step nor a race
    // type in the tables below.
    EXPECT_EQ(raceStep(empty), 0);
    EXPECT_EQ(raceType(nullptr), 0);

    // The schedule's records nest their step too, or hold it flat, in one list.
    auto* list = Dictionary::create();
    auto* first = Dictionary::create();
    first->set("race_step", record("step", 48));
    first->set("time", num(1767466800));
    auto* second = Dictionary::create();
    second->set("race_step", num(45));
    second->set("time", num(1767556800));
    list->set("0", first);
    list->set("1", second);
    auto* reply = Dictionary::create();
    reply->set("time_list", list);
    // The entries keep the order of the list and are not sorted by step: 48 stays ahead of 45. The
    // schedule text depends on this order.
    EXPECT_EQ(schedule(reply), (std::vector<ScheduleEntry>{{48, 1767466800}, {45, 1767556800}}));
    EXPECT_TRUE(schedule(empty).empty());
}

TEST(SignUpRules, RaceTypes) {
    struct Case {
        int type;
        bool home, cross;
    };
    // The two checks are not opposites: 0, 34 and 40 are neither home nor cross-server, so
    // negating one does not give the other.
    for (const Case c : {Case{36, true, false}, Case{38, true, false}, Case{37, false, true}, Case{39, false, true},
                         Case{0, false, false}, Case{34, false, false}, Case{40, false, false}}) {
        EXPECT_EQ(isHomeServerRace(c.type), c.home) << c.type;
        EXPECT_EQ(isCrossServerRace(c.type), c.cross) << c.type;
    }
    // The title key is optional, so it is dereferenced here; type 0 has no title and gives an
    // empty optional.
    EXPECT_STREQ(*immortalWayTitleKey(36), "XIAN_DAO_ZHENG_BA_SAI");
    EXPECT_STREQ(*immortalWayTitleKey(39), "XIAN_DAO_KUA_FU_SAI");
    EXPECT_FALSE(immortalWayTitleKey(0).has_value());
}

TEST(SignUpRules, WhatEachPageShowsByStep) {
    // An empty optional marks a part of the page that the state does not set.
    constexpr auto kKeep = std::nullopt;
    struct Case {
        Contest contest;
        int step, playerStep, canSignUp;
        bool homeRace;
        PageState state;
    };
    // The expected state reads as message key, message shown, sign-up button shown, and a last
    // flag that is false only at steps 40 and 41. At step 43 of a home race the twin dragons and
    // the peak duel go by canSignUp: 4 offers the button, 30 says the team is already signed up,
    // 218 that the player is not the captain. A code not known there, such as 7, sets only the
    // last flag. Once sign-up is over, 30 still picks the signed-up message.
    const Case cases[] = {
        // The immortal-way meeting: signed up whatever the step, else by the step.
        {Contest::ImmortalWay, 43, 45, 0, true, {"xian_dao_hui_yi_bao_ming", true, false, true}},
        {Contest::ImmortalWay, 40, 40, 0, true, {"xian_dao_hui_CLOSE", true, false, false}},
        {Contest::ImmortalWay, 41, 40, 0, true, {"XIAN_DAOZHENG_BA_ZAN_TING", true, false, false}},
        {Contest::ImmortalWay, 42, 40, 0, true, {"XIAN_DAO_ZHENG_BA_ZHUN_BEI_JIE_DUAN", true, false, true}},
        {Contest::ImmortalWay, 43, 40, 0, true, {kKeep, false, true, true}},
        {Contest::ImmortalWay, 44, 40, 0, true, {"XIAN_DAO_ZHENG_BA_BAO_MING_JIE_SU", true, false, true}},
        {Contest::ImmortalWay, 50, 40, 0, true, {"xian_dao_hui_wei_bao_ming", true, false, true}},
        // The twin dragons by step and, at 43, by "can_sign_up".
        {Contest::TwinDragons, 40, 0, 4, true, {"SHUANG_LONG_WEI_KAI_SHI", true, false, false}},
        {Contest::TwinDragons, 41, 0, 4, true, {"SHUANG_LONG_BI_SAI_ZAN_TING", true, false, false}},
        {Contest::TwinDragons, 42, 0, 4, true, {"SHUANG_LONG_ZHUN_BEI", true, false, true}},
        {Contest::TwinDragons, 43, 0, 4, true, {kKeep, false, true, true}},
        {Contest::TwinDragons, 43, 0, 5, true, {"BU_KE_YI_BAO_MING", true, false, true}},
        {Contest::TwinDragons, 43, 0, 30, true, {"DUI_WU_YI_BAO_MING_SHUANG_LONG_HUI", true, false, true}},
        {Contest::TwinDragons,
         43,
         0,
         218,
         true,
         {"NI_BU_SHI_DUI_ZHANG_BU_NENG_BAO_MING_SHUANG_LONG", true, false, true}},
        {Contest::TwinDragons, 43, 0, 7, true, {kKeep, kKeep, kKeep, true}},
        {Contest::TwinDragons, 44, 0, 30, true, {"DUI_WU_YI_BAO_MING_SHUANG_LONG_HUI", true, false, true}},
        {Contest::TwinDragons, 44, 0, 4, true, {"SHUANG_LONG_BAO_MING_JIE_SU", true, false, true}},
        {Contest::TwinDragons, 49, 0, 30, true, {"DUI_WU_YI_BAO_MING_SHUANG_LONG_HUI", true, false, true}},
        {Contest::TwinDragons, 49, 0, 4, true, {"NIN_DUI_WU_WEI_BAO_MING_SHUANG_LONG", true, false, true}},
        // The peak duel: a cross-server race takes no sign-up at 43.
        {Contest::PeakDuel, 40, 0, 4, true, {"DIAN_FENG_DUI_JUE_WEI_KAI_QI", true, false, false}},
        {Contest::PeakDuel, 41, 0, 4, true, {"ZHAN_TING_DUI_JUE", true, false, false}},
        {Contest::PeakDuel, 42, 0, 4, true, {"ZHUN_BEI_DIAN_FENG_DUI_JUE", true, false, true}},
        {Contest::PeakDuel, 43, 0, 4, true, {kKeep, false, true, true}},
        {Contest::PeakDuel, 43, 0, 4, false, {"BU_KE_BAO_MING", true, false, true}},
        {Contest::PeakDuel, 43, 0, 5, true, {"BU_KE_BAO_MING", true, false, true}},
        {Contest::PeakDuel, 43, 0, 218, true, {"BU_SHI_DUI_ZHANG_BU_NENG_BAO_MING", true, false, true}},
        {Contest::PeakDuel, 43, 0, 30, true, {"DUI_WU_YI_BAO_MING_DUI_JUE", true, false, true}},
        {Contest::PeakDuel, 43, 0, 0, true, {kKeep, kKeep, kKeep, true}},
        {Contest::PeakDuel, 44, 0, 4, true, {"JIE_SU_DUI_JUE_BAO_MING", true, false, true}},
        {Contest::PeakDuel, 50, 0, 30, true, {"DUI_WU_YI_BAO_MING_DUI_JUE", true, false, true}},
        {Contest::PeakDuel, 50, 0, 4, true, {"DUI_WU_WEI_BAO_MING", true, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(homeServerState(c.contest, c.step, c.playerStep, c.canSignUp, c.homeRace), c.state)
            << static_cast<int>(c.contest) << " step " << c.step << " c " << c.canSignUp;

    // A cross-server state depends on the contest alone, not on the step. The peak duel has none
    // and gets a default PageState; its cross-server races go through homeServerState with
    // homeRace false.
    EXPECT_EQ(crossServerState(Contest::ImmortalWay), (PageState{"XIAN_DAO_KUA_FU_ZHUN_BEI", true, false, true}));
    EXPECT_EQ(crossServerState(Contest::TwinDragons), (PageState{"SHUANG_LONG_KUA_FU_ZHUN_BEI", true, false, true}));
    EXPECT_EQ(crossServerState(Contest::PeakDuel), PageState{});
}

TEST(SignUpRules, TheScheduleFollowsTheListOrderAndSkipsStepsItDoesNotList) {
    // The text stub wraps each key in angle brackets and the time stub prefixes the raw number
    // with @, so the expected strings show exactly which key and which time went where.
    auto text = [](const char* key) { return std::string("<") + key + ">"; };
    auto when = [](std::int64_t t) { return "@" + std::to_string(t); };
    struct Case {
        ScheduleKind kind;
        std::vector<ScheduleEntry> entries;
        std::string expected;
    };
    // Each step brings its own fixed line number, so gaps and repeats stay: in the twin dragons'
    // cross-server schedule 46 and 45 both write "1." and 54 writes "4.". Entries timed 99 have
    // steps their schedule does not list, and @99 must not appear. The peak duel starts with "1."
    // before any entry, which is why a list beginning with 45 reads "1.4.@5". An empty list still
    // gives the opening and closing texts.
    const Case cases[] = {
        {ScheduleKind::ImmortalHome,
         {{43, 1}, {44, 2}, {45, 3}, {46, 99}, {47, 4}, {48, 5}, {50, 6}, {52, 7}, {54, 8}, {56, 9}},
         "<xian_dao_hui_tishi_1><xian_dao_hui_tishi_2>@1<dan_ge_zhi>@2\n3.@3<xian_dao_hui_tishi_3>"
         "4.@4<TIAN_BANG_JIE_SU_JIN_XING_DI_BANG>5.@5<JIN_XING_SHI_LIU_QIANG>6.@6<JIN_XING_BA_QIANG>"
         "7.@7<JIN_XING_SI_QIANG>8.@8<JIN_XING_BAN_JUE_SAI>9.@9<JIN_XING_JUE_SAI><JIN_RU_TIAN_DI_SHUO_MING>"},
        {ScheduleKind::ImmortalCross,
         {{43, 1}, {44, 2}, {45, 3}, {47, 4}, {56, 9}},
         "1.@1<dan_ge_zhi>@2<JIN_RU_ZHUN_BEI_SHI_JIAN>2.@3<KUA_FU_TIAN_BANG_TAO_TAI>"
         "3.@4<TIAN_BANG_JIE_SU_JIN_XING_DI_BANG>8.@9<JIN_XING_KUA_FU_JUE_SAI>"},
        {ScheduleKind::TwinHome,
         {{43, 1}, {44, 2}, {45, 3}, {47, 99}, {50, 4}, {56, 7}},
         "<BAO_MING_XIAN_ZHI>@1<dan_ge_zhi>@2<ZU_DUI_BAO_MING>\n3.@3<JIN_XING_BEN_FU_TAO_TAI>"
         "4.@4<JIN_XING_BEN_FU_BA_QIANG_SAI>7.@7<JIN_XING_BEN_FU_JUE_SAI><TIAN_DI_BANG_HUO_DE_SHUANG_LONG_KUAFU>"},
        {ScheduleKind::TwinCross,
         {{43, 99}, {46, 1}, {45, 2}, {54, 4}},
         "1.@1<JIN_XING_KUA_FU_TAO_TAI_SAI>1.@2<JIN_XING_KUA_FU_TAO_TAI_SAI>4.@4<JIN_XING_KUA_FU_BAN_JUE_SAIS>"},
        // The peak duel's lines read 1 to 8 only when 48 and 49 come before 45.
        {ScheduleKind::PeakHome,
         {{43, 1}, {44, 2}, {48, 3}, {49, 4}, {45, 5}, {50, 6}, {56, 9}},
         "1.@1<dan_ge_zhi>@2<ZU_DUI_BAO_MING>\n2.@3<dan_ge_zhi>@4<BEN_FU_JI_FEN_SAI_SM><BEN_FU_JI_FEN_SAI_GZ>"
         "4.@5<JIN_XING_KUA_FU_TAO_TAI_SAI>5.@6<JIN_XING_BEN_FU_BA_QIANG_SAI>8.@9<JIN_XING_BEN_FU_JUE_SAI>"},
        {ScheduleKind::PeakHome, {{45, 5}, {48, 3}}, "1.4.@5<JIN_XING_KUA_FU_TAO_TAI_SAI>2.@3<dan_ge_zhi>"},
        {ScheduleKind::ImmortalHome, {}, "<xian_dao_hui_tishi_1><JIN_RU_TIAN_DI_SHUO_MING>"},
    };
    for (const Case& c : cases) EXPECT_EQ(scheduleText(c.kind, c.entries, text, when), c.expected);
}

TEST_F(SignUpTimes, TimesAreWrittenInLocalTime) {
    // This time is 2025-12-31 20:00 in UTC. The next check adds 59 seconds, which the text drops
    // without rounding the minute up.
    EXPECT_EQ(scheduleTime(1767211200), "12月31日 20:00");
    EXPECT_EQ(scheduleTime(1767470400 + 59), "01月03日 20:00");
    // 2026-01-03 is a Saturday.
    EXPECT_EQ(weekText(1767470400), "周六");
    EXPECT_EQ(weekClockText(1767470400), "周六20:00");
    // Time 0 is 1970-01-01, a Thursday; it is formatted like any other time and not treated as
    // missing.
    EXPECT_EQ(weekText(0), "周四");
}

}  // namespace
