#pragma once
// The arena ranking's decisions, free of nodes: which page shows which group, where the
// arrows go, which record a row shows, when the claim button is usable and the texts of the
// lines built from a reply.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace ranking {

/// The server numbers the arena's eight groups 31 (A组) to 38 (H组); page p shows group 30 + p.
inline constexpr int kFirstGroup = 31;
inline constexpr int kLastGroup = 38;
inline constexpr int kPages = 8;

/// "is_get_award": the award may be claimed now.
inline constexpr int kAwardDue = 24;

/// The arrows' tags.
inline constexpr int kLeftArrow = 1;
inline constexpr int kRightArrow = 2;

/// The text key of a group ("A_ZU" for 31 ... "H_ZU" for 38); empty for any other value.
std::string_view groupKey(int group);

/// The page the pager opens on for the player's group: its own for 32 to 38, page 1 for any
/// other value (31 included).
int pageOfGroup(int group);

/// The group a page shows, the page held to 1 ... 8 first.
int groupOfPage(int page);

/// A page held to the pager's pages.
int clampPage(int page);

/// The page an arrow asks for from `page` (not yet held to the pages: going past the last
/// page asks it again).
int pageAfterArrow(int page, int arrowTag);

/// The record row `row` (from the top) shows out of `count`: the last record is at the top.
/// -1 for a row outside the records.
int recordOfRow(int count, int row);

/// The award bar as a reply leaves it: whether 领取 is usable at once, and how many seconds
/// the countdown runs (0: none). The button also becomes usable when a countdown ends.
struct AwardBar {
    bool claimable;
    std::int64_t countdown;
    bool operator==(const AwardBar&) const = default;
};
AwardBar awardBar(int isGetAward, std::int64_t remaining);

/// The words of the head of a pager page, from the text tables.
struct RankingWords {
    std::string myRanking;  // "我的排名:"
    std::string group;  // the player's group, "C组"
    std::string score;  // "积分:"
};
/// "我的排名:C组5名 积分:1260".
std::string myRankingLine(const RankingWords& words, std::int64_t rank, std::int64_t score);

/// The championship's start as the device shows it: "01月02日 08:00" (local time).
std::string startTimeText(std::int64_t secondsSince1970);

/// The player's level sent with a claim: the "level" of the last player information, taken
/// to 16 bits; 0 without it.
std::uint16_t claimLevel(const engine::Dictionary* playerInfo);

}  // namespace ranking
