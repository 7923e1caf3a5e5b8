/*
 * Checks the rules of the incense offerings: turning template rows into offerings, pricing them,
 * wording their rewards and reading the Buddha's share. The tests call the functions of the
 * incense namespace directly, with literal JSON rows or brace-built offerings, and compare the
 * returned values. They share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "activity/daily/incense/IncenseRules.h"

namespace {

using incense::Offering;

TEST(IncenseRules, OfferingsAreReadInTemplateOrder) {
    Json::Value rows(Json::arrayValue);
    Json::Value row;
    row["id"] = "2";
    row["name"] = "檀香";
    row["ingot"] = "10";
    row["skill"] = "0";
    row["blessing_count"] = "20";
    row["fame"] = "12";
    row["exp"] = "50";
    rows.append(row);
    // append stores a copy, so changing the id here leaves the first entry at 2 and the rows
    // arrive as 2, 1.
    row["id"] = "1";
    rows.append(row);
    const auto offerings = incense::offeringsOf(rows);
    ASSERT_EQ(offerings.size(), 2u);
    EXPECT_EQ(offerings[0].id, 2);
    EXPECT_EQ(offerings[0].ingot, 10);
    EXPECT_EQ(offerings[0].fame, "12");
    // A value that is not an array gives no offerings.
    EXPECT_TRUE(incense::offeringsOf(Json::Value("x")).empty());
}

TEST(IncenseRules, PricesLooksAndConfirmations) {
    struct Case {
        Offering offering;
        std::string text;
        bool paid;
        bool confirmed;
    };
    for (const Case& c : {Case{{1, 0, 200}, " (需200阅历)", false, false}, Case{{1, 10, 0}, " (需10元宝)", true, true},
                          // Experience shown, ingots named: still confirmed first.
                          Case{{1, 10, 200}, " (需200阅历)", false, true}}) {
        const incense::Price price = incense::priceOf(c.offering, "需", "阅历", "元宝");
        EXPECT_EQ(price.text, c.text);
        EXPECT_EQ(price.paidLook, c.paid) << c.text;
        EXPECT_EQ(incense::needsConfirmation(c.offering), c.confirmed) << c.text;
    }
}

TEST(IncenseRules, TextsOfARowAndOfASuccess) {
    EXPECT_EQ(incense::rewardText(incense::blessingText("武神祝福", 10, "次"), "声望", "5"), "武神祝福10次  声望＋5");
    const Offering offering{1, 0, 200, 10, 0, "清香", "5", "20"};
    EXPECT_EQ(incense::successText("武神祝福", offering, "次", "声望", "关帝像灵气"),
              "武神祝福＋10次 声望＋5 关帝像灵气＋20");
    EXPECT_TRUE(incense::isSuccess("关帝像灵气"));
    EXPECT_FALSE(incense::isSuccess(""));
    EXPECT_EQ(incense::allianceRemaining(3, 3), 0);
}

TEST(IncenseRules, TheBuddhasShareReadsItsLevelAndShowsNothingWithout) {
    Json::Value rulai;
    Json::Value attr;
    attr["level"] = "2";
    attr["lift_fame_prob_2"] = "15";
    rulai["attr"].append(attr);
    // Both numbers are 2 here and lead to lift_fame_prob_2, hence 15%. Changing either one alone
    // finds no entry and gives an empty text.
    EXPECT_EQ(incense::buddhaShare(rulai, 2, 2), "护送声望+15%");
    EXPECT_EQ(incense::buddhaShare(rulai, 5, 2), "");
    EXPECT_EQ(incense::buddhaShare(rulai, 2, 4), "");
    EXPECT_EQ(incense::buddhaShare(Json::Value(), 2, 1), "");
}

}  // namespace
