#pragma once
// The rules of the bag and the warehouse, free of nodes: how many grids a store can have,
// what the next grid costs, what a row is called and when a move is refused before it is
// sent.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/UserinfoModel.h"

namespace items {

/// The two stores of the item screens.
enum class Store { Bag, Warehouse };

/// Grids a store has once every grid is bought.
inline constexpr int kBagGrids = kPackGridLimit;
inline constexpr int kWarehouseGrids = kWarehouseGridLimit;
/// Rows of the grid price template for warehouse grids start here (row 100 + n prices grid n).
inline constexpr int kWarehousePriceRows = 100;
/// The player's function lock must pass this before items may go into the warehouse.
inline constexpr int kWarehouseFunctionLock = 166;

/// Result codes of sales, moves and grid purchases.
enum ItemResult : int {
    kItemDone = 14,
    kWarehouseClosed = 15,
    kTooFewIngots = 16,
};

/// True while the store can still be widened: the list then ends with the buy row.
bool showsBuyRow(Store store, int unlockedGrids);

/// The number of the grid a purchase opens: the one after the unlocked grids, counted from
/// the grid report when there is one, else from the last list.
int nextGridNumber(int reportedUnlocked, int listedUnlocked);

/// The row of the price template that prices grid `gridNumber` of the store.
int priceRowId(Store store, int gridNumber);

/// The ingots grid row `rowId` costs: the price template's "ingot" of its row, or, when the
/// template has no such row (or prices it 0), the server's own price of the next grid.
/// 0 means the price is not known.
int gridPrice(const Json::Value& priceTemplate, int rowId, int serverPrice);

/// A row's title: the item's name from the item template and its count, "灵符(3)". An item
/// the template does not name shows its id.
std::string cellTitle(const Json::Value& itemTemplate, std::int64_t itemId, std::int64_t number);

/// A store's counter in the bottom bar: "背包12/40".
std::string countText(const std::string& storeName, int occupied, int unlocked);

/// What becomes of a move before it is sent.
enum class MoveCheck {
    Send,
    LevelTooLow,  // the warehouse is not open to the player yet
    DestinationFull,  // every unlocked grid of the other store is taken
};

/// `countsKnown` is false until the first grid report; the server decides then.
MoveCheck checkMove(Store from, int functionLock, bool countsKnown, int destinationOccupied, int destinationUnlocked);

/// The text key shown when the store has no rows at all.
const char* emptyStoreKey(Store store);

/// The first row whose item the reply names, or -1: `rowItems` are the rows' "player_item_id"s
/// in order, `named` those of the reply's changed grids (0 names nothing).
int rowNamedByReply(const std::vector<std::int64_t>& rowItems, const std::vector<std::int64_t>& named);

}  // namespace items
