/*
 * Checks the hubs' decisions as plain functions, without a screen. One gives the refusal, if any,
 * that a tapped icon meets for an alliance level and today's permission; the other gives the
 * places of the buttons for a level and a screen size.
 */
#include <gtest/gtest.h>

#include "activity/alliance/hubs/HubRules.h"

using namespace alliance_hub;

TEST(AllianceHubGates, EachIconHasItsOwnLevelAndOnlySealTheDemonLooksAtToday) {
    struct Case {
        int tag;
        int level;
        bool mayTakePart;
        Gate gate;
    };
    // Incense refuses level 0 alone, so even -1 opens it; the dice wants 5 and seal the demon 3.
    // The level is judged before the day: level 0 on a closed day is LevelTooLow, not NotToday. An
    // unknown tag gives Nothing.
    const Case cases[] = {
        {kIncense, 0, true, Gate::NotInAlliance},
        {kIncense, 1, false, Gate::Open},
        {kIncense, -1, false, Gate::Open},
        {kDice, 4, true, Gate::LevelTooLow},
        {kDice, 5, false, Gate::Open},
        {kDice, -7, true, Gate::LevelTooLow},
        {kSealDemon, 2, true, Gate::LevelTooLow},
        {kSealDemon, 3, false, Gate::NotToday},
        {kSealDemon, 3, true, Gate::Open},
        {kSealDemon, 0, false, Gate::LevelTooLow},
        {7, 10, true, Gate::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gateOf(c.tag, c.level, c.mayTakePart), c.gate) << "tag " << c.tag << " level " << c.level;
}

TEST(AllianceHubButtons, ALevelBelowAButtonsMinimumTakesNoPlace) {
    EXPECT_TRUE(placeButtons(0, 720, 1280).empty());
    for (int level : {1, 2}) {
        const auto one = placeButtons(level, 720, 1280);
        ASSERT_EQ(one.size(), 1u);
        EXPECT_EQ(one[0].index, 0);
        EXPECT_FLOAT_EQ(one[0].x, 110);
        EXPECT_FLOAT_EQ(one[0].y, 1280 * 0.83f);
    }
    const auto three = placeButtons(9, 720, 1280);
    ASSERT_EQ(three.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(three[i].index, i);
        // Each step is 0.34 of the width: at 720 the buttons stand at 110, 354.8 and 599.6.
        EXPECT_FLOAT_EQ(three[i].x, 110 + i * 720 * 0.34f);
        EXPECT_FLOAT_EQ(three[i].y, 1280 * 0.83f);
    }
}
