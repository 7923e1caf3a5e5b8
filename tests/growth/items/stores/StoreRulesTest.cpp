// The two stores' rules, without a scene.

#include <gtest/gtest.h>

#include "growth/items/stores/StoreRules.h"

using namespace stores;

namespace {
// Stores every value as text, numbers included, so the rules under test have to read a price out
// of a string such as "5".
Json::Value entry(std::initializer_list<std::pair<const char*, const char*>> fields) {
    Json::Value v(Json::objectValue);
    for (const auto& [k, value] : fields) v[k] = value;
    return v;
}
}  // namespace

TEST(StoreRules, OffersArePricedByTheirTemplatesOrNotAtAll) {
    const Json::Value bundle = entry({{"name", "灵符"}, {"price", "5"}, {"type_id", "10003"}});
    const Json::Value plain = entry({{"name", "还魂丹"}, {"price", "800"}, {"type_id", "1"}});
    const Json::Value ingots = entry({{"item_count", "5"}, {"ingot_price", "20"}, {"coin_price", "0"}});
    const Json::Value coins = entry({{"item_count", "1"}, {"ingot_price", "0"}, {"coin_price", "800"}});
    struct Case {
        std::int64_t store;
        const Json::Value* storeEntry;
        const Json::Value* itemEntry;
        bool known;
        int count, price, fee;
    };
    // Store id 0 takes its price from the item's entry: 5 each for 60 pieces gives 300. Any other
    // id here goes by the store entry, so offer 11 costs 20 although the item's own price is 800.
    for (const Case c : {Case{0, nullptr, &bundle, true, 60, 300, 0},
                         {0, nullptr, &plain, true, 1, 800, 0},
                         {11, &ingots, &plain, true, 5, 20, 20},
                         {12, &coins, &plain, true, 1, 800, 0},
                         // a store offer the store template lacks is not priced from the item's own price
                         {13, nullptr, &plain, false, 1, 0, 0},
                         {0, nullptr, nullptr, false, 1, 0, 0}}) {
        const OfferPrice p = offerPrice(c.store, c.storeEntry, c.itemEntry);
        EXPECT_EQ(p.known, c.known) << c.store;
        // Count and price of an unknown offer are not checked, so the 1, 0, 0 in those cases only
        // fill the struct.
        if (!c.known) continue;
        EXPECT_EQ(p.count, c.count) << c.store;
        EXPECT_EQ(p.price, c.price) << c.store;
        // The fee counts ingots alone: it equals the price for offer 11 and is 0 for an offer that
        // costs 800 coins.
        EXPECT_EQ(p.ingotFee(), c.fee) << c.store;
    }
    EXPECT_EQ(offerTitle("灵符", 60), "灵符x60");
    // A single piece carries no count suffix.
    EXPECT_EQ(offerTitle("还魂丹", 1), "还魂丹");
    EXPECT_EQ(purchaseText("获得", "聚灵石", 5), "获得 聚灵石x5");
}

TEST(StoreRules, AnAnswerMarksTheOfferItNames) {
    const std::vector<OfferKey> offers = {{301, 0}, {303, 11}, {302, 12}};
    EXPECT_EQ(offerNamed(offers, {303, 11}), 1);
    EXPECT_EQ(offerNamed(offers, {302, 12}), 2);
    // Both ids have to match: item 303 is on offer, but under store id 11.
    EXPECT_EQ(offerNamed(offers, {303, 0}), -1);
    EXPECT_EQ(offerNamed({}, {301, 0}), -1);
}

TEST(StoreRules, GoodsSellForDaoyuanOrIngotsWithinTheirStock) {
    const Json::Value daoyuan = entry({{"daoyuan_price", "50"}, {"ingot_price", "0"}});
    const Json::Value ingots = entry({{"daoyuan_price", "0"}, {"ingot_price", "20"}});
    const GoodPrice d = goodPrice(&daoyuan), g = goodPrice(&ingots), none = goodPrice(nullptr);
    EXPECT_EQ(d.daoyuan, 50);
    EXPECT_EQ(g.ingots, 20);
    EXPECT_FALSE(none.known);
    struct Case {
        GoodPrice price;
        int quantity, held;
        GoodPurchase what;
    };
    // Three at 50 cost 150, so 120 is too little and exactly 150 is enough. The daoyuan held plays
    // no part for an ingot good, and zero quantity or an unknown price buys nothing, whatever is
    // held.
    for (const Case c : {Case{d, 3, 120, GoodPurchase::TooLittleDaoyuan},
                         {d, 3, 150, GoodPurchase::SendNow},
                         {g, 2, 0, GoodPurchase::ConfirmIngots},
                         {d, 0, 999, GoodPurchase::Nothing},
                         {none, 2, 999, GoodPurchase::Nothing}})
        EXPECT_EQ(goodPurchase(c.price, c.quantity, c.held), c.what) << c.quantity << " " << c.held;
    EXPECT_EQ(daoyuanAfter(150, d, 3), 0);
    // The second argument is the stock, which caps the quantity; minus stops at 0.
    EXPECT_EQ(quantityAfterPlus(2, 3), 3);
    EXPECT_EQ(quantityAfterPlus(3, 3), 3);
    EXPECT_EQ(quantityAfterMinus(0), 0);
    EXPECT_EQ(quantityAfterMinus(2), 1);
    // Arguments after the price: stock, item id, invite flag, and whether a purchase is still
    // unanswered.
    EXPECT_TRUE(goodBuyable(d, 1, 2, 0, false));
    EXPECT_FALSE(goodBuyable(d, 0, 2, 0, false)) << "no stock";
    EXPECT_FALSE(goodBuyable(d, 3, 2, 0, true)) << "a purchase is out";
    EXPECT_FALSE(goodBuyable(none, 3, 2, 0, false)) << "no template entry";
    // With stock and price equal, the invite flag alone decides for this good.
    EXPECT_FALSE(goodBuyable(d, 3, kInviteGood, 0, false));
    EXPECT_TRUE(goodBuyable(d, 3, kInviteGood, 1, false));
    EXPECT_EQ(goodIcon(6), "icon_HQ.png");
    EXPECT_EQ(goodIcon(3), "icon_LB.png");
    // An id without an icon yields an empty name.
    EXPECT_EQ(goodIcon(99), "");
}
