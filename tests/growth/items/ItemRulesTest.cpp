// The bag's and the warehouse's rules: the buy row, grid numbers and prices, row titles,
// moves refused before they are sent, and the row a reply names.

#include <gtest/gtest.h>

#include "growth/items/ItemRules.h"
#include "records/JsonRead.h"

using namespace items;

namespace {

Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

}  // namespace

TEST(ItemRules, TheBuyRowStaysUntilEveryGridIsBought) {
    struct Case {
        Store store;
        int unlocked;
        bool shown;
    };
    for (const Case c : {Case{Store::Bag, 0, true}, Case{Store::Bag, 35, true}, Case{Store::Bag, 36, false},
                         Case{Store::Bag, 40, false}, Case{Store::Warehouse, 36, true},
                         Case{Store::Warehouse, 53, true}, Case{Store::Warehouse, 54, false}})
        EXPECT_EQ(showsBuyRow(c.store, c.unlocked), c.shown) << c.unlocked;
}

TEST(ItemRules, TheNextGridAndItsPrice) {
    EXPECT_EQ(nextGridNumber(32, 30), 33) << "the grid report counts grids bought since the list";
    EXPECT_EQ(nextGridNumber(0, 30), 31) << "before any report, the list";
    EXPECT_EQ(priceRowId(Store::Bag, 31), 31);
    EXPECT_EQ(priceRowId(Store::Warehouse, 21), 121);

    const Json::Value rows = parsed(R"([{"id": "31", "ingot": "50"}, {"id": "32", "ingot": "0"},
                                        {"id": 121, "ingot": 80}, {"ingot": "9"}])");
    struct Case {
        const Json::Value& rows;
        int row, server, price;
    };
    const Json::Value none, notRows = parsed(R"({"31": "50"})");
    for (const Case c : {
             Case{rows, 31, 70, 50},  // the template's row
             Case{rows, 121, 0, 80},  // numbers as well as texts
             Case{rows, 32, 70, 70},  // a row that prices nothing: the server's price
             Case{rows, 33, 70, 70},  // no row: the server's price
             Case{rows, 33, 0, 0},  // no price anywhere: not known
             Case{rows, 33, -5, 0}, Case{none, 31, 60, 60},  // no template yet
             Case{notRows, 31, 60, 60},  // a template of another shape
         })
        EXPECT_EQ(gridPrice(c.rows, c.row, c.server), c.price) << c.row << " " << c.server;
}

TEST(ItemRules, ARowIsTheItemsNameAndCountOrItsId) {
    const Json::Value names = parsed(R"({"301": "灵符", "302": 7})");
    EXPECT_EQ(cellTitle(names, 301, 3), "灵符(3)");
    EXPECT_EQ(cellTitle(names, 399, 1), "399(1)") << "an item the template does not name";
    EXPECT_EQ(cellTitle(names, 302, 2), "7(2)");
    EXPECT_EQ(cellTitle(Json::Value(), 301, 3), "301(3)") << "no template";
    EXPECT_EQ(cellTitle(parsed("[1, 2]"), 1, 1), "1(1)");
    EXPECT_EQ(countText("背包", 6, 30), "背包6/30");
    EXPECT_STREQ(emptyStoreKey(Store::Bag), "bei_bao_no_item_tips");
    EXPECT_STREQ(emptyStoreKey(Store::Warehouse), "cang_ku_no_item_tips");
}

TEST(ItemRules, AMoveIsRefusedOnTheScreenOnlyWhenTheAnswerIsCertain) {
    struct Case {
        Store from;
        int lock;
        bool known;
        int occupied, unlocked;
        MoveCheck check;
    };
    const Case cases[] = {
        {Store::Bag, 166, true, 3, 20, MoveCheck::LevelTooLow},
        {Store::Bag, 0, false, 0, 0, MoveCheck::LevelTooLow},
        {Store::Bag, 167, true, 20, 20, MoveCheck::DestinationFull},
        {Store::Bag, 167, true, 21, 20, MoveCheck::DestinationFull},
        {Store::Bag, 167, true, 19, 20, MoveCheck::Send},
        {Store::Bag, 167, false, 0, 0, MoveCheck::Send},  // no grid report yet: the server decides
        {Store::Warehouse, 0, true, 30, 30, MoveCheck::DestinationFull},
        {Store::Warehouse, 0, true, 6, 30, MoveCheck::Send},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkMove(c.from, c.lock, c.known, c.occupied, c.unlocked), c.check)
            << c.lock << " " << c.occupied << "/" << c.unlocked;
}

TEST(ItemRules, TheRowAReplyNames) {
    struct Case {
        std::vector<std::int64_t> rows, named;
        int index;
    };
    const Case cases[] = {
        {{1001, 1002, 1003}, {1002}, 1},
        {{1001, 1002, 1003}, {1003, 1001}, 0},  // the first row in the list's order
        {{1001, 1002}, {}, -1},  // a reply cut short names nothing
        {{1001, 1002}, {2001}, -1},  // nor does one about another store
        {{0, 1002}, {0}, -1},  // the buy row and empty grids are no items
    };
    for (const Case& c : cases) EXPECT_EQ(rowNamedByReply(c.rows, c.named), c.index);
}
