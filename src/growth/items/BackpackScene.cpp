/*
 * Sets up the item list for the bag and adds the move to the warehouse. Sales and purchases stay
 * with ItemsScene; a move is checked here against the player's function lock and the warehouse
 * counts, then sent from its row like the other requests.
 */
#include "growth/items/ItemModes.h"

#include "growth/items/ItemCell.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

namespace {
/// The function that opens the warehouse.
constexpr int kWarehouseFunction = 19;
}  // namespace

bool BackpackScene::init() {
    if (!ItemsScene::init()) return false;
    // The base init resets the mode to kNoMode, so this has to follow it.
    setMode(kBagMode);
    setTopButtons(language_->getString("home_cang_ku"));
    return true;
}

std::string BackpackScene::getTitel() { return language_->getString("home_bei_bao"); }

void BackpackScene::rightAction(engine::Object*) {
    if (!canUseFunctionByFunctionIdAndShowMessge(kWarehouseFunction)) return;
    if (BasicScene* warehouse = WarehouseScene::create()) pushSenc(warehouse, true);
}

void BackpackScene::setTitel(ItemCell* cell) {
    cell->setButtnTitel(language_->getString("button_chu_shou"), language_->getString("button_fang_cang_ku"));
}

void BackpackScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<engine::Dictionary*>(data);
    // Everything but a move with a record, such as a sale or the buy row, goes to the base class.
    if (tag != ItemCell::kMove || !record) {
        ItemsScene::cellActionL(tag, data);
        return;
    }
    engine::Dictionary* player = userModel_->getGameUserInfo();
    engine::Dictionary* counts = userModel_->getItemGirdsNum();
    // Without player data the lock counts as 0, which is refused as LevelTooLow. Without counts
    // the zeros are ignored and the move is sent.
    switch (items::checkMove(items::Store::Bag, player ? player->i32("player_function_lock") : 0, counts != nullptr,
                             counts ? counts->i32("nowWGrids") : 0, counts ? counts->i32("totalWGrids") : 0)) {
        case items::MoveCheck::LevelTooLow: showMessage(language_->getString("message_content_leve_not_enough")); break;
        case items::MoveCheck::DestinationFull: showMessage(language_->getString("bei_bao_WAREHOUSE_FULL")); break;
        case items::MoveCheck::Send:
            setDeleteItem(record);
            sendFromRow(tag, record, [record] {
                Module_Mobile::getInstance()->sendMove_pack_grid_item_to_warehouse(
                    engine::CocoData<short>::create(record->i16("grid_id")), engine::CocoData<short>::create(0));
            });
            break;
    }
}
