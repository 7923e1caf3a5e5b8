/*
 * Runs the item list shared by the bag and the warehouse; store() decides which list, prices and
 * counts apply. The list is requested once the item template is stored, and itemList turns the
 * reply into table rows. A button tap reaches cellActionL, leaves through sendFromRow under a
 * request key, and its answer returns as a notification that removes a row or fetches the list
 * again. Purchases are confirmed first at a known price. While the screen is covered, offScreen_
 * keeps list, sale and move replies away from its rows.
 */
#include "growth/items/ItemsScene.h"

#include "engine/core/Notifications.h"
#include "growth/items/ItemCell.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/Lists.h"

using engine::Dictionary;

namespace {

constexpr const char* kPriceTemplate = "item_pack_grid";
constexpr const char* kItemTemplate = "item";
/// The last element of the rows while a grid can be bought.
constexpr const char* kBuyRowMarker = "end";
constexpr engine::Color3 kItemTitle(255, 255, 255);
constexpr engine::Color3 kClosedTitle(160, 159, 159);

const char* listNotice(items::Store store) {
    return store == items::Store::Bag ? notice::kBagList : notice::kWarehouseList;
}

// Item rows are dictionaries and the buy marker is a boxed string, so the type tells them apart. A
// null row is not a buy row.
bool isBuyRow(engine::Object* row) { return row && !dynamic_cast<Dictionary*>(row); }

}  // namespace

bool ItemsScene::init() {
    if (!TableViewScene::init()) return false;
    mode_ = kNoMode;
    return true;
}

void ItemsScene::setTopButtons(const std::string& otherStore) {
    engine::Node* bar = topBar();
    if (!bar) return;
    // The button tagged UI_NODE_BACK takes the home title and the one tagged UI_NODE_HOME the
    // other store's name, so go by the titles set here and not by the tags.
    if (auto* home = bar->childByTag<engine::ControlButton>(UI_NODE_BACK))
        home->setTitleForState(language_->getString("button_shou_ye"), engine::ControlState::Normal);
    if (auto* other = bar->childByTag<engine::ControlButton>(UI_NODE_HOME))
        other->setTitleForState(otherStore, engine::ControlState::Normal);
}

// Bag and warehouse screens can be stacked on each other through the right button; this leaves the
// whole stack at once.
void ItemsScene::leftAction(engine::Object*) { popSenceToRoot(true); }

// --- entering and leaving ---------------------------------------------------------------

void ItemsScene::addAllNotification() {
    TableViewScene::addAllNotification();
    // Only the list this screen asked for: a late list of the other store is not ours.
    engine::observe(this, listNotice(store()), &ItemsScene::itemList);
    engine::observe(this, notice::kDeleteItem, &ItemsScene::deletItem);
    engine::observe(this, "upItemNum", &ItemsScene::upItemNum);
    engine::observe(this, notice::kAddGridSuccess, &ItemsScene::add_grid_sucess);
    engine::observe(this, "player_sell_item", &ItemsScene::playerSellItem);
}

// The list notice is looked up again through store(), so the mode must not change between adding
// and removing the observers, or the old one would stay registered.
void ItemsScene::removeObservers() {
    auto& centre = engine::NotificationCenter::shared();
    for (const char* name : {listNotice(store()), notice::kDeleteItem, "upItemNum", notice::kAddGridSuccess,
                             "player_sell_item", "upUserIngot"})
        centre.remove(this, name);
}

void ItemsScene::onEnter() {
    // Cleared before the base class enters, so that a list arriving from then on is accepted by
    // itemList.
    offScreen_ = false;
    TableViewScene::onEnter();
    // A screen uncovered after a sale or a move above it would show rows that are gone.
    if (entered_ && getIsLoadSceneData()) getTableData();
    // Set after the test above, so the first entry does not reload here; its list comes from
    // loadSceneData.
    entered_ = true;
}

void ItemsScene::onExit() {
    TableViewScene::onExit();
    offScreen_ = true;
    removeObservers();
}

