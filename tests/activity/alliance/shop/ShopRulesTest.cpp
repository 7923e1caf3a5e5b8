/*
 * Checks the shop's rules without a screen: turning pages, reading goods from a template and
 * writing the contribution held. Goods are read once from JSON, then counted into pages and picked
 * out by page, one quality to a page.
 */
#include <gtest/gtest.h>

#include "activity/alliance/shop/ShopRules.h"

using namespace shop;

TEST(ShopPages, ArrowsStopAtTheFirstAndTheLastPage) {
    struct Case {
        int page, arrow, pages, turned;
    };
    // Arrow 1 turns back, arrow 2 turns on, and another number such as 7 leaves the page alone.
    // With 0 pages the page stays 1, never 0.
    const Case cases[] = {
        {1, 1, 3, 1}, {2, 1, 3, 1}, {3, 2, 3, 3}, {2, 2, 3, 3}, {2, 2, 2, 2},  // two qualities: no empty third page
        {3, 2, 4, 4}, {4, 2, 4, 4}, {4, 1, 4, 3}, {1, 2, 0, 1},  // no goods at all
        {1, 7, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turnedPage(c.page, c.arrow, c.pages), c.turned) << c.page << " " << c.arrow << " " << c.pages;
    EXPECT_EQ(colourOf(1), 0);
    EXPECT_EQ(colourOf(3), 2);
    // Qualities 1 to 3 give 0 to 2; a quality beyond them falls back to 0 instead of 3.
    EXPECT_EQ(colourOf(4), 0);
}

TEST(ShopGoods, OneQualityAPageInTemplateOrder) {
    Json::Value souls(Json::arrayValue);
    // The row of quality 2 stands between two of quality 1, so page one has to gather 101 and 102
    // across it and keep their order. The numbers are text here.
    const char* rows[][3] = {{"101", "1", "青鸾"}, {"201", "2", "麒麟"}, {"102", "1", "白泽"}};
    for (const auto& r : rows) {
        Json::Value row(Json::objectValue);
        row["id"] = r[0];
        row["quality_id"] = r[1];
        row["name"] = r[2];
        row["contribute_value"] = "50";
        souls.append(row);
    }
    // An entry that is not an object is passed over, and the three real rows still come through.
    souls.append(Json::Value("not a row"));
    const auto goods = goodsOf(souls);
    ASSERT_EQ(goods.size(), 3u);
    EXPECT_EQ(pageCount(goods), 2);
    const auto first = goodsOfPage(goods, 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, 101);
    EXPECT_EQ(first[1].name, "白泽");
    // The rows name no count, so "X1" is supplied by the reading itself.
    EXPECT_EQ(first[1].count, "X1");
    EXPECT_TRUE(goodsOfPage(goods, 3).empty());
    EXPECT_TRUE(goodsOf(Json::Value()).empty());
}

TEST(ShopContribution, TheContributionHeldReadsAtItsWireWidth) {
    struct Case {
        std::uint32_t contribution;
        const char* shown;
    };
    // Cut down to whole units: 123456789 reads 1亿, and the largest 32-bit value reads 42亿.
    const Case cases[] = {
        {860, "860"}, {10000, "1万"}, {123456789, "1亿"}, {2147483648u, "21亿"}, {4294967295u, "42亿"},
    };
    for (const Case& c : cases) EXPECT_EQ(contributionText(c.contribution), c.shown) << c.contribution;
}
