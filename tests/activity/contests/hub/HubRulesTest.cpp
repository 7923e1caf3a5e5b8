/*
 * Checks the two decisions behind a tap on a contest icon. canInput turns the player's level and
 * the race step into a gate, with a message key when the player is refused; routeOf then turns the
 * icon's tag, a gate and the race type into the page to open and its cross-server flag. Both are
 * tested as tables without any scene.
 */
#include "activity/contests/hub/HubRules.h"

#include <gtest/gtest.h>

using namespace contest_hub;

namespace {

TEST(ContestHubRules, TheLevelComesBeforeTheStep) {
    struct Case {
        int level, step;
        Gate gate;
        const char* message;
    };
    // Level 70 is the lowest let in, and the level is judged first: at 69 and step 40 the level
    // message wins over the one for a contest not begun. Steps 42 to 44 lead to the activity page,
    // and 45 and later to the bet page.
    const Case cases[] = {
        {69, 43, Gate::Refused, "JCHD_leve_not_enough"},
        {69, 40, Gate::Refused, "JCHD_leve_not_enough"},
        {0, 0, Gate::Refused, "JCHD_leve_not_enough"},
        {70, 40, Gate::Refused, "JCHD_bisai_weikaishi"},
        {70, 41, Gate::Refused, "JCHD_bisai_weikaishi"},
        {70, 42, Gate::ActivityPage, nullptr},
        {70, 43, Gate::ActivityPage, nullptr},
        {88, 44, Gate::ActivityPage, nullptr},
        {88, 45, Gate::BetPage, nullptr},
        {88, 57, Gate::BetPage, nullptr},
        {88, 0, Gate::BetPage, nullptr},  // a reply without its step
    };
    for (const Case& c : cases) {
        const GateAnswer a = canInput(c.level, c.step);
        EXPECT_EQ(a.gate, c.gate) << c.level << " " << c.step;
        // A null key is turned into an empty string on both sides, so rows without a message
        // compare as equal text.
        EXPECT_STREQ(a.messageKey ? a.messageKey : "", c.message ? c.message : "") << c.level << " " << c.step;
    }
}

TEST(ContestHubRules, EachIconOpensItsContestsPage) {
    struct Case {
        int tag;
        Gate gate;
        int type;
        Page page;
        bool cross;
    };
    // Types 36 and 38 are home races. The cross flag is set only on activity pages of the first
    // two contests; bet pages leave it false. The sign-in opens even through a refused gate, and
    // an unknown tag such as 99 opens nothing.
    const Case cases[] = {
        {kImmortalWay, Gate::ActivityPage, 36, Page::ImmortalActivity, false},
        {kImmortalWay, Gate::ActivityPage, 39, Page::ImmortalActivity, true},
        {kImmortalWay, Gate::ActivityPage, 0, Page::ImmortalActivity, true},  // no type: cross-server
        {kImmortalWay, Gate::BetPage, 36, Page::ImmortalBet, false},
        {kTwinDragons, Gate::ActivityPage, 38, Page::TwinActivity, false},
        {kTwinDragons, Gate::ActivityPage, 37, Page::TwinActivity, true},
        {kTwinDragons, Gate::BetPage, 37, Page::TwinBet, false},
        // The peak duel's page always reads the race as a home one, and a home race keeps it.
        {kPeakDuel, Gate::ActivityPage, 37, Page::PeakActivity, false},
        {kPeakDuel, Gate::BetPage, 36, Page::PeakActivity, false},
        {kPeakDuel, Gate::BetPage, 38, Page::PeakActivity, false},
        {kPeakDuel, Gate::BetPage, 39, Page::PeakBet, false},
        {kImmortalWay, Gate::Refused, 36, Page::None, false},
        {kPeakDuel, Gate::Refused, 36, Page::None, false},
        {kSignIn, Gate::Refused, 0, Page::SignIn, false},
        {99, Gate::ActivityPage, 36, Page::None, false},
    };
    for (const Case& c : cases) {
        const Route r = routeOf(c.tag, c.gate, c.type);
        EXPECT_EQ(r.page, c.page) << c.tag << " " << static_cast<int>(c.gate) << " " << c.type;
        EXPECT_EQ(r.crossAnalysis, c.cross) << c.tag << " " << c.type;
    }
}

}  // namespace
