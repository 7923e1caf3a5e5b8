/*
 * Checks the calendar behind the sign-in screen: month lengths, the grid of days, paging, and
 * matching a day with the signed times. Months count from 0 for January in Month and Day, while a
 * Date counts them from 1. The grid and paging tests work on plain dates; the last test also
 * depends on the process's time zone, which it sets itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "activity/daily/sign_in/SignInRules.h"

namespace {

using namespace sign_in;

TEST(SignInRules, LeapYearsAndMonthLengths) {
    struct Case {
        int year, month0, length;
    };
    // 2100 divides by 100 but not by 400 and is no leap year; 2000 divides by 400 and is one.
    // Month 12 is past December and has length 0.
    for (const Case c : {Case{2024, 1, 29}, Case{2100, 1, 28}, Case{2000, 1, 29}, Case{2026, 1, 28}, Case{2026, 0, 31},
                         Case{2026, 3, 30}, Case{2026, 11, 31}, Case{2026, 12, 0}})
        EXPECT_EQ(monthLength(c.year, c.month0), c.length) << c.year << "/" << c.month0;
    EXPECT_TRUE(isLeap(2000));
    EXPECT_FALSE(isLeap(1900));
}

TEST(SignInRules, TheGridStartsOnMondayWithTheNeighboursDays) {
    struct Case {
        Month month;
        // The expected cell 0, the month's own first day and cell 41.
        Day first, own1, last;
        int leading;
    };
    for (const Case& c : {
             // 1 January 2026 is a Thursday: three days of December 2025 lead.
             Case{{2026, 0}, {2025, 11, 29}, {2026, 0, 1}, {2026, 1, 8}, 3},
             // 1 June 2026 is a Monday: no leading days.
             Case{{2026, 5}, {2026, 5, 1}, {2026, 5, 1}, {2026, 6, 12}, 0},
             // 1 February 2026 is a Sunday: six leading days.
             Case{{2026, 1}, {2026, 0, 26}, {2026, 1, 1}, {2026, 2, 8}, 6},
             // 1 December 2025 is a Monday; its cells run on into January of the next year.
             Case{{2025, 11}, {2025, 11, 1}, {2025, 11, 1}, {2026, 0, 11}, 0},
             // 1 January 2022 is a Saturday: the leading days are December 2021's.
             Case{{2022, 0}, {2021, 11, 27}, {2022, 0, 1}, {2022, 1, 6}, 5},
             // February 2024 has 29 days of its own.
             Case{{2024, 1}, {2024, 0, 29}, {2024, 1, 1}, {2024, 2, 10}, 3},
         }) {
        // The grid has 42 cells, six weeks of seven. January 2026 takes 3 leading days and 31 of
        // its own, which leaves 8 cells, so the last one is 8 February.
        const auto grid = monthGrid(c.month);
        EXPECT_EQ(grid[0], c.first) << c.month.year << "/" << c.month.month0;
        EXPECT_EQ(grid[static_cast<std::size_t>(c.leading)], c.own1) << c.month.year << "/" << c.month.month0;
        EXPECT_EQ(grid[41], c.last) << c.month.year << "/" << c.month.month0;
    }
    int own = 0;
    // The neighbours here are months 0 and 2, so counting month 1 finds just the month's own days.
    for (const Day& d : monthGrid({2024, 1})) own += d.month0 == 1;
    EXPECT_EQ(own, 29);
}

TEST(SignInRules, PagingMovesByWholeMonths) {
    struct Case {
        Month from;
        int delta;
        Month to;
    };
    // Months carry into the year: 13 on from June 2026 (index 5) is 18, one year and index 6, July
    // 2027.
    for (const Case& c :
         {Case{{2026, 0}, 1, {2026, 1}}, Case{{2026, 0}, -1, {2025, 11}}, Case{{2025, 11}, 1, {2026, 0}},
          Case{{2026, 2}, -1, {2026, 1}}, Case{{2026, 5}, 13, {2027, 6}}})
        EXPECT_EQ(page(c.from, c.delta), c.to) << c.from.year << "/" << c.from.month0 << " " << c.delta;
}

TEST(SignInRules, ADayIsSignedWithinItsDayOfTheSignedTime) {
    const std::vector<std::int64_t> signedTimes{1767225600};  // 2026-01-01 00:00 UTC
    EXPECT_TRUE(isSign(signedTimes, 1767225600));
    // The signed time opens a span of 86400 seconds: its last second, 86399 later, still counts,
    // the next one does not, nor does the second before it.
    EXPECT_TRUE(isSign(signedTimes, 1767225600 + 86399));
    EXPECT_FALSE(isSign(signedTimes, 1767225600 + 86400));
    EXPECT_FALSE(isSign(signedTimes, 1767225599));
    EXPECT_FALSE(isSign({}, 1767225600));
}

TEST(SignInRules, ACellStandsForItsDateAtTheTimeOfDayOfNow) {
    // The moments below are local times, so the zone is pinned to UTC; tzset makes the C library
    // take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t now = 1767225600 + 3600;  // 2026-01-01 01:00
    // 1767139200 is midnight of 31 December 2025 in UTC; the 3600 carries over the 01:00 of now.
    EXPECT_EQ(cellMoment({2025, 11, 31}, now), 1767139200 + 3600);
    EXPECT_EQ(cellMoment({2026, 1, 1}, now), 1769904000 + 3600);
    EXPECT_EQ(monthOf(now), (Month{2026, 0}));
    const Date d = localDate(1769817600);
    // Packs the date into one number to compare it at once; 1 January to 31 January shows the
    // month as 01, not 0.
    EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20260131);
    EXPECT_EQ(weekString(0), "周一");
    EXPECT_EQ(weekString(6), "周日");
    EXPECT_EQ(weekString(7), "");
}

}  // namespace