// --- loading ------------------------------------------------------------------------------

void ItemsScene::loadSceneData() {
    // The prices are read when a purchase shows; the rows need the names first.
    whenTemplatesStored({kPriceTemplate}, nullptr);
    whenTemplatesStored({kItemTemplate}, [this] { getTableData(); });
}

void ItemsScene::getTableData() {
    Module_Mobile* mobile = Module_Mobile::getInstance();
    if (store() == items::Store::Bag) mobile->sendGet_player_pack_item_list();
    else mobile->sendGet_player_warehouse_grids(engine::boxInt(0));
}

const Json::Value& ItemsScene::getTemolate_item() {
    static const Json::Value none;
    // Until the template is stored the shared null value stands in, which keeps the returned
    // reference valid.
    TemplateData* names = storedTemplate(kItemTemplate);
    return names ? names->getJson() : none;
}

int ItemsScene::getItem(int gridNumber) {
    static const Json::Value none;
    TemplateData* prices = storedTemplate(kPriceTemplate);
    // serverPrice_ is the fallback for a grid the template does not price. A result of 0 means no
    // price is known, and cellActionL then asks for the list again.
    return items::gridPrice(prices ? prices->getJson() : none, items::priceRowId(store(), gridNumber), serverPrice_);
}

bool ItemsScene::isShowBuyButn() const { return items::showsBuyRow(store(), listUnlocked_); }

// --- the rows -----------------------------------------------------------------------------

Dictionary* ItemsScene::recordOf(engine::Object* row) {
    // The item sits nested inside the row's grid entry. The buy marker and a null row both give
    // null, which callers treat as a row without an item.
    auto* element = dynamic_cast<Dictionary*>(row);
    return element ? element->dict("item.pack_item_info") : nullptr;
}

std::size_t ItemsScene::numberOfCellsInTableView(engine::TableView*) { return getData() ? getData()->size() : 0; }

engine::TableViewCell* ItemsScene::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    // Delegate and button titles are set once, when a cell is created. Everything that depends on
    // the row must be set on each call, because a dequeued cell still shows its former row.
    auto* cell = dynamic_cast<ItemCell*>(table->dequeueCell());
    if (!cell) {
        cell = ItemCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
        setTitel(cell);
    }
    engine::Object* row = getData() ? getData()->at(index) : nullptr;
    if (isBuyRow(row)) {
        cell->getCellTitel()->setString(language_->getString("wei_kai_qi"));
        cell->getCellTitel()->setColor(kClosedTitle);
        cell->showByButn(true);
        // Clears the record of the row this cell showed before, so that the buy row does not carry
        // an item.
        cell->setData(nullptr);
        cell->buyButton()->setEnabled(!requestIsOut(requestKeyOf(ItemCell::kBuy, nullptr)));
        return cell;
    }
    Dictionary* record = recordOf(row);
    cell->getCellTitel()->setColor(kItemTitle);
    cell->showByButn(false);
    cell->setData(record);
    // A reused cell shows its own row's buttons off while their requests are out.
    cell->getbtn_118()->setEnabled(!requestIsOut(requestKeyOf(ItemCell::kSell, record)));
    cell->moveButton()->setEnabled(!requestIsOut(requestKeyOf(ItemCell::kMove, record)));
    cell->getCellTitel()->setString(
        record ? items::cellTitle(getTemolate_item(), record->number("item_id"), record->number("number")) : "");
    return cell;
}

// Rows are matched by "player_item_id" and not by pointer, since a new list replaces the
// dictionaries while a request may still hold an old one. Returns -1 when the item is no longer
// listed.
int ItemsScene::getDataIndexPath(Dictionary* record) const {
    engine::Array* rows = getData();
    if (!record || !rows) return -1;
    const auto id = record->number("player_item_id");
    for (std::size_t i = 0; i < rows->size(); ++i) {
        Dictionary* r = recordOf(rows->at(i));
        if (r && r->number("player_item_id") == id) return static_cast<int>(i);
    }
    return -1;
}

