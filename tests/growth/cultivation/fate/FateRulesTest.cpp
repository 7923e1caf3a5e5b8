// The rules of fate hunting and the fate bag: a hunt's rows merged, filled, sorted and
// closed by the sales row; what a fate adds; the coins and merge type a hunt sends.

#include <gtest/gtest.h>

#include "growth/cultivation/fate/FateRules.h"
#include "records/JsonRead.h"

using namespace fate;

namespace {

Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

// Numbers come as decimal texts, as the template carries them.
const Json::Value kTemplate = parsed(R"({
  "coin": ["10", "100", "500", "1000"],
  "fate": [
    { "id": "1", "fate_quality_id": "1", "name": "灰尘", "war_attribute_type_id": "1", "description": "无" },
    { "id": "2", "fate_quality_id": "2", "name": "青木", "war_attribute_type_id": "1", "description": "生命+" },
    { "id": "3", "fate_quality_id": "3", "name": "玄水", "war_attribute_type_id": "8", "description": "暴击+" },
    { "id": "5", "fate_quality_id": "5", "name": "金乌", "war_attribute_type_id": "2",
      "description": "攻击+和防御+" },
    { "id": "6", "fate_quality_id": "6", "name": "赤炎", "war_attribute_type_id": "3", "description": "速度+" },
    { "id": "7", "fate_quality_id": "5", "name": "太白", "war_attribute_type_id": "1", "description": "法力+" }
  ],
  "level": [
    { "fate_id": "2", "level": "1", "addon_value": "40", "addon_value2": "0" },
    { "fate_id": "3", "level": "1", "addon_value": "2", "addon_value2": "0" },
    { "fate_id": "5", "level": "1", "addon_value": "30", "addon_value2": "20" },
    { "fate_id": "5", "level": "3", "addon_value": "90", "addon_value2": "60" }
  ]
})");

std::vector<int> qualities(const std::vector<Fate>& rows) {
    std::vector<int> q;
    for (const Fate& r : rows) q.push_back(r.sales ? -1 : r.quality);
    return q;
}

}  // namespace

TEST(FateRules, AHuntListsEachFateOnceBestFirstAndTheSalesLast) {
    const Fate sales = getEndItem("卖出灰色命格：铜钱", 1200);
    EXPECT_EQ(sales.name, "卖出灰色命格：铜钱+1200");

    // Three of one fate make one row of three; grey fates are left out.
    auto rows = huntResult(kTemplate, {2, 1, 2, 1, 2}, sales);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "青木");
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(huntDetail(rows[0], "和"), "x3" + std::string(12, ' ') + "生命+40");
    EXPECT_TRUE(rows[1].sales);

    // Only grey fates: the sales row alone. No fate at all: nothing.
    rows = huntResult(kTemplate, {1, 1}, sales);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].sales);
    EXPECT_TRUE(huntResult(kTemplate, {}, sales).empty());

    // Qualities 2, 5, 6, 3, 5 come out as 5, 5 (in reply order), 3, 2, then 6, then the sales.
    rows = huntResult(kTemplate, {2, 5, 6, 3, 7}, sales);
    EXPECT_EQ(qualities(rows), (std::vector<int>{5, 5, 3, 2, 6, -1}));
    EXPECT_EQ(rows[0].name, "金乌");
    EXPECT_EQ(rows[1].name, "太白");
}

TEST(FateRules, AFateTheTemplateDoesNotKnowStaysByItsId) {
    const Fate sales = getEndItem("S", 0);
    for (const Json::Value& tmpl : {kTemplate, Json::Value(), parsed(R"({ "fate": 3, "level": {} })")}) {
        auto rows = huntResult(tmpl, {99}, sales);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].name, "99");
        EXPECT_EQ(rows[0].addon, 0);
        EXPECT_EQ(rows[0].addon2, 0);
        EXPECT_EQ(attributeText(rows[0], "和"), "");
    }
    // A known fate at a level the template lacks: its name, and 0 for the values.
    Fate held;
    held.fateId = 3;
    held.level = 9;
    EXPECT_TRUE(getFATEItem2(kTemplate, held));
    EXPECT_FALSE(getFATEItemaAdon_value(kTemplate, held));
    EXPECT_EQ(held.name, "玄水");
    EXPECT_EQ(bagDetail(held, "和"), "Lv.9   暴击+");
}

TEST(FateRules, WhatAFateAdds) {
    struct Case {
        int type;
        int a;
        int b;
        const char* description;
        const char* text;
    };
    const Case cases[] = {
        {2, 30, 20, "攻击+和防御+", "攻击+30和防御+20"},  // two parts, two values
        {8, 3, 20, "暴击+和闪避+", "暴击+30和闪避+20"},  // types 8 to 16, 21, 22, 23, 25 count ten times
        {25, 3, 0, "攻击+和防御+", "攻击+和防御+30"},  // no second value: the whole description
        {1, 40, 5, "生命+", "生命+40"},  // no separator
        {1, 0, 5, "生命+", "生命+"},  // a multiplied 0 is left out
        {2, 10, 4, "甲和乙和丙", "甲10和乙4"},  // only the first two parts
    };
    for (const Case& c : cases) {
        Fate f;
        f.attributeType = c.type;
        f.addon = c.a;
        f.addon2 = c.b;
        f.description = c.description;
        EXPECT_EQ(attributeText(f, "和"), c.text) << c.description << " " << c.a << "/" << c.b;
    }
    Fate held;
    held.fateId = 5;
    held.level = 3;
    ASSERT_TRUE(getFATEItem2(kTemplate, held));
    ASSERT_TRUE(getFATEItemaAdon_value(kTemplate, held));
    EXPECT_EQ(bagDetail(held, "和"), "Lv.3   攻击+90和防御+60");
}

TEST(FateRules, TheCoinsAndTheMergeTypeOfAHunt) {
    EXPECT_EQ(coinChoices(kTemplate, "万"), (std::vector<std::string>{"10万", "100万", "500万", "1000万"}));
    EXPECT_EQ(coinNumber(kTemplate, 1), 1000000u);
    EXPECT_EQ(coinNumber(kTemplate, 3), 10000000u);
    // A row the list does not have (or no list) sends nothing.
    EXPECT_EQ(coinNumber(kTemplate, 4), std::nullopt);
    EXPECT_EQ(coinNumber(kTemplate, -1), std::nullopt);
    EXPECT_EQ(coinNumber(parsed(R"({ "coin": [] })"), 0), std::nullopt);
    EXPECT_EQ(coinNumber(Json::Value(), 0), std::nullopt);
    EXPECT_TRUE(coinChoices(Json::Value(), "万").empty());

    EXPECT_EQ(mergeType(0), kMergePurple);
    EXPECT_EQ(mergeType(1), kMergeGold);
    EXPECT_EQ(shownFreeHunts(-3), 0);
    EXPECT_EQ(shownFreeHunts(2), 2);
    EXPECT_EQ(bagCountText("猎命背包", 2, 20), "猎命背包2/20");
}

TEST(FateRules, TheOpenTellerWithTheHighestId) {
    EXPECT_EQ(getnpc({}), -1);
    EXPECT_EQ(getnpc({{1, 1}, {4, 0}, {3, 1}, {2, 1}}), 3);
    EXPECT_EQ(getnpc({{1, 0}, {2, 7}}), -1);
}
