#pragma once
// The bag (背包) and the warehouse (仓库): the player's item grids on the game server, one
// row for each occupied grid with a sell and a move button, and while the store can still
// be widened a last row that buys the next grid with ingots. BackpackScene and
// WarehouseScene are this scene in its two modes.

#include <functional>
#include <string>

#include "growth/items/ItemRules.h"
#include "scene/table/TableViewScene.h"

class ItemCell;

class ItemsScene : public engine::Make<ItemsScene, TableViewScene> {
public:
    /// -1 until a mode's initialisation sets 0 (bag) or 1 (warehouse).
    enum Mode : int { kNoMode = -1, kBagMode = 0, kWarehouseMode = 1 };

    bool init();

    /// Names the buttons of a newly made cell; the modes do.
    virtual void setTitel(ItemCell* cell) {}
    virtual engine::Dictionary* getDeleteItem() const { return deleteItem_; }
    virtual void setDeleteItem(engine::Dictionary* record) { deleteItem_ = record; }
    using NavigationScene::setTitel;

    void addAllNotification() override;
    void loadSceneData() override;
    /// The left title-bar button: back to the first scene.
    void leftAction(engine::Object* sender) override;
    /// Asks for the store's list.
    void getTableData() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    void onEnter() override;
    void onExit() override;

    // The observers.
    void itemList(engine::Dictionary* reply);
    void deletItem(engine::Dictionary* reply);
    void upItemNum(engine::Dictionary* counts);
    void add_grid_sucess(engine::Dictionary* reply);
    void playerSellItem(engine::Dictionary* reply);

    /// The item template (names by id); null (an empty document) until it is stored.
    const Json::Value& getTemolate_item();
    /// The ingots the grid numbered `gridNumber` costs; 0 when not known.
    int getItem(int gridNumber);
    bool isShowBuyButn() const;
    /// The row of a record, or -1.
    int getDataIndexPath(engine::Dictionary* record) const;
    /// Removes the row at `index` and shows or hides the empty-store text.
    void deleteCell(int index);

    int mode() const { return mode_; }
    items::Store store() const { return mode_ == kWarehouseMode ? items::Store::Warehouse : items::Store::Bag; }

protected:
    void setMode(Mode mode) { mode_ = mode; }
    /// The other store's name and the buttons of the title bar.
    void setTopButtons(const std::string& otherStore);
    /// The record an item row carries.
    static engine::Dictionary* recordOf(engine::Object* row);
    /// Removes the row of the item that a success reply names in its list `listField`; true
    /// when one was removed. When it names none on screen, the list is asked for again.
    bool removeNamedRow(engine::Dictionary* reply, const char* listField);
    /// Sends a row button's request once: the button (of `tag`, in the row of `record`, or
    /// the buy row's without one) stays off until it is answered.
    void sendFromRow(int tag, engine::Dictionary* record, const std::function<void()>& send);
    /// The key a row button's request is out under.
    static std::string requestKeyOf(int tag, const engine::Dictionary* record);

private:
    void showEmptyText();
    void removeObservers();

    int mode_ = kNoMode;
    int unlocked_ = 0;  // this store's unlocked grids in the last grid report
    bool countsKnown_ = false;
    int listUnlocked_ = 0;  // "unlock_grid_number" of the last list
    int serverPrice_ = 0;  // the server's price of the next grid, from the list or a purchase
    bool offScreen_ = false;
    bool entered_ = false;  // entered at least once: later entries ask for the list again
    engine::Ref<engine::Dictionary> deleteItem_;
};
