// The herbal garden's rules, without a scene.

#include <gtest/gtest.h>

#include "growth/cultivation/garden/GardenRules.h"

using namespace garden;

namespace {

// Numbers are held as texts, so the rules have to convert them. The 333 is there to show rounding,
// and the 7 stars a quality without a picture.
Json::Value seeds() {
    Json::Value list(Json::arrayValue);
    auto row = [&](const char* id, const char* star, const char* name, const char* exp, const char* coin) {
        Json::Value r;
        r["id"] = id;
        r["star_level"] = star;
        r["name"] = name;
        r["experience"] = exp;
        r["coin"] = coin;
        list.append(r);
    };
    row("201", "1", "灵草", "1000", "500");
    row("202", "3", "雪莲", "333", "0");
    row("203", "5", "九转仙草", "16000", "8000");
    row("204", "7", "怪草", "10", "10");
    row("202", "3", "雪莲二", "333", "0");  // a second row of one id: the last one describes it
    return list;
}

}  // namespace

// The price is the seconds left divided by 900, rounded up, times 5. So 900 is one quarter and
// costs 5, 901 starts a second and costs 10, and 3601 starts a fifth and costs 25. Zero or less
// costs nothing.
TEST(GardenRules, ClearingCostsFiveIngotsForEveryStartedQuarterHour) {
    struct Case {
        std::int64_t left;
        int price;
    };
    for (const Case c :
         {Case{1, 5}, {899, 5}, {900, 5}, {901, 10}, {1800, 10}, {3600, 20}, {3601, 25}, {0, 0}, {-30, 0}})
        EXPECT_EQ(clearCooldownPrice(c.left), c.price) << c.left;
}

// The plant state comes first: a planted plot with 300 seconds left offers the harvest and no
// clear button. The seconds matter for a free plot alone, and the token function just for a free
// plot without seconds. An unknown state shows no button.
TEST(GardenRules, APlotShowsTheButtonsOfItsState) {
    using S = PlotLook::State;
    struct Case {
        int isPlant;
        std::int64_t left;
        bool token;
        S state;
        bool harvest, clear, exp, fortune, tokenButton;
        float expX, fortuneX;
    };
    for (const Case c : {
             // With the token tree the other two buttons stand at 297 and 461. Without it both
             // move 164 to the right, to 461 and 625, so no gap is left.
             Case{kPlanted, 0, true, S::Planted, true, false, false, false, false, kExperienceX, kFortuneX},
             Case{kPlanted, 300, true, S::Planted, true, false, false, false, false, kExperienceX, kFortuneX},
             Case{kFree, 300, true, S::Cooling, false, true, false, false, false, kExperienceX, kFortuneX},
             Case{kFree, 0, true, S::Free, false, false, true, true, true, 297, 461},
             Case{kFree, 0, false, S::Free, false, false, true, true, false, 461, 625},
             Case{0, 0, true, S::Other, false, false, false, false, false, kExperienceX, kFortuneX},
         }) {
        const PlotLook look = plotLook(c.isPlant, c.left, c.token);
        EXPECT_EQ(look.state, c.state) << c.isPlant << " " << c.left;
        EXPECT_EQ(look.harvest, c.harvest);
        EXPECT_EQ(look.clear, c.clear);
        EXPECT_EQ(look.experience, c.exp);
        EXPECT_EQ(look.fortune, c.fortune);
        EXPECT_EQ(look.token, c.tokenButton);
        // The positions count just when the tree buttons are shown; for the other states the
        // constants in the table are fillers that nothing compares.
        if (c.exp) {
            EXPECT_EQ(look.experienceX, c.expX);
            EXPECT_EQ(look.fortuneX, c.fortuneX);
        }
    }
}

TEST(GardenRules, TitlesShowTheNumberOrTheCountdown) {
    EXPECT_EQ(plotTitle("地块", 3), "地块3");
    EXPECT_EQ(countdownTitle("地块", 5400), "地块        01:30:00");
    // A countdown that has run past its end shows zero instead of a negative time.
    EXPECT_EQ(countdownTitle("地块", -4), "地块        00:00:00");
}

