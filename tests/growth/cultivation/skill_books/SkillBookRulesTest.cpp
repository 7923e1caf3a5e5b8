// The rules of the skill book search and its bags: a land's information (nested or flat),
// the search buttons' looks, when a search asks first, the refusals' texts, item names and
// colours from the template, and the order of the rewards.

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "growth/cultivation/skill_books/SkillBookRules.h"
#include "records/JsonRead.h"

using namespace skill_books;

namespace {

// The outcome of the parse is not looked at, so the texts given here must be valid JSON; a typing
// error would show up only later, as missing data.
Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

/// A decoded reply of the same shape as the JSON: lists become dictionaries keyed "0", "1", ...
engine::Object* decoded(const Json::Value& v) {
    if (v.isObject() || v.isArray()) {
        auto* d = engine::Dictionary::create();
        if (v.isObject()) {
            // Works from the top down, decoding each member before it is stored, so nesting of any
            // depth keeps its shape.
            for (const auto& name : v.getMemberNames()) d->set(name, decoded(v[name]));
        } else {
            for (Json::ArrayIndex i = 0; i < v.size(); ++i) d->set(std::to_string(i), decoded(v[i]));
        }
        return d;
    }
    if (v.isString()) return engine::box(v.asString());
    // What is neither a container nor a string is boxed as an int: true becomes 1 and null becomes
    // 0.
    return engine::boxInt(v.asInt());
}

// The text has to hold an object or a list at its top; a lone number or string gives null. "{}"
// gives an empty dictionary, which is a different case from no reply at all.
engine::Dictionary* reply(const char* text) { return dynamic_cast<engine::Dictionary*>(decoded(parsed(text))); }

class SkillBookRules : public ::testing::Test {
protected:
    // The decoded objects are left to the shared release pool. Draining it after each test frees
    // them, so a pointer into a reply must not be kept beyond the test that made it.
    void TearDown() override { engine::ReleasePool::shared().drain(); }
};

}  // namespace

TEST_F(SkillBookRules, ALandsSearchesReadNestedOrFlat) {
    // The first land nested as the templates decode it, the second flat as a peer may send it.
    const auto lands = readLands(reply(R"({ "forbidden_book_info": [
      { "forbidden_type": 2, "explore_info": [
        { "explore_info": { "explore_type": { "explore_type": 226 }, "cost_coin": 0, "cost_ingot": 0, "remain_number": 3 } },
        { "explore_info": { "explore_type": { "explore_type": 227 }, "cost_coin": 1000, "cost_ingot": 5, "remain_number": 1 } } ] },
      { "forbidden_type": 4, "explore_info": [
        { "explore_type": 226, "cost_coin": 2000, "cost_ingot": 0, "remain_number": 2 } ] } ] })"));
    ASSERT_EQ(lands.size(), 2u);
    // Looks a search up by land and kind. In the reply, land 2 with kind 226 has 3 searches
    // remaining, wrapped in an inner "explore_info" and a doubled "explore_type".
    const Search* normal = getInfoByType(lands, kFirstLand, kNormalSearch);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->remaining, 3);
    const Search* batch = getInfoByType(lands, kFirstLand, kBatchSearch);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->coin, 1000);
    EXPECT_EQ(batch->ingot, 5);
    // Here the kind is a plain number beside the costs, and the reader gives the same sort of
    // result as for the wrapped form.
    const Search* flat = getInfoByType(lands, kSecondLand, kNormalSearch);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->coin, 2000);
    // The second land came without a batch search and the third did not come at all; both look-ups
    // give null.
    EXPECT_EQ(getInfoByType(lands, kSecondLand, kBatchSearch), nullptr);
    EXPECT_EQ(getInfoByType(lands, kThirdLand, kNormalSearch), nullptr);
    // No reply, and a reply without the list, both mean no lands.
    EXPECT_TRUE(readLands(nullptr).empty());
    EXPECT_TRUE(readLands(reply("{}")).empty());
}

TEST_F(SkillBookRules, TheSearchButtonsLooks) {
    struct Case {
        // The values stand in the order remaining, coins, ingots: {2, 1000, 0} is two searches
        // left at 1000 coins each. An empty optional is handed to the rules as a null pointer.
        std::optional<Search> search;
        Look look;
        bool enabled;
        // The badge shows the searches remaining while the button is enabled and 0 once it is
        // spent. {2, 0, -1} has two left, but its negative ingot price makes it spent, so its
        // badge is 0 and not 2.
        int badge;
    };
    const Case cases[] = {
        {Search{3, 0, 0}, Look::Free, true, 3},
        {Search{2, 1000, 0}, Look::Free, true, 2},  // coins only: the free look
        {Search{1, 0, 5}, Look::Paid, true, 1},
        {Search{0, 0, 5}, Look::Spent, false, 0},  // nothing left
        {Search{2, 0, -1}, Look::Spent, false, 0},
        {std::nullopt, Look::Spent, false, 0},  // the land has no such search, or no information yet
    };
    // The normal and the batch button go through the same table, so a change to the looks of only
    // one of them fails here.
    for (const Case& c : cases) {
        for (const ButtonState state :
             {normalButton(c.search ? &*c.search : nullptr), batchButton(c.search ? &*c.search : nullptr)}) {
            EXPECT_EQ(state.look, c.look);
            EXPECT_EQ(state.enabled, c.enabled);
            EXPECT_EQ(state.badge, c.badge);
        }
    }
}

