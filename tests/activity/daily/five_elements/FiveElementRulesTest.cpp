/*
 * Checks the rules that turn counts and replies into what a draw screen shows. Remaining counts
 * pick the one-turn button's look, badge and question, a draw's entries become reward rows, an id
 * becomes a name and colour, and the entries give the reels their pictures. Inputs are plain
 * counts, dictionaries and JSON with no scene behind them, so no test depends on another.
 */
#include <gtest/gtest.h>

#include "activity/daily/five_elements/FiveElementRules.h"

namespace {

using namespace five_elements;

TEST(FiveElementRules, TheOneTurnButtonFollowsTheDrawsLeft) {
    struct Case {
        Counts counts;
        Look look;
        int badge;
        bool asks;
    };
    // The first count above zero in the order free, coin, ingot sets the badge: {0, 3, 5, 0} gives
    // 3 and still looks Free. A negative count is as good as none, so {-1, -1, 4, 0} falls through
    // to the 4 paid turns.
    for (const Case& c : {Case{{0, 0, 0, 0}, Look::Exhausted, 0, false},  // before any count came
                          Case{{0, 0, 2, 0}, Look::Paid, 2, true}, Case{{1, 0, 5, 0}, Look::Free, 1, false},
                          Case{{0, 3, 5, 0}, Look::Free, 3, false}, Case{{-1, -1, 4, 0}, Look::Paid, 4, true}})
        EXPECT_EQ((std::tuple{oneTurnLook(c.counts), oneTurnBadge(c.counts), oneTurnAsks(c.counts)}),
                  (std::tuple{c.look, c.badge, c.asks}))
            << c.counts.free << "/" << c.counts.coin << "/" << c.counts.ingot;
    EXPECT_EQ(tenTurnBadge({0, 0, 0, 3}), 3);
    EXPECT_EQ(tenTurnBadge({0, 0, 0, 0}), 0);
}

engine::Dictionary* entry(std::initializer_list<std::pair<const char*, int>> fields) {
    auto* d = engine::Dictionary::create();
    for (auto [k, v] : fields) d->set(k, engine::boxInt(v));
    return d;
}

TEST(FiveElementRules, ADrawsRowsGoOnTopEquipmentFirstAndScoreEntriesAreScoreRows) {
    std::vector<RewardRow> rows{{RewardRow::Scrap, 9, 1}};
    // The later entry of a list lands higher, so equipment 5 stands above 1, and the old scrap 9
    // sinks to the bottom. A score row keeps its scrap_id, here 4, with draw_score as its amount.
    addDraw(rows, {entry({{"scrap_id", 2}, {"scrap_num", 3}}), entry({{"draw_score", 30}, {"scrap_id", 4}})},
            {entry({{"equip_id", 1}, {"equip_num", 1}}), entry({{"equip_id", 5}, {"equip_num", 2}})});
    EXPECT_EQ(rows, (std::vector<RewardRow>{{RewardRow::Equipment, 5, 2},
                                            {RewardRow::Equipment, 1, 1},
                                            {RewardRow::Score, 4, 30},
                                            {RewardRow::Scrap, 2, 3},
                                            {RewardRow::Scrap, 9, 1}}));
    std::vector<RewardRow> none;
    addDraw(none, {}, {});
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(amountText({RewardRow::Score, 0, 30}), "+ 30");
    EXPECT_EQ(amountText({RewardRow::Scrap, 1, 3}), "x 3");
    EXPECT_EQ(amountText({RewardRow::Equipment, 1, 0}), "");
}

TEST(FiveElementRules, NamesComeFromTheLastMatchingRowElseUnknownInWhite) {
    Json::Value rows(Json::arrayValue);
    Json::Value a;
    a["id"] = "3";
    a["name"] = "水之碎片";
    a["quality"] = "1";
    rows.append(a);
    // Same id, other name: the array holds a copy of the first row, so the name found tells which
    // row won.
    a["name"] = "玄水战袍";
    rows.append(a);
    const Named known = lookUp(&rows, 3, 2);
    EXPECT_EQ(known.name, "玄水战袍");
    EXPECT_FALSE(known.colour.r == 255 && known.colour.g == 255 && known.colour.b == 255);
    // In turn an id without a row, no table at all, and an object where an array is expected.
    for (const Named& unknown : {lookUp(&rows, 4, 2), lookUp(nullptr, 3, 2), lookUp(&a, 3, 2)}) {
        EXPECT_EQ(unknown.name, "未知");
        EXPECT_EQ(unknown.colour.r + unknown.colour.g + unknown.colour.b, 3 * 255);
    }
}

TEST(FiveElementRules, OnlyTheFirstThreeReelsTurn) {
    EXPECT_EQ(reelsOf({entry({{"scrap_id", 1}}), entry({{"scrap_id", 2}}), entry({{"scrap_id", 3}}),
                       entry({{"scrap_id", 4}})}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(reelsOf({}).empty());
    EXPECT_EQ(reelPicture(7), "five_element_scrapid_7.png");
}

}  // namespace