TEST(GardenRules, TheDewBarSellsOnlyWhilePurchasesRemain) {
    for (const int left : {1, 5}) {
        const DewBarLook look = dewBarLook(left);
        EXPECT_TRUE(look.buyTakesTouches && look.priceShown) << left;
        EXPECT_STREQ(look.buttonImage, "btn_buy_2.png");
        EXPECT_EQ(dewPurchase(left), DewPurchase::Confirm);
    }
    // A count below zero is treated like zero, so an odd reply cannot open the purchase.
    for (const int left : {0, -1}) {
        const DewBarLook look = dewBarLook(left);
        EXPECT_FALSE(look.buyTakesTouches || look.priceShown) << left;
        EXPECT_STREQ(look.buttonImage, "btn_none_2.png");
        EXPECT_EQ(dewPurchase(left), DewPurchase::NoneLeft);
    }
    EXPECT_EQ(fortunePlanting(0), FortunePlanting::NoDew);
    EXPECT_EQ(fortunePlanting(2), FortunePlanting::Open);
    // With 100 and 154 the label starts at 486: half of the first width, a gap of 30 and the whole
    // second width are taken from 720.
    EXPECT_FLOAT_EQ(priceLabelX(100, 154), 720 - 50 - 30 - 154);
}

// First in, first out: a request sent while another is open joins the end, so plot 4 is answered
// after plot 9. An empty result tells the caller to drop the reply.
TEST(GardenRules, EachReplyAnswersTheOldestPlotStillOut) {
    PendingPlots out;
    EXPECT_FALSE(out.answered()) << "a reply nobody waits for names no plot";
    out.sent(7);
    out.sent(9);
    EXPECT_EQ(out.answered(), 7);
    out.sent(4);
    EXPECT_EQ(out.answered(), 9);
    EXPECT_EQ(out.answered(), 4);
    EXPECT_FALSE(out.answered()) << "a repeated reply finds nothing";
}

TEST(GardenRules, AHarvestCoolsThePlotExceptAfterAFortuneTree) {
    EXPECT_EQ(cooldownAfterHarvest(kExperienceTree, 3600), 3600);
    EXPECT_EQ(cooldownAfterHarvest(kTokenTree, 1800), 1800);
    // The seconds in the reply are ignored for a fortune tree, and its plot is free at once.
    EXPECT_EQ(cooldownAfterHarvest(kFortuneTree, 3600), 0);
}

// Experience is the seed's value times 1, 1.2 or 1.4 for farmland 1 to 3, with fractions cut: 333
// x 1.4 = 466.2 gives 466. The role's level changes nothing there. Coins add 2000 per role level
// to the seed's own: (30 x 2000 + 500) x 1.2 = 72600, and level 31 gives 75000. Farmland 0 counts
// as factor 1, hence 60500.
TEST(GardenRules, YieldsFollowTheSeedTheRoleAndTheFarmland) {
    const Json::Value list = seeds();
    struct Case {
        int mode;
        std::int64_t seed, roleLevel, farmland, yield;
    };
    for (const Case c : {
             Case{kExperienceMode, 201, 30, 1, 1000},
             {kExperienceMode, 201, 30, 2, 1200},
             {kExperienceMode, 201, 30, 3, 1400},
             {kExperienceMode, 202, 30, 3, 466},
             {kExperienceMode, 201, 80, 1, 1000},
             {kFortuneMode, 201, 30, 2, 72600},
             {kFortuneMode, 201, 31, 2, 75000},
             {kFortuneMode, 201, 30, 0, 60500},
         }) {
        const auto yield = plantingYield(c.mode, seedRow(c.seed, list), c.roleLevel, c.farmland);
        ASSERT_TRUE(yield) << c.seed;
        EXPECT_EQ(*yield, c.yield) << c.mode << " " << c.seed << " " << c.roleLevel << " " << c.farmland;
    }
    // Although coins depend mostly on the role, a missing seed row gives no result at all instead
    // of the role's share.
    EXPECT_FALSE(plantingYield(kFortuneMode, seedRow(999, list), 30, 2)) << "no seed row, no coins";
    EXPECT_FALSE(plantingYield(kExperienceMode, seedRow(999, list), 30, 2));
    EXPECT_FALSE(plantingYield(kExperienceMode, nullptr, 0, 1));
}

