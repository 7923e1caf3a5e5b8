#pragma once
// The rules of the forbidden-land skill book search (禁地之书) and its two bags, free of
// nodes: the lands and their books, what a land's information says of its two searches, how
// the search buttons look, when a search asks first, what a refused search shows, the names
// and colours of the items found, and the order of the rewards.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/graphics/Geometry.h"

namespace skill_books {

/// The game-data template of the items the searches bring.
inline constexpr const char* kItemTemplate = "itemlist";

/// The lands, as sent in "forbidden_type"; 0 while none is chosen.
enum WORLD_TYPE : int { kNoLand = 0, kFirstLand = 2, kSecondLand = 4, kThirdLand = 5 };
/// The search kinds, as sent inside "explore_type".
enum ExploreType : int { kNormalSearch = 226, kBatchSearch = 227 };
/// Result codes of a search.
enum SearchResult : int {
    kSearchDone = 6,
    kNoTimes = 109,
    kNoIngots = 186,
    kNoCoins = 195,
    kSlicePackFull = 228,
    kBookPackFull = 229,
};

/// The buttons' tags: the bag, the two searches and the three land tabs.
enum Button : int { kBagButton = 1, kNormalButton = 2, kBatchButton = 3, kFirstTab = 4, kSecondTab = 5, kThirdTab = 6 };

/// A land's tab and the books shown beside the obtainable text.
struct Land {
    int land;
    int tab;
    const char* normalImage;
    const char* selectedImage;
    const char* caption;
    std::vector<const char*> books;
};
/// The three lands in tab order.
const std::vector<Land>& lands();
/// The land of a tab's tag, or kNoLand.
int landOfTab(int tag);
/// The land's entry, or null for kNoLand and unknown values.
const Land* landEntry(int land);

/// What one search kind of a land costs and how often it may still run.
struct Search {
    int remaining = 0;
    int coin = 0;
    int ingot = 0;
};
/// One land of the "player_forbidden_book_info" reply.
struct LandInfo {
    int land = 0;
    struct Kind {
        int type = 0;
        Search search;
    };
    std::vector<Kind> kinds;
};
/// The lands of a reply: each "forbidden_book_info" element with its "explore_info" list. A
/// record that adds no bytes ("explore_info", "explore_type") reads nested or flat alike.
std::vector<LandInfo> readLands(const engine::Dictionary* reply);
/// The first record of the land and the search kind, or null.
const Search* getInfoByType(const std::vector<LandInfo>& lands, int land, int kind);

/// How a search button looks and whether it takes touches.
enum class Look { Free, Paid, Spent };
struct ButtonState {
    Look look = Look::Spent;
    bool enabled = false;
    int badge = 0;  // the count in the badge; 0 hides it
};
/// The normal search's button: spent with nothing left, else free or paid by its ingot cost.
ButtonState normalButton(const Search* normal);
/// The batch search's button: the same, and spent when the land has no batch search.
ButtonState batchButton(const Search* batch);

/// The confirmation of a normal search; empty when it costs nothing and goes out at once.
std::string normalSearchQuestion(const Search& normal, const std::string& question);
/// The confirmation of a batch search; empty when it costs nothing.
std::string batchSearchQuestion(const Search& batch, const std::string& question);

/// The text key a refused search shows, or null for a code the screen keeps quiet about.
const char* searchResultText(int result);

/// A reward or a bag row: one "awake_info" record.
struct Item {
    int itemId = 0;
    int gridId = 0;
    int level = 0;
    int number = 0;
};
/// The records of a reply's list, read nested ("awake_info") or flat alike.
std::vector<Item> readItems(const engine::Dictionary* reply, const char* listField);

/// The name of the last "itemlist" row of the item id, else `unknown` ("未知"); a missing or
/// malformed template names nothing.
std::string getNameByItemId(const Json::Value* itemTemplate, int itemId, const std::string& unknown);
/// The quality colour of the last such row, else white.
engine::Color3 getColorByItemId(const Json::Value* itemTemplate, int itemId);

/// The reward list after a search: each new reward put at the front in reply order (so the
/// reply's last ends up first), the earlier rewards below.
std::vector<Item> addRewards(std::vector<Item> shown, const std::vector<Item>& found);

/// The texts of a row: "x 3" (empty for a number of 0 or less) and "Lv.2".
std::string countText(int number);
std::string levelText(int level);
/// A bag's counter: "12/40".
std::string packNumText(int used, int total);

}  // namespace skill_books
