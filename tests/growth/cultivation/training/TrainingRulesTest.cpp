// The training rooms' rules, without a scene.

#include <gtest/gtest.h>

#include "growth/cultivation/training/TrainingRules.h"

using namespace training;

// The common room is 100 on the wire but index 0 in the tables, and a wire 0 leads there too. An
// unknown quality such as 6 becomes -1, which still gets a plain title and no seats instead of
// reading past the tables.
TEST(TrainingRules, RoomsAreNamedAndSeatedByTheirQuality) {
    struct Case {
        int wire, index;
        const char* title;
        int seats;
    };
    for (const Case c : {Case{100, 0, "普通练功房", 0},
                         {0, 0, "普通练功房", 0},
                         {1, 1, "一星练功房", 6},
                         {3, 3, "三星练功房", 8},
                         {5, 5, "五星练功房", 12},
                         {6, -1, "练功房", 0},
                         {255, -1, "练功房", 0}}) {
        EXPECT_EQ(roomIndex(c.wire), c.index) << c.wire;
        EXPECT_EQ(roomTitle(roomIndex(c.wire)), c.title) << c.wire;
        EXPECT_EQ(roomSeats(roomIndex(c.wire)), c.seats) << c.wire;
    }
    // The way back from index to wire: index 0 goes out as 100, the star rooms unchanged.
    EXPECT_EQ(wireQuality(0), 100);
    EXPECT_EQ(wireQuality(3), 3);
    EXPECT_EQ(roomCount(5, 8), "5/8");
    // A room without a seat limit shows no count at all.
    EXPECT_EQ(roomCount(40, 0), "");
}

TEST(TrainingRules, TheListRunsCommonThenOneToFiveStarsWhateverTheReplyOrder) {
    // Each result is a place in the reply, listed by row. The common room stands at place 1, one
    // star at 2, two at 4, three at 0, four at 5 and five at 3.
    EXPECT_EQ(roomRows({3, 100, 1, 5, 2, 4}), (std::vector<int>{1, 2, 4, 0, 5, 3}));
    EXPECT_EQ(roomRows({100, 1}), (std::vector<int>{0, 1}));
    EXPECT_EQ(roomRows({7, 9}), (std::vector<int>{0, 1})) << "rooms of no known quality keep their places";
    EXPECT_TRUE(roomRows({}).empty());
}

TEST(TrainingRules, SeatRowsOfferWhatThePlayerCanDo) {
    // The player has two ids here: 7001 is matched against the seats, while 501 is what the
    // player's own row in the common room carries.
    const Practiser me{7001, 0, kNotPractising, 501, "青云子"};
    auto kinds = [](const std::vector<SeatRow>& rows) {
        std::vector<SeatKind> k;
        for (const SeatRow& r : rows) k.push_back(r.kind);
        return k;
    };
    using K = SeatKind;
    // Three others in a three-star room: seize the first, nothing on the next two, then sit.
    const std::vector<Seat> three = {{1, 9100, 1, "碧瑶"}, {2, 9101, 2, "张小凡"}, {3, 9102, 3, "陆雪琪"}};
    // Five seats are free, yet a single row to sit on stands for them all.
    EXPECT_EQ(kinds(seatRows(three, 8, me)), (std::vector<K>{K::Seize, K::None, K::None, K::Sit}));
    // A full five-star room: every seat can be seized but one's own, which is left.
    std::vector<Seat> full;
    for (int i = 1; i <= 12; ++i) full.push_back({i, i == 5 ? 7001 : 9100 + i, 1, "x"});
    std::vector<K> expected(12, K::Seize);
    expected[4] = K::Leave;
    EXPECT_EQ(kinds(seatRows(full, 12, me)), expected);
    // The common room: the free row, then one's own while practising there.
    Practiser practising = me;
    practising.roomQuality = kCommonRoom;
    practising.practiceFlag = kPractising;
    const std::vector<SeatRow> common = seatRows({}, 0, practising);
    EXPECT_EQ(kinds(common), (std::vector<K>{K::Sit, K::Leave}));
    EXPECT_EQ(common[0].seat.roleId, kNoRole);
    EXPECT_EQ(common[1].seat.playerId, 501);
    EXPECT_EQ(common[1].seat.nickname, "青云子");
    practising.practiceFlag = kNotPractising;
    // The room quality is still the common room's, so the practice flag alone decides whether the
    // player's own row appears.
    EXPECT_EQ(kinds(seatRows({}, 0, practising)), (std::vector<K>{K::Sit}));
}

TEST(TrainingRules, ExperienceRisesByItsPercentageInWholeNumbers) {
    struct Case {
        std::int64_t total, percent, shown;
    };
    // The bonus is rounded down: 3 at 50 percent is 4.5 and shows 4. The last case goes beyond 32
    // bits, so the sum must be done in 64.
    for (const Case c :
         {Case{500, 0, 500}, {500, 50, 750}, {500, 150, 1250}, {3, 50, 4}, {4000000000, 100, 8000000000}})
        EXPECT_EQ(experienceShown(c.total, c.percent), c.shown) << c.total << " " << c.percent;
}

TEST(TrainingRules, HeadsComeFromTheRoleTemplateOrShowTheEmptyOne) {
    Json::Value roles(Json::objectValue);
    roles["1"]["sign"] = "avator_ZYX";
    roles["2"]["name"] = "无名";
    EXPECT_EQ(roleHead(roles, 1), "avator_ZYX.png");
    EXPECT_EQ(roleHead(roles, 2), kNoHead) << "an entry without a sign";
    EXPECT_EQ(roleHead(roles, 9), kNoHead) << "a role the template lacks";
    EXPECT_EQ(roleHead(roles, kNoRole), kNoHead);
    // A default Json::Value is null, as when no template is there to read.
    EXPECT_EQ(roleHead(Json::Value(), 1), kNoHead);
}
