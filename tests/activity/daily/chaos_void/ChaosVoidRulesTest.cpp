/*
 * Checks the chaos-void rules as plain functions, with no screen or server. The goods, picture and
 * search rules get literal values, while the name and colour lookups read a JSON array of item
 * rows built in the test. The three refusal lookups, for search, catch and buy, share one table of
 * result codes, so one row shows how the same code reads in each action.
 */
#include <gtest/gtest.h>

#include "activity/daily/chaos_void/ChaosVoidRules.h"

namespace {

using namespace chaos_void;

TEST(ChaosVoidRules, GoodsAreOneLineTwoSpacesApart) {
    EXPECT_EQ(goodsText({{"混沌灵液", 50}, {"虚空炎碎片", 10}}), "混沌灵液+50  虚空炎碎片+10");
    EXPECT_EQ(goodsText({{"桃夭", 1}}), "桃夭+1");
    EXPECT_EQ(goodsText({}), "");
    EXPECT_EQ(beastPicture(1835), "chaospace_item_id_1835.png");
    EXPECT_TRUE(searchesLive(1));
    EXPECT_FALSE(searchesLive(0));
}

TEST(ChaosVoidRules, NamesAndColoursComeFromTheLastRowElseUnknownInWhite) {
    Json::Value rows(Json::arrayValue);
    Json::Value row;
    row["id"] = 1835;
    row["name"] = "旧名";
    row["quality"] = 1;
    rows.append(row);
    // The same row object is changed and appended again, so the array holds two rows with id 1835
    // and the later one must win.
    row["name"] = "桃夭";
    row["quality"] = 4;
    rows.append(row);
    EXPECT_EQ(itemName(&rows, 1835), "桃夭");
    const engine::Color3 known = itemColour(&rows, 1835);
    EXPECT_FALSE(known.r == 255 && known.g == 255 && known.b == 255);
    // The casts give both list entries one pointer type. An array without the id and no array at
    // all must give the same fallback.
    for (const Json::Value* doc : {static_cast<const Json::Value*>(&rows), static_cast<const Json::Value*>(nullptr)}) {
        EXPECT_EQ(itemName(doc, 9), "未知");
        const engine::Color3 c = itemColour(doc, 9);
        EXPECT_EQ(c.r + c.g + c.b, 3 * 255);
    }
}

TEST(ChaosVoidRules, EachRefusalHasItsText) {
    struct Case {
        int result;
        const char* search;
        const char* catching;
        const char* buy;
    };
    for (const Case& c :
         {Case{1, "SOU_SUO_SHI_BAI", "ZHUA_BU_SHI_BAI", "GOU_MAI_SHI_BAI"},
          Case{24, "YI_JING_SOU_SUO", nullptr, nullptr},
          Case{62, "message_content_NOT_ENOUGH_VIP_LEVEL", nullptr, "message_content_NOT_ENOUGH_VIP_LEVEL"},
          Case{109, "lie_yao_NO_ENOUGH_TIMES", "lie_yao_NO_ENOUGH_TIMES", "lie_yao_NO_ENOUGH_TIMES"},
          Case{186, "message_content_INSUFFICIENT_INGOT", nullptr, "message_content_INSUFFICIENT_INGOT"},
          Case{19, nullptr, "BEI_BAO_YI_MANG", nullptr}, Case{77, nullptr, nullptr, nullptr}}) {
        // Compares text rather than addresses. Null means no text: two nulls match, one null does
        // not, and std::string is not built from a null.
        auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::string(a) == b); };
        EXPECT_TRUE(same(searchRefusal(c.result), c.search)) << c.result;
        EXPECT_TRUE(same(catchRefusal(c.result), c.catching)) << c.result;
        EXPECT_TRUE(same(buyRefusal(c.result), c.buy)) << c.result;
    }
}

}  // namespace
