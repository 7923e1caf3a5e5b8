#pragma once
// What the monthly sign-in decides, free of nodes: the month grid (Monday first, 42 days with
// the neighbours' days), leap years, paging by whole months and which days are signed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sign_in {

bool isLeap(int year);
/// Days in a month (0 January ... 11 December).
int monthLength(int year, int month0);
/// The weekday of the month's first day: 0 Sunday ... 6 Saturday.
int weekdayOfFirst(int year, int month0);

struct Month {
    int year = 1970, month0 = 0;
    bool operator==(const Month&) const = default;
};
/// The month `delta` whole months away: paging never skips or repeats a month, whatever the
/// day on show.
Month page(Month from, int delta);
/// The local month of a time.
Month monthOf(std::int64_t seconds);

struct Day {
    int year = 0, month0 = 0, day = 0;
    bool operator==(const Day&) const = default;
};
/// The 42 cells, seven a row from Monday: the last days of the month before, the month's own
/// days, then the first days of the month after.
std::array<Day, 42> monthGrid(Month month);

/// The moment a cell stands for: its local date at the time of day of `now`.
std::int64_t cellMoment(const Day& day, std::int64_t now);
/// A moment is signed when some signed time t has t <= moment <= t + 86399.
bool isSign(const std::vector<std::int64_t>& signedTimes, std::int64_t moment);

/// "周一" ... "周日" for 0 to 6; empty for any other number.
std::string weekString(int i);

/// The local year, month (1 to 12) and day of a time.
struct Date {
    int year = 0, month = 0, day = 0;
};
Date localDate(std::int64_t seconds);

}  // namespace sign_in
