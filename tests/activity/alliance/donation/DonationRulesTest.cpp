/*
 * Pins down the pure rules of a donation, with no screen or server behind them. Typed text becomes
 * units, units and the allowance become an amount, and the amount becomes a contribution. The
 * lookups in the job and level templates and the short coin texts are checked beside them, on JSON
 * built in place.
 */
#include <gtest/gtest.h>

#include "activity/alliance/donation/DonationRules.h"

using namespace donation;

TEST(DonationAmount, UnitsOfTenThousandOrTheWholeAllowanceWhenLess) {
    struct Case {
        std::int64_t allowance, units, amount, contribution;
    };
    // With 25000 left, 3 units would need 30000, so the whole 25000 goes, and only its full ten
    // thousands earn contribution: 2. An allowance of 9999 is given whole yet earns 0.
    const Case cases[] = {
        {50000, 3, 30000, 3}, {25000, 3, 25000, 2}, {9999, 1, 9999, 0}, {30000, 3, 30000, 3}, {0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(amountFor(c.allowance, c.units), c.amount) << c.allowance << " " << c.units;
        EXPECT_EQ(contributionOf(amountFor(c.allowance, c.units)), c.contribution);
    }
    EXPECT_EQ(typedUnits("3"), 3);
    EXPECT_EQ(typedUnits("9999999"), 9999999);
    // Text that is not a number to its end counts as 0 units: "3x" does not pass as 3.
    for (const char* bad : {"", "abc", "3x", "-"}) EXPECT_EQ(typedUnits(bad), 0) << bad;
}

TEST(DonationTemplates, JobNamesAndTheLevelsNeedsReadTextOrNumbers) {
    Json::Value jobs(Json::arrayValue);
    jobs.append(Json::Value(Json::objectValue));
    jobs[0]["id"] = "1";
    jobs[0]["name"] = "盟主";
    jobs.append(Json::Value(Json::objectValue));
    // One id is text and the other a number; the lookup has to match both against an integer.
    jobs[1]["id"] = 4;
    jobs[1]["name"] = "盟众";
    EXPECT_EQ(jobName(jobs, 1), "盟主");
    EXPECT_EQ(jobName(jobs, 4), "盟众");
    EXPECT_EQ(jobName(jobs, 9), "");
    EXPECT_EQ(jobName(Json::Value(), 1), "");

    Json::Value levels(Json::arrayValue);
    levels.append(Json::Value(Json::objectValue));
    levels[0]["level"] = "3";
    levels[0]["require_exp"] = "4000";
    levels[0]["member_count"] = "20";
    const Alliance shown = allianceTexts(levels, 3, 1800, 18);
    EXPECT_EQ(shown.experience, "1800/4000");
    EXPECT_EQ(shown.members, "18/20");
    // No row has level 5, so the slash and the need are left out rather than shown as 0.
    const Alliance bare = allianceTexts(levels, 5, 1800, 18);
    EXPECT_EQ(bare.experience, "1800");
    EXPECT_EQ(bare.members, "18");
}

TEST(DonationCoins, TheAllowanceAndTheDonatedCoinsReadAtTheirWireWidth) {
    // Both are unsigned 32-bit on the wire: past 2^31 they are large amounts, never negative.
    struct Case {
        std::int64_t coins;
        const char* shown;
    };
    // Large amounts are cut down, not rounded: 99999999 is 9999 full ten thousands and stays below
    // 1亿.
    const Case cases[] = {
        {0, "0"},           {9999, "9999"},       {10000, "1万"},       {99999999, "9999万"},
        {100000000, "1亿"}, {2147483647, "21亿"}, {2147483648, "21亿"}, {4294967295, "42亿"},
    };
    for (const Case& c : cases) EXPECT_EQ(coinsText(c.coins), c.shown) << c.coins;
}
