#pragma once
// Peach picking (摘仙桃): the tree's five peaches of the day, each picked in a fight on the
// server for experience, and the panel that summons a Monkey King for 50 ingots.

#include "activity/daily/peach_picking/PickXiantaoBottom.h"
#include "scene/table/TableViewScene.h"

class PickXiantaoScene : public engine::Make<PickXiantaoScene, TableViewScene>, public PickXiantaoBottomDelegate {
public:
    static constexpr engine::Size kCellSize{720, 104};

    bool init();

    void addAllNotification() override;
    void loadSceneData() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    void cellActionL(int tag, engine::Object* data) override;

    virtual engine::Dictionary* getNowXiantao() const { return selected_; }
    virtual void setNowXiantao(engine::Dictionary* row) { selected_ = row; }
    void pickXiantaoBottom() override;

    void upList();
    void upZhaoHuanButn();

    // The observers.
    void player_get_peach_info(engine::Dictionary* reply);
    void peach_info(engine::Dictionary* reply);
    void getpeach_infoSuccess(engine::Dictionary* reply);
    void buy_monkeysSuccess(engine::Dictionary* reply);

    PickXiantaoBottom* bottomPanel() const { return bottom_; }
    int peachesLeft() const { return peachesLeft_; }

private:
    void askPeaches();
    std::vector<bool> pickedRows() const;

    engine::Ref<engine::Dictionary> selected_;
    int peachesLeft_ = 0;
    int monkeys_ = 0;
    int deployed_ = 0;
    PickXiantaoBottom* bottom_ = nullptr;  // child
};
