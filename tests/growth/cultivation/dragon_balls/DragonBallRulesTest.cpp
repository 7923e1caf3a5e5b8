// Dragon ball offering's rules: quality colours, names and colours by id, a row's third
// column, the confirmation's prices and the texts of the answers.

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "growth/cultivation/dragon_balls/DragonBallRules.h"
#include "records/JsonRead.h"

using namespace dragon;

namespace {

bool same(engine::Color3 a, engine::Color3 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Entry 4 is ordinary, 9 has a quality without a colour of its own, and 6 has an empty name. The
// qualities are strings, as the rules must read them.
Json::Value balls() {
    Json::Value v;
    json::parse(R"({ "4": { "name": "紫电龙珠", "quality_id": "4" }, "9": { "name": "怪珠", "quality_id": "9" },
                     "6": { "name": "", "quality_id": "6" } })",
                v);
    return v;
}

}  // namespace

TEST(DragonBallRules, ColoursByQuality) {
    struct Case {
        int quality;
        engine::Color3 colour;
    };
    // Qualities 6 and 7 share one red, while 0 and 9, on either side of the coloured range, fall
    // back to white.
    for (const Case c : {Case{1, {165, 165, 165}}, Case{2, {0, 255, 0}}, Case{3, {0, 174, 239}}, Case{4, {128, 0, 128}},
                         Case{5, {255, 241, 0}}, Case{6, {255, 0, 0}}, Case{7, {255, 0, 0}}, Case{8, {247, 148, 29}},
                         Case{9, {255, 255, 255}}, Case{0, {255, 255, 255}}})
        EXPECT_TRUE(same(getColorByDragonQuality(c.quality), c.colour)) << c.quality;
}

TEST(DragonBallRules, NamesAndColoursById) {
    EXPECT_EQ(nameOfBall(balls(), 4), "紫电龙珠");
    // The colour goes from id to quality to colour: ball 4 has quality "4", which is 128, 0, 128.
    EXPECT_TRUE(same(colourOfBall(balls(), 4), {128, 0, 128}));
    EXPECT_TRUE(same(colourOfBall(balls(), 9), {255, 255, 255})) << "quality 9";
    EXPECT_EQ(nameOfBall(balls(), 12), "未知");
    EXPECT_TRUE(same(colourOfBall(balls(), 12), {255, 255, 255})) << "no entry";
    EXPECT_EQ(nameOfBall(balls(), 6), "未知") << "an empty name";
    // A null template must be handled like a missing entry, since the screen may ask for a name
    // without one.
    EXPECT_EQ(nameOfBall(Json::Value(), 4), "未知") << "no template";
}

TEST(DragonBallRules, RowDetails) {
    // The price decides the column: 0 gives current and maximum experience, while 500 gives the
    // sale and ignores the same 30 and 120.
    EXPECT_EQ(rewardDetail(0, 30, 120), "经验30/120");
    EXPECT_EQ(rewardDetail(500, 30, 120), "售价500铜钱");
    // 99999 is still written in full; 1250000 is divided by 10000 and gets 万.
    EXPECT_EQ(bagDetail(99999), "经验99999");
    EXPECT_EQ(bagDetail(1250000), "经验125万");
    EXPECT_EQ(bagCount(3, 24), "3/24");
}

TEST(DragonBallRules, TheAdvancedQuestionNamesTheBatchOrTheSinglePrices) {
    auto* reply = engine::Dictionary::create();
    // Single and batch prices all differ, so a mixed-up field would show in the questions below.
    for (auto [field, value] : {std::pair{"remain_normal_count", 8},
                                {"remain_high_count", 0},
                                {"coin_cost", 99999},
                                {"ingot_cost", 10},
                                {"auto_coin_cost", 160000},
                                {"auto_ingot_cost", 80}})
        reply->set(field, engine::boxInt(value));
    const OfferingInfo info = offeringInfo(*reply);
    EXPECT_EQ(info.normalLeft, 8);
    // A count of 0 is spent, 8 is not.
    EXPECT_TRUE(isSpent(info.advancedLeft));
    EXPECT_FALSE(isSpent(info.normalLeft));
    // The flag picks the price pair: false takes 10 and 99999, true takes 80 and 160000, the
    // latter shortened to 16万.
    EXPECT_EQ(advancedQuestion(info, false), "您确认花费10元宝、99999\n铜钱高级上供？");
    EXPECT_EQ(advancedQuestion(info, true), "您确认花费80元宝、16万\n铜钱高级上供？");
    OfferingInfo huge = info;
    // Changed on a copy to reach the next unit: 300000000 / 100000000 = 3亿.
    huge.autoCoin = 300000000;
    EXPECT_EQ(advancedQuestion(huge, true), "您确认花费80元宝、3亿\n铜钱高级上供？");
    // The server's yes is 4 and its no is 5, so the flag cannot be sent as a plain 1 or 0.
    EXPECT_EQ(isAutoValue(true), 4);
    EXPECT_EQ(isAutoValue(false), 5);
}

TEST(DragonBallRules, AnswersAndTheirTexts) {
    struct Case {
        int result;
        const char* key;
    };
    for (const Case c : {Case{15, "message_content_FUN_NOT_OPEN"}, Case{19, "LONG_ZHU_BEI_BAO_MANG"},
                         Case{109, "lie_yao_NO_ENOUGH_TIMES"}, Case{186, "message_content_INSUFFICIENT_INGOT"},
                         Case{193, "SHEN_LONG_JI_QIAO_DENG_JI_BU_ZU"}, Case{195, "lie_yao_NO_ENOUGH_COIN"}})
        EXPECT_STREQ(sacrificeRefusalKey(c.result), c.key) << c.result;
    // Null means there is no refusal text. Success (6) and an unlisted code (77) both give it, so
    // null alone does not prove success, and callers must check before using the key.
    EXPECT_EQ(sacrificeRefusalKey(6), nullptr);
    EXPECT_EQ(sacrificeRefusalKey(77), nullptr);
}
