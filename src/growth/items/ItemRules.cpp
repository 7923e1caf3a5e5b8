/*
 * Decides prices, row texts and move checks for both stores from plain values. A purchase runs
 * through nextGridNumber, priceRowId and gridPrice in that order.
 */
#include "growth/items/ItemRules.h"

#include <algorithm>

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "widget/util/TextFormat.h"

namespace items {

bool showsBuyRow(Store store, int unlockedGrids) {
    return unlockedGrids < (store == Store::Bag ? kBagGrids : kWarehouseGrids);
}

int nextGridNumber(int reportedUnlocked, int listedUnlocked) {
    // With no report and 30 grids in the last list, the next grid is 31.
    return (reportedUnlocked > 0 ? reportedUnlocked : listedUnlocked) + 1;
}

int priceRowId(Store store, int gridNumber) {
    // Bag grid 31 is priced by row 31, warehouse grid 21 by row 121.
    return store == Store::Bag ? gridNumber : kWarehousePriceRows + gridNumber;
}

int gridPrice(const Json::Value& priceTemplate, int rowId, int serverPrice) {
    const Json::Value* row = templateRow(priceTemplate, rowId);
    const int listed = row ? json::i32(*row, "ingot") : 0;
    return listed > 0 ? listed : std::max(serverPrice, 0);
}

std::string cellTitle(const Json::Value& itemTemplate, std::int64_t itemId, std::int64_t number) {
    const std::string name = templateName(itemTemplate, itemId);
    return GameStringFormat("%s(%lld)", name.c_str(), static_cast<long long>(number));
}

std::string countText(const std::string& storeName, int occupied, int unlocked) {
    return GameStringFormat("%s%d/%d", storeName.c_str(), occupied, unlocked);
}

MoveCheck checkMove(Store from, int functionLock, bool countsKnown, int destinationOccupied, int destinationUnlocked) {
    // A lock of exactly 166 is still refused; 167 passes. Moves out of the warehouse skip this
    // test.
    if (from == Store::Bag && functionLock <= kWarehouseFunctionLock) return MoveCheck::LevelTooLow;
    if (countsKnown && destinationOccupied >= destinationUnlocked) return MoveCheck::DestinationFull;
    return MoveCheck::Send;
}

const char* emptyStoreKey(Store store) { return store == Store::Bag ? "bei_bao_no_item_tips" : "cang_ku_no_item_tips"; }

int rowNamedByReply(const std::vector<std::int64_t>& rowItems, const std::vector<std::int64_t>& named) {
    for (std::size_t i = 0; i < rowItems.size(); ++i) {
        // Zero marks a row without an item, so it must not match a zero in the reply. Rows {7, 9,
        // 0} against {0, 9} give index 1.
        if (rowItems[i] == 0) continue;
        if (std::find(named.begin(), named.end(), rowItems[i]) != named.end()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace items
