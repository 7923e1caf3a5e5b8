#pragma once
// The mysterious merchant (神秘商人): offers that change every hour, each bought once with
// coins or ingots; a strip under the list counts down to the next refresh. While the screen
// exists the server knows the player is at the store.

#include "growth/items/stores/StoreRules.h"
#include "scene/table/TableViewScene.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/lists/Countdown.h"

class MysteriousBusinessmanScene : public engine::Make<MysteriousBusinessmanScene, TableViewScene> {
public:
    static constexpr float kStripHeight = 126;

    ~MysteriousBusinessmanScene() override;
    bool init();
    std::string getTitel() override;

    virtual engine::Dictionary* getItem() const { return item_; }
    virtual void setItem(engine::Dictionary* offer) { item_ = offer; }

    void loadSceneData() override;
    void addAllNotification() override;
    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return {720, 126}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    /// Writes the countdown.
    void upText(int seconds);
    /// The one-second tick.
    void upSeconds();
    void lucky_shop_item_list(engine::Dictionary* reply);
    void buy_lucky_shop_item_sucess(engine::Dictionary* reply);

private:
    stores::OfferPrice priceOf(engine::Dictionary* offer);
    std::string nameOf(engine::Dictionary* offer);
    void startTick();
    void stopTick();

    OnTextBlackBase* strip_ = nullptr;  // a child
    engine::Ref<engine::Dictionary> item_;
    Deadline refresh_;
    bool listed_ = false;
};
