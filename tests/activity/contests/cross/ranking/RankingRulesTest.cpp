/*
 * Checks the ranking's plain rules with tables of cases, without a scene or a socket. An arrow
 * changes the page, the page is clamped to 1 to 8, and the result gives the group to ask for, 31
 * to 38. The other cases cover the order of rows, the state of the claim and the text lines. The
 * time zone is process-wide, so it is set just before times are formatted.
 */
#include "activity/contests/cross/ranking/RankingRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Value.h"

using namespace ranking;

TEST(RankingRules, GroupsPagesAndArrows) {
    struct Case {
        int group;
        std::string_view key;
        int page;
    };
    // Groups outside 31 to 38 have an empty key and fall back to page 1.
    for (const Case c : {Case{30, "", 1}, Case{31, "A_ZU", 1}, Case{32, "B_ZU", 2}, Case{33, "C_ZU", 3},
                         Case{38, "H_ZU", 8}, Case{39, "", 1}, Case{0, "", 1}}) {
        EXPECT_EQ(groupKey(c.group), c.key) << c.group;
        EXPECT_EQ(pageOfGroup(c.group), c.page) << c.group;
    }
    for (int page = 1; page <= kPages; ++page) EXPECT_EQ(groupOfPage(page), 30 + page);

    // Past either end the page stays and its group is asked again.
    struct Arrow {
        int page;
        int tag;
        int group;
    };
    // From page 8 the right arrow gives 9, clamped to 8, so group 38; a tag of 0 is neither arrow
    // and keeps page 3.
    for (const Arrow a : {Arrow{8, kRightArrow, 38}, Arrow{1, kLeftArrow, 31}, Arrow{3, kRightArrow, 34},
                          Arrow{3, kLeftArrow, 32}, Arrow{3, 0, 33}})
        EXPECT_EQ(groupOfPage(clampPage(pageAfterArrow(a.page, a.tag))), a.group) << a.page << " " << a.tag;
}

TEST(RankingRules, TheLastRecordIsTheTopRow) {
    struct Case {
        int count;
        int row;
        int record;
    };
    // The record is count - 1 - row, so 3 records put record 2 in row 0; a row out of range gives
    // -1.
    for (const Case c : {Case{3, 0, 2}, Case{3, 2, 0}, Case{3, 3, -1}, Case{3, -1, -1}, Case{0, 0, -1}, Case{1, 0, 0}})
        EXPECT_EQ(recordOfRow(c.count, c.row), c.record) << c.count << " " << c.row;
}

TEST(RankingRules, TheClaimIsUsableWhenDueAndTheCountdownRunsEitherWay) {
    struct Case {
        int isGetAward;
        std::int64_t remaining;
        AwardBar bar;
    };
    // A negative remaining time, -5 here, is shown as 0.
    for (const Case c : {Case{24, 0, {true, 0}}, Case{24, 90, {true, 90}}, Case{0, 90, {false, 90}},
                         Case{0, 0, {false, 0}}, Case{25, -5, {false, 0}}})
        EXPECT_EQ(awardBar(c.isGetAward, c.remaining), c.bar) << c.isGetAward << " " << c.remaining;
}

TEST(RankingRules, LinesOfTheReply) {
    EXPECT_EQ(myRankingLine({"我的排名:", "C组", "积分:"}, 5, 1260), "我的排名:C组5名 积分:1260");
    EXPECT_EQ(myRankingLine({"我的排名:", "", "积分:"}, 0, 0), "我的排名:0名 积分:0");

    setenv("TZ", "UTC", 1);
    tzset();
    // This is 32 hours after midnight on 1 January 2026 UTC, hence the second day at 08:00.
    EXPECT_EQ(startTimeText(1767340800), "01月02日 08:00");
    EXPECT_EQ(startTimeText(0), "01月01日 00:00");

    EXPECT_EQ(claimLevel(nullptr), 0);
    engine::Ref<engine::Dictionary> info(engine::Dictionary::create());
    EXPECT_EQ(claimLevel(info), 0);
    info->set("level", engine::boxInt(88));
    EXPECT_EQ(claimLevel(info), 88);
    info->set("level", engine::boxInt(70000));  // taken to 16 bits
    // 70000 - 65536 leaves 4464.
    EXPECT_EQ(claimLevel(info), 70000 & 0xFFFF);
}
