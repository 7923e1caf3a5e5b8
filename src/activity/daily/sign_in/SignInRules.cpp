/*
 * Works out the calendar behind the sign-in: which dates fill a month page and which moments count
 * as signed. monthOf turns a time into a month, page moves it, and monthGrid lays out its days
 * from weekdayOfFirst and monthLength. cellMoment then turns a cell back into a time that isSign
 * can test.
 */
#include "activity/daily/sign_in/SignInRules.h"

#include <ctime>

namespace sign_in {

namespace {
std::tm localTm(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int year, int month0) {
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month0 < 0 || month0 > 11) return 0;
    return month0 == 1 && isLeap(year) ? 29 : kLengths[month0];
}

// The day count from the civil calendar, which needs no time zone.
int weekdayOfFirst(int year, int month0) {
    // January 2026 counts as month 10 of 2025, since years here start in March and leap days come
    // last. That gives era 5, yoe 25, doy 306, doe 9437 and 20454 days, a multiple of 7, so the
    // result is 4, Thursday.
    int y = year;
    const int m = month0 + 1;
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;  // since 1970-01-01, a Thursday
    return static_cast<int>(((days % 7) + 11) % 7);
}

Month page(Month from, int delta) {
    // One month before January 2026 is 24311, which splits into year 2025 and month0 11.
    const int total = from.year * 12 + from.month0 + delta;
    return Month{total >= 0 ? total / 12 : (total - 11) / 12, ((total % 12) + 12) % 12};
}

Month monthOf(std::int64_t seconds) {
    const std::tm tm = localTm(seconds);
    return Month{tm.tm_year + 1900, tm.tm_mon};
}

std::array<Day, 42> monthGrid(Month month) {
    const int w = weekdayOfFirst(month.year, month.month0);
    // January 2026 starts on a Thursday, so 3 cells show December 29 to 31, the next 31 show
    // January and the last 8 show February.
    const int leading = w == 0 ? 6 : w - 1;
    const Month before = page(month, -1);
    const Month after = page(month, 1);
    const int beforeLength = monthLength(before.year, before.month0);
    const int length = monthLength(month.year, month.month0);
    std::array<Day, 42> cells{};
    for (int i = 0; i < 42; ++i) {
        if (i < leading) cells[i] = Day{before.year, before.month0, beforeLength - leading + 1 + i};
        else if (i - leading < length) cells[i] = Day{month.year, month.month0, i - leading + 1};
        else cells[i] = Day{after.year, after.month0, i - leading - length + 1};
    }
    return cells;
}

std::int64_t cellMoment(const Day& day, std::int64_t now) {
    std::tm tm = localTm(now);
    tm.tm_year = day.year - 1900;
    tm.tm_mon = day.month0;
    tm.tm_mday = day.day;
    // Lets mktime decide whether summer time applies on the new date instead of keeping the
    // setting of now.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

bool isSign(const std::vector<std::int64_t>& signedTimes, std::int64_t moment) {
    for (const std::int64_t t : signedTimes)
        if (t <= moment && moment <= t + 86399) return true;
    return false;
}

std::string weekString(int i) {
    static const char* const kDays[] = {"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
    return i >= 0 && i < 7 ? kDays[i] : "";
}

Date localDate(std::int64_t seconds) {
    const std::tm tm = localTm(seconds);
    return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

}  // namespace sign_in