TEST_F(SkillBookRules, ASearchThatCostsAsksFirst) {
    // An empty question means there is nothing to confirm, and the search may go out at once.
    EXPECT_EQ(normalSearchQuestion({3, 0, 0}, "普通探索"), "");
    // Ingots are named before coins, though the coins come first in the braces. The caption given
    // by the caller follows on a line of its own.
    EXPECT_EQ(normalSearchQuestion({3, 1000, 5}, "普通探索"), "您确认花费5元宝、1000铜钱\n普通探索？");
    EXPECT_EQ(batchSearchQuestion({1, 0, 0}, "批量搜索"), "");
    // A cost of zero is left out of the sentence altogether.
    EXPECT_EQ(batchSearchQuestion({1, 0, 20}, "批量搜索"), "您确认花费20元宝\n批量搜索？");

    struct Case {
        int code;
        const char* key;
    };
    for (const Case c : {Case{109, "lie_yao_NO_ENOUGH_TIMES"}, Case{186, "message_content_INSUFFICIENT_INGOT"},
                         Case{195, "lie_yao_NO_ENOUGH_COIN"}, Case{228, "CAN_JUAN_BEI_BAO_MANG"},
                         Case{229, "JI_NENG_SHU_BEI_BAO_MANG"}, Case{6, nullptr}, Case{7, nullptr}}) {
        // Code 6, the success, and a code outside the list, such as 7, have no text and give null.
        // Null is turned into an empty string before comparing, because a std::string must not be
        // built from a null pointer.
        const char* key = searchResultText(c.code);
        EXPECT_EQ(key ? std::string(key) : "", c.key ? std::string(c.key) : "") << c.code;
    }
}

TEST_F(SkillBookRules, ItemNamesAndColoursComeFromTheLastRowOfTheTemplate) {
    const Json::Value items = parsed(R"([ { "id": 501, "name": "旧名", "quality": 2 },
                                          { "id": 502, "name": "玄冰诀", "quality": 4 },
                                          { "id": 501, "name": "烈火诀", "quality": 5 } ])");
    // Id 501 stands in the list twice. The later row wins with its name and its quality 5, whose
    // colour is checked next.
    EXPECT_EQ(getNameByItemId(&items, 501, "未知"), "烈火诀");
    EXPECT_EQ(getColorByItemId(&items, 501), engine::Color3(255, 241, 0));
    // An id without a row gives the fallback the caller passed in, and white as its colour.
    EXPECT_EQ(getNameByItemId(&items, 9, "未知"), "未知");
    EXPECT_EQ(getColorByItemId(&items, 9), engine::Color3(255, 255, 255));
    // No template yet, or one that is not a list of rows.
    const Json::Value odd = parsed(R"({ "501": "烈火诀" })");
    // The odd template is an object with the id as its key. It must be treated like no template,
    // not searched by that key.
    for (const Json::Value* tmpl : {static_cast<const Json::Value*>(nullptr), &odd}) {
        EXPECT_EQ(getNameByItemId(tmpl, 501, "未知"), "未知");
        EXPECT_EQ(getColorByItemId(tmpl, 501), engine::Color3(255, 255, 255));
    }
}

TEST_F(SkillBookRules, RewardsGoOnTopNewestFirst) {
    // The second argument names the field that holds the list. The first reply wraps its items in
    // "awake_info" and the next one does not; both are read.
    auto found = [](const char* text) { return readItems(reply(text), "change_can_juan_info"); };
    std::vector<Item> shown = addRewards({}, found(R"({ "change_can_juan_info": [
        { "awake_info": { "item_id": 1, "number": 1 } }, { "awake_info": { "item_id": 2, "number": 2 } } ] })"));
    // The first reply, 1 then 2, gave the order 2, 1. Item 3 now goes on top and makes it 3, 2, 1.
    shown = addRewards(shown, found(R"({ "change_can_juan_info": [ { "item_id": 3, "number": 1 } ] })"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].itemId, 3);
    EXPECT_EQ(shown[1].itemId, 2);
    EXPECT_EQ(shown[2].itemId, 1);
    // The number moves together with its item.
    EXPECT_EQ(shown[1].number, 2);

    EXPECT_EQ(countText(3), "x 3");
    // A count of zero gives no text at all, while an empty bag still shows its 0 over the size.
    EXPECT_EQ(countText(0), "");
    EXPECT_EQ(levelText(2), "Lv.2");
    EXPECT_EQ(packNumText(0, 40), "0/40");
}

TEST_F(SkillBookRules, TheLandsAndTheirTabs) {
    EXPECT_EQ(landOfTab(kFirstTab), kFirstLand);
    EXPECT_EQ(landOfTab(kSecondTab), kSecondLand);
    EXPECT_EQ(landOfTab(kThirdTab), kThirdLand);
    // A tag that belongs to a button and not to a tab gives no land, and no land has no entry.
    EXPECT_EQ(landOfTab(kNormalButton), kNoLand);
    EXPECT_EQ(landEntry(kNoLand), nullptr);
    // ASSERT, because the next line reads through the pointer.
    ASSERT_NE(landEntry(kSecondLand), nullptr);
    EXPECT_EQ(landEntry(kSecondLand)->books.size(), 5u);
}