void ItemsScene::deleteCell(int index) {
    engine::Array* rows = getData();
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (!rows || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return;
    rows->removeAt(static_cast<std::size_t>(index));
    tableReload();
    showEmptyText();
}

void ItemsScene::showEmptyText() { isShowNoInfo(language_->getString(items::emptyStoreKey(store()))); }

// --- the buttons --------------------------------------------------------------------------

void ItemsScene::cellActionL(int tag, engine::Object* data) {
    auto* record = dynamic_cast<Dictionary*>(data);
    if (tag == ItemCell::kSell && record) {
        // Remembers the item being sold; removeNamedRow clears it once a row has been removed.
        setDeleteItem(record);
        sendFromRow(tag, record, [record] {
            Module_Mobile::getInstance()->sendPlayer_sell_item(engine::CocoData<short>::create(record->i16("grid_id")));
        });
    } else if (tag == ItemCell::kBuy) {
        // The grid report is preferred because it also counts grids bought since the last list.
        // With 20 warehouse grids reported, the next is 21 and its price row 121.
        const int grid = items::nextGridNumber(countsKnown_ ? unlocked_ : 0, listUnlocked_);
        const int price = getItem(grid);
        if (price <= 0) {
            // Neither the price template nor the last list names a price: the list carries the
            // server's, so ask for it rather than confirm a purchase for nothing.
            getTableData();
            return;
        }
        const bool bag = store() == items::Store::Bag;
        // Nothing is sent yet. The callback does that, and the grid number travels to it as a
        // boxed integer, so the grid requested is the one whose price was shown.
        showSpendMesg(
            price,
            [this, bag](engine::Object* gridId) {
                auto* id = engine::CocoData<int>::create(static_cast<int>(engine::integerOf(gridId).value_or(0)));
                sendFromRow(ItemCell::kBuy, nullptr, [bag, id] {
                    if (bag) Module_Mobile::getInstance()->sendAdd_pack_grid(id);
                    else Module_Mobile::getInstance()->sendAdd_warehouse_grid(id);
                });
            },
            engine::boxInt(grid));
    }
}

// The key names the item, not the cell, so a button can be shown disabled again after its row
// scrolls into another cell. Purchases share one key, which also serves as the fallback for a
// missing record.
std::string ItemsScene::requestKeyOf(int tag, const Dictionary* record) {
    if (tag == ItemCell::kBuy || !record) return "add_grid";
    return rowKey(tag == ItemCell::kSell ? "sell" : "move", record->number("player_item_id"));
}

void ItemsScene::sendFromRow(int tag, Dictionary* record, const std::function<void()>& send) {
    engine::ControlButton* button = nullptr;
    engine::Array* rows = getData();
    // Without a record the request belongs to the buy row, which stands last: with 7 rows that is
    // index 6. An empty or missing list gives -1.
    const int index =
        record ? getDataIndexPath(record) : (rows && rows->size() > 0 ? static_cast<int>(rows->size()) - 1 : -1);
    engine::TableView* table = getTable();
    // The table may have no cell for that index, for example when the row is scrolled out of view.
    // The button then stays null and the request is still handed on under its key.
    if (auto* cell = table && index >= 0 ? dynamic_cast<ItemCell*>(table->cellAtIndex(static_cast<std::size_t>(index)))
                                         : nullptr) {
        switch (tag) {
            case ItemCell::kSell: button = cell->getbtn_118(); break;
            case ItemCell::kMove: button = cell->moveButton(); break;
            case ItemCell::kBuy: button = cell->buyButton(); break;
            default: break;
        }
    }
    oneRequest(button, send, requestKeyOf(tag, record));
}

// --- the answers --------------------------------------------------------------------------

void ItemsScene::itemList(Dictionary* reply) {
    if (offScreen_ || !reply) return;
    // Must be stored before isShowBuyButn below, which reads it to decide whether the list ends
    // with the buy row.
    listUnlocked_ = reply->u16("unlock_grid_number");
    serverPrice_ = static_cast<int>(reply->u32("new_grid_ingot"));
    engine::Array* rows = dictList2ArrayList(reply->dict("infos"));
    if (isShowBuyButn()) rows->add(engine::box(kBuyRowMarker));
    // The rows go in before the reload, because the table's row count and cells are read from
    // getData.
    setData(rows);
    showEmptyText();
    tableReload();
}

// Removes at most one row, the first whose item the reply names, and returns whether it did. On
// false a fresh list has been requested and the remembered item is kept.
bool ItemsScene::removeNamedRow(Dictionary* reply, const char* listField) {
    std::vector<std::int64_t> named;
    if (reply) {
        for (Dictionary* grid : reply->list(listField)) {
            Dictionary* record = grid->dict("item.pack_item_info");
            // An entry may hold the item nested or carry the id itself; both forms are accepted.
            named.push_back((record ? record : grid)->number("player_item_id"));
        }
    }
    std::vector<std::int64_t> rowItems;
    if (engine::Array* rows = getData()) {
        for (engine::Object* row : *rows) {
            Dictionary* record = recordOf(row);
            // The buy row adds a 0 instead of being skipped, so positions in rowItems stay equal
            // to row indexes.
            rowItems.push_back(record ? record->number("player_item_id") : 0);
        }
    }
    const int index = items::rowNamedByReply(rowItems, named);
    if (index < 0) {
        // A reply that names no row on screen (cut short, repeated, or for another row): the
        // server's list says what is left.
        getTableData();
        return false;
    }
    deleteCell(index);
    setDeleteItem(nullptr);
    return true;
}

void ItemsScene::playerSellItem(Dictionary* reply) {
    if (offScreen_) return;
    // The count drops only when a row really went, so a repeated reply does not lower it twice.
    if (!removeNamedRow(reply, "updated_grid_list")) return;
    // Sales are counted here because their reply only shows a message and posts. The first
    // argument is the bag's change, the second the warehouse's.
    if (store() == items::Store::Bag) userModel_->changItmes(-1, 0);
    else userModel_->changItmes(0, -1);
}

// Leaves the counts alone: the reply table already moves one item between the stores before it
// posts this notice.
void ItemsScene::deletItem(Dictionary* reply) {
    if (offScreen_) return;
    removeNamedRow(reply, "changed_grid_list");
}

// Unlike the row handlers this one does not test offScreen_, as it touches only the counters and
// the bottom bar.
void ItemsScene::upItemNum(Dictionary* counts) {
    if (!counts) return;
    countsKnown_ = true;
    const std::string bagName = language_->getString("home_bei_bao");
    const std::string warehouseName = language_->getString("home_cang_ku");
    const std::string bagCount = items::countText(bagName, counts->i32("nowPGrids"), counts->i32("totalPGrids"));
    const std::string warehouseCount =
        items::countText(warehouseName, counts->i32("nowWGrids"), counts->i32("totalWGrids"));
    const bool bag = store() == items::Store::Bag;
    // Kept for the next purchase, which numbers its grid from this value.
    unlocked_ = counts->i32(bag ? "totalPGrids" : "totalWGrids");
    if (BottomBarLayer* bar = bottomBar()) {
        // The left counter shows this screen's own store and the right one the other, so the two
        // swap places between bag and warehouse.
        bar->upLeftValue(bag ? bagCount : warehouseCount);
        bar->upRightValue(bag ? warehouseCount : bagCount);
        bar->upIgnotValue(amountText(userModel_->getIngot()));
    }
}

// With the old price gone, the next purchase relies on the template; if that has no price either,
// tapping buy fetches the list and its new price.
void ItemsScene::add_grid_sucess(Dictionary*) {
    // The reply processor has counted the grid in the user model, whose report rewrites the
    // counter. The list's price was the price of the grid just bought.
    serverPrice_ = 0;
}
