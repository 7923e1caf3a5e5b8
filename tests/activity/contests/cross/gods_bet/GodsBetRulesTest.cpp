/*
 * Checks the rules behind the championship bet page on plain values and hand-built records. A step
 * number is read from the reply and turned into a status line, and step and bet flag together into
 * a plan of what the page asks for and shows. The rest covers sorting and naming contestants,
 * adding up winnings and formatting the time of the next stage. The records are reference counted,
 * so tests hold them in engine::Ref while raw pointers to them are passed around.
 */
#include "activity/contests/cross/gods_bet/GodsBetRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Value.h"

using namespace gods_bet;

namespace {
// Stands in for a parsed reply; a field left out of the braces is absent from the record, which is
// how missing values are tested.
engine::Dictionary* record(std::initializer_list<std::pair<const char*, engine::Object*>> fields) {
    auto* d = engine::Dictionary::create();
    for (const auto& [key, value] : fields) d->set(key, value);
    return d;
}
}  // namespace

TEST(GodsBetRules, EveryStepHasItsStatusLine) {
    struct Case {
        int step;
        StatusKind kind;
        std::string_view key;
    };
    // From 45 to 56 odd steps count down to a round and even steps are the round being played. 44
    // is before opening and 57 after the end; anything outside, such as 43, 58 or 0, has no line
    // and an empty key. The keys are compared letter for letter, including the double underscore
    // at 56.
    for (const Case c :
         {Case{43, StatusKind::None, ""}, Case{44, StatusKind::Closed, "wei_kai_qi"},
          Case{45, StatusKind::Countdown, "SHI_LIU_QIANG_SAI"},
          Case{46, StatusKind::InGame, "DANG_QIAN_JIN_XING_SHI_QIANG"}, Case{47, StatusKind::Countdown, "BA_QIANG_SAI"},
          Case{48, StatusKind::InGame, "DANG_QIAN_JIN_XING_BA_QIANG"}, Case{49, StatusKind::Countdown, "SI_QIANG_SAI"},
          Case{50, StatusKind::InGame, "DANG_QIAN_JIN_XING_SI_QIANG_SAI"},
          Case{51, StatusKind::Countdown, "BAN_JUE_SAI"},
          Case{52, StatusKind::InGame, "DANG_QIAN_JIN_XING_BAN_JUE_SAI"}, Case{53, StatusKind::Countdown, "JUE_SAI"},
          Case{54, StatusKind::InGame, "DANG_QIAN_ZHENG_ZAI_JIN_XING_JUE_SAI"},
          Case{55, StatusKind::Countdown, "ZHONG_JI_ZHI_ZHAN"},
          Case{56, StatusKind::InGame, "DANG_QIAN__ZHONG_JI_JUE_SAI"},
          Case{57, StatusKind::Ended, "SHEN_MO_DA_ZHAN_JIE_SU"}, Case{58, StatusKind::None, ""},
          Case{0, StatusKind::None, ""}})
        EXPECT_EQ(stepStatus(c.step), (StepStatus{c.kind, c.key})) << c.step;
}

TEST(GodsBetRules, TheStepReadsNestedOrFlat) {
    engine::Ref<engine::Dictionary> nested(record({{"cur_race_step", record({{"step", engine::boxInt(45)}})}}));
    engine::Ref<engine::Dictionary> flat(record({{"cur_race_step", engine::boxInt(47)}}));
    engine::Ref<engine::Dictionary> none(record({}));
    EXPECT_EQ(raceStep(nested), 45);
    EXPECT_EQ(raceStep(flat), 47);
    // A missing field and a null reply both read as step 0, for which stepStatus has no line.
    EXPECT_EQ(raceStep(none), 0);
    EXPECT_EQ(raceStep(nullptr), 0);
}

TEST(GodsBetRules, ARaceBetReplyOpensTheListOnlyInABettingIntervalWithTheBetStillPossible) {
    struct Case {
        int step;
        int isBet;
        bool prepare;
        bool askList;
        bool showBacked;
        bool closeRow;
        bool ended;
    };
    // The two inputs act largely apart. Only kMayBet asks for the list, even at steps 44 and 99,
    // while kHasBet and kMayNotBet close the row and kHasBet alone shows the backed contestant.
    // Preparing needs a countdown step such as 45 and a flag that does not close the row. Step 57
    // sets ended.
    for (const Case c : {
             Case{45, kMayBet, true, true, false, false, false},
             Case{46, kMayBet, false, true, false, false, false},  // a match under way: asked, but it cannot open
             Case{45, kHasBet, false, false, true, true, false},
             Case{45, kMayNotBet, false, false, false, true, false},
             Case{45, 0, true, false, false, false, false},  // another value changes nothing else
             Case{44, kMayBet, false, true, false, false, false},
             Case{57, kHasBet, false, false, true, true, true},
             Case{99, kMayBet, false, true, false, false, false},
         }) {
        const RaceBetPlan plan = planRaceBet(c.step, c.isBet);
        EXPECT_EQ(plan.prepare, c.prepare) << c.step << " " << c.isBet;
        EXPECT_EQ(plan.askList, c.askList) << c.step << " " << c.isBet;
        EXPECT_EQ(plan.showBacked, c.showBacked) << c.step << " " << c.isBet;
        EXPECT_EQ(plan.closeRow, c.closeRow) << c.step << " " << c.isBet;
        EXPECT_EQ(plan.ended, c.ended) << c.step << " " << c.isBet;
        // Compared with the same column as ended, because the result is asked exactly when the
        // race is over.
        EXPECT_EQ(plan.askResult, c.ended) << c.step << " " << c.isBet;
    }
}