TEST(GardenRules, SeedsAreFoundByIdAndOnlyKnownQualitiesAreChosen) {
    const Json::Value list = seeds();
    EXPECT_EQ(seedStarLevel(201, list), 1);
    EXPECT_EQ(seedStarLevel(203, list), 5);
    EXPECT_EQ(seedStarLevel(999, list), -1);
    EXPECT_EQ(seedStarLevel(201, Json::Value()), -1);
    // The second row of id 202 wins. The pointer may be followed here because the id is in the
    // list; for an unknown id the yields above get no row.
    EXPECT_EQ((*seedRow(202, list))["name"].asString(), "雪莲二");
    EXPECT_EQ(chosenSeedIcon(1), 101);
    EXPECT_EQ(chosenSeedIcon(5), 105);
    // Seed 204 is found and has 7 stars, but pictures exist for 1 to 5, so a known seed can still
    // have no chosen icon.
    for (const int star : {-1, 0, 6, seedStarLevel(204, list)}) EXPECT_FALSE(chosenSeedIcon(star)) << star;
    EXPECT_EQ(seedIconPicture(kExperienceMode, 3, false), "icon_CYB_3.png");
    EXPECT_EQ(seedIconPicture(kExperienceMode, 3, true), "icon_CY_3.png");
    EXPECT_EQ(seedIconPicture(kFortuneMode, 2, false), "icon_FCB_2.png");
    EXPECT_EQ(seedIconPicture(kFortuneMode, 2, true), "icon_FC_2.png");
    EXPECT_STREQ(qualityKey(5), "YYZZ_shenghua");
    EXPECT_STREQ(qualityKey(6), "");
}

// The comparison is strict: 87 against 88 may plant, 88 against 88 may not. A fortune tree skips
// it, so even role 95 is accepted.
TEST(GardenRules, OnlyRolesBelowThePlayerTakeAnExperienceTree) {
    struct Case {
        int mode;
        std::int64_t role, player;
        bool may;
    };
    for (const Case c : {Case{kExperienceMode, 87, 88, true},
                         {kExperienceMode, 88, 88, false},
                         {kExperienceMode, 90, 88, false},
                         {kFortuneMode, 88, 88, true},
                         {kFortuneMode, 95, 88, true}})
        EXPECT_EQ(mayPlant(c.mode, c.role, c.player), c.may) << c.mode << " " << c.role;
    EXPECT_EQ(experienceLine("经验", 72, 88, 3400, 90000), "经验: 3400/90000");
    // At the player's own level the real 3400 and 90000 are replaced by a fixed text, the same one
    // the planting screen shows for the player's role.
    EXPECT_EQ(experienceLine("经验", 88, 88, 3400, 90000), "经验: 0/-1(0%)");
    EXPECT_EQ(plantType(kExperienceMode), kExperienceTree);
    EXPECT_EQ(plantType(kFortuneMode), kFortuneTree);
    // Any mode other than experience is taken as fortune, here the unknown 7.
    EXPECT_EQ(plantType(7), kFortuneTree);
}

// The left arrow adds a page and the right one takes one away, held between 1 and the number of
// pages. With no pages at all the result is still 1, so the page is never 0.
TEST(GardenRules, ArrowsTurnThePagesWithinTheRoles) {
    struct Case {
        int page, arrow, pages, next;
    };
    for (const Case c : {Case{1, kLeftArrow, 3, 2},
                         {3, kLeftArrow, 3, 3},
                         {2, kRightArrow, 3, 1},
                         {1, kRightArrow, 3, 1},
                         {1, kLeftArrow, 1, 1},
                         {1, kLeftArrow, 0, 1}})
        EXPECT_EQ(pageAfterArrow(c.page, c.arrow, c.pages), c.next) << c.page << " " << c.arrow << " " << c.pages;
}

// Five stars are checked before the VIP level, so VIP 9 still hears that the seed is at the top.
// The level limits the top seed alone: at VIP 4 a refresh is still offered. An unknown seed, -1,
// blocks neither.
TEST(GardenRules, TheTopSeedWantsVipFiveAndNeitherButtonWorksAtFiveStars) {
    struct Case {
        int star;
        std::int64_t vip;
        SeedUpgrade top, refresh;
    };
    for (const Case c : {Case{5, 9, SeedUpgrade::AlreadyTop, SeedUpgrade::AlreadyTop},
                         {3, 4, SeedUpgrade::VipTooLow, SeedUpgrade::Confirm},
                         {3, 5, SeedUpgrade::Confirm, SeedUpgrade::Confirm},
                         {-1, 5, SeedUpgrade::Confirm, SeedUpgrade::Confirm}}) {
        EXPECT_EQ(topSeed(c.star, c.vip), c.top) << c.star << " " << c.vip;
        EXPECT_EQ(refreshSeed(c.star), c.refresh) << c.star;
    }
}
