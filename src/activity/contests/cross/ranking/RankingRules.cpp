/*
 * Pure calculations for the ranking page, with no state kept between calls. Groups and pages
 * convert through a fixed offset of 30, and page numbers are clamped where a group is looked up,
 * so an arrow may step past either end first.
 */
#include "activity/contests/cross/ranking/RankingRules.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Value.h"

namespace ranking {

std::string_view groupKey(int group) {
    static constexpr std::string_view kKeys[] = {"A_ZU", "B_ZU", "C_ZU", "D_ZU", "E_ZU", "F_ZU", "G_ZU", "H_ZU"};
    if (group < kFirstGroup || group > kLastGroup) return {};
    return kKeys[group - kFirstGroup];
}

int pageOfGroup(int group) {
    // Group 33 gives 33 - 30 = page 3. Group 31 falls through to the same page 1 as unknown
    // values.
    if (group > kFirstGroup && group <= kLastGroup) return group - (kFirstGroup - 1);
    return 1;
}

int clampPage(int page) { return std::clamp(page, 1, kPages); }

// Page 9 is held to 8 and gives group 38.
int groupOfPage(int page) { return kFirstGroup - 1 + clampPage(page); }

int pageAfterArrow(int page, int arrowTag) {
    if (arrowTag == kLeftArrow) return page - 1;
    if (arrowTag == kRightArrow) return page + 1;
    return page;
}

int recordOfRow(int count, int row) {
    if (row < 0 || row >= count) return -1;
    // Reverses the order: of 5 records, row 0 shows record 4 and row 4 shows record 0.
    return count - 1 - row;
}

AwardBar awardBar(int isGetAward, std::int64_t remaining) {
    // A time already past, such as -5, becomes 0, meaning no countdown.
    return {isGetAward == kAwardDue, std::max<std::int64_t>(0, remaining)};
}

std::string myRankingLine(const RankingWords& words, std::int64_t rank, std::int64_t score) {
    return words.myRanking + words.group + std::to_string(rank) + "名 " + words.score + std::to_string(score);
}

std::string startTimeText(std::int64_t secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%m月%d日 %H:%M", &local);
    return text;
}

std::uint16_t claimLevel(const engine::Dictionary* playerInfo) { return playerInfo ? playerInfo->u16("level") : 0; }

}  // namespace ranking