TEST(GodsBetRules, TheListAndTheConfirmation) {
    // Both conditions must hold; either one alone keeps the list hidden.
    EXPECT_TRUE(listVisible(true, true));
    EXPECT_FALSE(listVisible(true, false));
    EXPECT_FALSE(listVisible(false, true));
    EXPECT_TRUE(supportOpensConfirmation(true, false));
    EXPECT_FALSE(supportOpensConfirmation(false, false));  // nobody chosen
    EXPECT_FALSE(supportOpensConfirmation(true, true));  // one is open already
    EXPECT_EQ(confirmationText("是否支持 ", "紫霞仙子", " 进行总冠军竞猜?"), "是否支持 紫霞仙子 进行总冠军竞猜?");
}

TEST(GodsBetRules, ContestantsStrongestFirstWithTheirStageAndServer) {
    engine::Ref<engine::Dictionary> a(record({{"nickname", engine::box("紫霞仙子")},
                                              {"stage_name", engine::box("三区")},
                                              {"server_name", engine::box("紫霞洞")},
                                              {"war_power", engine::boxInt(500)}}));
    engine::Ref<engine::Dictionary> b(
        record({{"nickname", engine::box("剑无尘")}, {"war_power", engine::boxInt(900)}}));
    engine::Ref<engine::Dictionary> c(record({{"war_power", engine::boxInt(-1)}}));  // past 2^31 reads negative
    // Given as 500, -1, 900, so neither the order kept nor the order reversed would pass; sorting
    // in place has to give 900, 500, -1.
    std::vector<engine::Dictionary*> players{a.get(), c.get(), b.get()};
    sortingRoleList(players);
    EXPECT_EQ(players, (std::vector<engine::Dictionary*>{b.get(), a.get(), c.get()}));
    EXPECT_EQ(contestantTitle(a), "紫霞仙子[三区-紫霞洞]");
    // The brackets and the dash stay even when stage and server are missing.
    EXPECT_EQ(contestantTitle(b), "剑无尘[-]");
}

TEST(GodsBetRules, WinningsAreTheSumOverTheResults) {
    engine::Ref<engine::Dictionary> won(record({{"win_coin", engine::boxInt(60000)}}));
    engine::Ref<engine::Dictionary> more(record({{"win_coin", engine::boxInt(40000)}}));
    // Has no win_coin at all, so it adds 0 although its bet_result is 1: the sum looks at the
    // coins only.
    engine::Ref<engine::Dictionary> lost(record({{"bet_result", engine::boxInt(1)}}));
    EXPECT_EQ(winnings({}), 0);
    EXPECT_EQ(winnings({lost.get()}), 0);
    EXPECT_EQ(winnings({won.get(), lost.get(), more.get()}), 100000);

    // Each amount is unsigned 32-bit on the wire, and the sum never wraps: a large win is a win.
    auto coins = [](long long n) {
        // Boxed as long long, since amounts such as 4294967295 do not fit a signed 32-bit integer.
        return engine::Ref<engine::Dictionary>(record({{"win_coin", engine::CocoData<long long>::create(n)}}));
    };
    struct Case {
        std::vector<long long> amounts;
        std::int64_t sum;
    };
    // The cases sit on the edges: the largest signed value and one past it, the largest unsigned
    // value, then sums beyond it. 4294967295 + 1 would wrap to 0 in 32 bits, and three times
    // 2147483648 is 6442450944.
    const Case cases[] = {
        {{2147483647}, 2147483647},
        {{2147483648}, 2147483648},
        {{4294967295}, 4294967295},
        {{4294967295, 1}, 4294967296},
        {{2147483648, 2147483648, 2147483648}, 6442450944},
    };
    for (const Case& c : cases) {
        // Holds a reference to each record for as long as results points to it. When this vector
        // grows it moves the references, not the records, so the raw pointers stay valid.
        std::vector<engine::Ref<engine::Dictionary>> kept;
        std::vector<engine::Dictionary*> results;
        for (long long n : c.amounts) results.push_back(kept.emplace_back(coins(n)).get());
        EXPECT_EQ(winnings(results), c.sum) << c.sum;
    }
}

TEST(GodsBetRules, TheTimeOfTheNextStage) {
    // hourMinute gives local time, so the zone is fixed to make the expected text the same on
    // every machine; tzset makes the C library take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(hourMinute(1767355200), "12:00");
    // 9 hours, 5 minutes and 59 seconds after 12:00: the seconds are dropped, not rounded up to
    // 21:06.
    EXPECT_EQ(hourMinute(1767355200 + 9 * 3600 + 5 * 60 + 59), "21:05");
}
