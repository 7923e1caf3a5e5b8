/*
 * Runs the item screen over the warehouse's grids, with moves going to the bag. Initialisation
 * sets up the base screen before choosing the mode and the title bar; a tapped move is checked
 * against the bag's grid counts and then sent through the base class's one-request guard.
 */
#include "growth/items/ItemModes.h"

#include "growth/items/ItemCell.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

bool WarehouseScene::init() {
    if (!ItemsScene::init()) return false;
    setMode(kWarehouseMode);
    setTopButtons(language_->getString("home_bei_bao"));
    return true;
}

std::string WarehouseScene::getTitel() { return language_->getString("home_cang_ku"); }

void WarehouseScene::rightAction(engine::Object*) {
    if (BasicScene* bag = BackpackScene::create()) pushSenc(bag, true);
}

void WarehouseScene::setTitel(ItemCell* cell) {
    cell->setButtnTitel(language_->getString("button_chu_shou"), language_->getString("button_fang_bei_bao"));
}

void WarehouseScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<engine::Dictionary*>(data);
    if (tag != ItemCell::kMove || !record) {
        // The other buttons, and a row that carries no record, are left to the base class.
        ItemsScene::cellActionL(tag, data);
        return;
    }
    engine::Dictionary* counts = userModel_->getItemGirdsNum();
    // The player model may hold no counts yet; the check is then told so and gets zeros.
    if (items::checkMove(items::Store::Warehouse, 0, counts != nullptr, counts ? counts->i32("nowPGrids") : 0,
                         counts ? counts->i32("totalPGrids") : 0) == items::MoveCheck::DestinationFull) {
        showMessage(language_->getString("bei_bao_PACK_FULL"));
        return;
    }
    // The scene's reference is set before the lambda captures the record as a bare pointer.
    setDeleteItem(record);
    sendFromRow(tag, record, [record] {
        Module_Mobile::getInstance()->sendMove_warehouse_grid_item_to_pack(
            engine::CocoData<short>::create(record->i16("grid_id")), engine::CocoData<short>::create(0));
    });
}
