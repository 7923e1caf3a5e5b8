/*
 * Checks the escort contest's rules as plain function calls, with no scene or server running:
 * speed-up prices, fame, summon prices, button presses, envoy records, icon names, time left and
 * the text of a robbery's gains. Tables of inputs and expected results drive the numeric rules,
 * while the envoy test builds reply dictionaries by hand in the two shapes the readers accept. The
 * tests share no fixture, but the summon test sets the time zone of the whole process, because the
 * weekday is worked out in local time.
 */
#include "activity/contests/escort/EscortRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Value.h"

namespace {

using escort::Press;

// Takes the place of the game's text lookup. A key outside the three comes back unchanged, so a
// wrong key shows up in the compared text.
std::string keyText(const char* key) {
    const std::string k = key;
    if (k == "user_coin") return "铜钱";
    if (k == "user_fame") return "声望";
    if (k == "HSQJ_dao_yuan") return "道缘";
    return k;
}

TEST(EscortRules, SpeedUpPricesByTheSpeedUpsUsed) {
    // The price is 25 * (used + 1) for 0 to 3 speed-ups used and 0 outside that range; -1 and 4
    // sit just past its two edges.
    const std::pair<int, int> one[] = {{-1, 0}, {0, 25}, {1, 50}, {2, 75}, {3, 100}, {4, 0}, {9, 0}};
    for (auto [used, price] : one) EXPECT_EQ(escort::getSpend(used), price) << used;

    struct Case {
        std::int64_t seconds;
        int used;
        int cost;
    };
    // The full cost adds up the single prices, one for each step of ten minutes, starting from the
    // speed-ups already used. From 0, 41 minutes cost 25 + 50 + 75 + 100 + 0 = 250; from 2, 15
    // minutes cost 75 + 100 = 175.
    const Case full[] = {
        {59, 0, 0},  // under a minute: no step
        {41 * 60, 0, 250},  // five steps, the fifth free
        {40 * 60 + 59, 0, 250},
        {15 * 60, 2, 175},  // two steps from the third rank
        {10 * 60, 0, 25},  // a whole ten minutes is one step
        {11 * 60, 0, 75},  // a part counts whole
        {30 * 60, 4, 0},  // past the fourth rank everything is free
        {-120, 0, 0},  // arrived: nothing to speed up
    };
    for (const Case& c : full)
        EXPECT_EQ(escort::fullSpeedUpCost(c.seconds, c.used), c.cost) << c.seconds << "/" << c.used;
}

TEST(EscortRules, FameIsRaisedByTheBonusAndRoundedUp) {
    struct Case {
        int fame, buff, shown;
    };
    // The shown fame is fame * (100 + buff) / 100, rounded up: 33 with 10 gives 36.3 and shows 37,
    // while 20 with 50 is exactly 30 and stays. The last row pairs the largest 16-bit fame with
    // the largest 8-bit bonus, 232649.25 before rounding, so the result must not be held in 16
    // bits.
    for (const Case c :
         {Case{33, 10, 37}, Case{30, 0, 30}, Case{20, 50, 30}, Case{0, 50, 0}, Case{1, 1, 2}, Case{65535, 255, 232650}})
        EXPECT_EQ(escort::fameWithBonus(c.fame, c.buff), c.shown) << c.fame << " " << c.buff;
}

TEST(EscortRules, TheSummonIsCheaperOnTheWeekendOfTheDevice) {
    for (int day = 0; day < 7; ++day) EXPECT_EQ(escort::summonPrice(day), day == 0 || day == 6 ? 160 : 200) << day;
    // The zone must be fixed before localWeekday is called, or the dates below would shift with
    // the machine's own zone.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(escort::localWeekday(1767225600), 4);  // 2026-01-01, a Thursday
    EXPECT_EQ(escort::localWeekday(1767225600 + 2 * 86400), 6);  // Saturday
    EXPECT_EQ(escort::localWeekday(1767225600 + 3 * 86400 - 1), 6);  // its last second
    EXPECT_EQ(escort::localWeekday(1767225600 + 3 * 86400), 0);  // Sunday
}

TEST(EscortRules, EachChoosePanelButtonByTheEnvoyOnOffer) {
    struct Case {
        int envoy, tag, left;
        Press press;
    };
    // Envoy 2 counts as none, so start and bless are refused and the refresh is free. Envoy 7 is
    // the top, so refresh and summon have nothing to raise. A count of 0 stops the start but not a
    // refresh, and an unknown tag such as 9 gives None.
    const Case cases[] = {
        {2, escort::kStart, 3, Press::NoEnvoy},
        {2, escort::kRefresh, 3, Press::RefreshFree},
        {2, escort::kSummon, 3, Press::Summon},
        {2, escort::kBless, 3, Press::NoEnvoy},
        {4, escort::kStart, 3, Press::Start},
        {4, escort::kStart, 0, Press::None},
        {4, escort::kRefresh, 3, Press::RefreshPaid},
        {4, escort::kSummon, 3, Press::Summon},
        {4, escort::kBless, 3, Press::Bless},
        {3, escort::kRefresh, 0, Press::RefreshPaid},
        {6, escort::kStart, -1, Press::Start},  // only an exact 0 stops it
        {7, escort::kStart, 1, Press::Start},
        {7, escort::kRefresh, 1, Press::AlreadyTop},
        {7, escort::kSummon, 1, Press::AlreadyTop},
        {7, escort::kBless, 1, Press::Bless},
        {4, 9, 3, Press::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(escort::choosePress(c.envoy, c.tag, c.left), c.press) << c.envoy << "/" << c.tag << "/" << c.left;
}

TEST(EscortRules, AnEnvoyReadsAsARecordOfOneFieldOrAsTheNumber) {
    engine::Ref<engine::Dictionary> flat = engine::Dictionary::create();
    // The key is handed to envoyOf by its caller, so the odd spelling only has to match between
    // this line and the next.
    flat->set("can_protectioin", engine::boxInt(6));
    EXPECT_EQ(escort::envoyOf(flat, "can_protectioin"), 6);

    engine::Ref<engine::Dictionary> nested = engine::Dictionary::create();
    auto* record = engine::Dictionary::create();
    record->set("protection", engine::boxInt(5));
    nested->set("new_protection", record);
    EXPECT_EQ(escort::envoyOf(nested, "new_protection"), 5);
    EXPECT_EQ(escort::envoyOf(nested, "missing"), 0);
    EXPECT_EQ(escort::envoyOf(nullptr, "new_protection"), 0);

    // The rows of "protection_list" in either shape; the first match wins.
    engine::Ref<engine::Dictionary> state = engine::Dictionary::create();
    auto* list = engine::Dictionary::create();
    auto row = [](engine::Object* envoy, int minutes) {
        auto* r = engine::Dictionary::create();
        r->set("protection", envoy);
        r->set("take_time", engine::boxInt(minutes));
        return r;
    };
    auto* inner = engine::Dictionary::create();
    inner->set("protection", engine::boxInt(4));
    list->set("0", row(engine::boxInt(3), 15));
    // Rows 1 and 2 both hold envoy 4, one nested and one flat. Getting 20 and not 99 shows that
    // the nested row is recognised and that the search stops there.
    list->set("1", row(inner, 20));
    list->set("2", row(engine::boxInt(4), 99));
    state->set("protection_list", list);
    // A null row has to end the test here, because the next line dereferences it.
    ASSERT_NE(escort::envoyRow(state, 4), nullptr);
    EXPECT_EQ(escort::envoyRow(state, 4)->u8("take_time"), 20);
    EXPECT_EQ(escort::envoyRow(state, 3)->u8("take_time"), 15);
    EXPECT_EQ(escort::envoyRow(state, 7), nullptr);
    EXPECT_EQ(escort::envoyRow(nullptr, 4), nullptr);
}

TEST(EscortRules, IconsOfTheEnvoys) {
    // For envoys 3 to 7 the icon is 8 minus the envoy, so the top envoy 7 has icon 1; the other
    // values listed give 0.
    const std::pair<int, int> icons[] = {{2, 0}, {3, 5}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 0}, {0, 0}};
    for (auto [envoy, icon] : icons) EXPECT_EQ(escort::iconNumber(envoy), icon) << envoy;
    EXPECT_EQ(escort::iconPicture(3, false, 24), "icon_HSB_3.png");
    EXPECT_EQ(escort::iconPicture(1, true, 24), "icon_selected_HS_1.png");
    EXPECT_EQ(escort::iconPicture(2, true, 39), "icon_selected_HS_2_2.png");
    // The last argument picks the name's form: with 39 an extra "2_" stands before the icon
    // number, with 24 it does not.
    EXPECT_EQ(escort::iconPicture(5, false, 39), "icon_HSB_2_5.png");
}

TEST(EscortRules, TimeLeftAndWhatASpeedUpAnswerDoes) {
    // The device 100 s ahead of the server: the same time left, the clocks were taken together.
    EXPECT_EQ(escort::secondsLeft(1000 + 600, 5000, 1000, 5030), 570);
    // The arguments are the arrival, the device and server clocks taken together, and the device
    // clock now: (1600 - 1000) - (5130 - 5100) = 570.
    EXPECT_EQ(escort::secondsLeft(1000 + 600, 5100, 1000, 5130), 570);
    // The result is not clamped at 0; an arrival already passed comes out negative.
    EXPECT_EQ(escort::secondsLeft(1000, 5000, 1000, 5030), -30);

    using escort::SpeedUpOutcome;
    struct Case {
        std::int32_t arrival;
        int kind;
        std::int64_t left;
        SpeedUpOutcome outcome;
    };
    // The countdown restarts only when all three hold: a single step was bought, the arrival is
    // positive and time is left. Each later row breaks one of them.
    const Case cases[] = {
        {5000, escort::kOneStep, 600, SpeedUpOutcome::Restart}, {5000, escort::kOneStep, 0, SpeedUpOutcome::Ended},
        {5000, escort::kFull, 600, SpeedUpOutcome::Ended},      {0, escort::kOneStep, 600, SpeedUpOutcome::Ended},
        {-5, escort::kOneStep, 600, SpeedUpOutcome::Ended},  // past 2^31 on the wire
    };
    for (const Case& c : cases) EXPECT_EQ(escort::speedUpOutcome(c.arrival, c.kind, c.left), c.outcome) << c.arrival;
}

TEST(EscortRules, ARobberysGainsNameTheNonZeroOnes) {
    struct Case {
        std::uint32_t coins, fame, fellowship;
        const char* text;
    };
    // The spacing belongs to the expected text: two blanks follow the coins and one follows the
    // fame, even when nothing comes after it.
    const Case cases[] = {
        {500, 0, 3, "铜钱+500  道缘+3"},
        {500, 20, 3, "铜钱+500  声望+20 道缘+3"},
        {0, 20, 0, "声望+20 "},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(escort::gainsText(c.coins, c.fame, c.fellowship, keyText), c.text);
}

TEST(EscortRules, EnvoyIds) {
    // Ids 68, 69, 70 and 72 map to the id minus 67; 73 and 0 fall back to envoy 1.
    const std::pair<int, int> ids[] = {{68, 1}, {69, 2}, {70, 3}, {72, 5}, {73, 1}, {0, 1}};
    for (auto [id, envoy] : ids) EXPECT_EQ(escort::getprotectionId(id), envoy) << id;
}

}  // namespace
