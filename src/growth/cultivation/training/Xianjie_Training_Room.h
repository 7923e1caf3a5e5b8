#pragma once
// The cross-server training rooms (仙界练功房): one row per room, the common room first and
// then the one- to five-star rooms, each with its stars and, for the star rooms, the players
// sitting against its seats. A row's 进入 opens the room's seats.

#include "scene/table/TableViewScene.h"
#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/LayerActionDelegate.h"

/// A room's row.
class Xianjie_Training_Room_List_Layer : public engine::Make<Xianjie_Training_Room_List_Layer, CCTableCellOneButtn> {
public:
    static constexpr float kHeight = 130;

    bool init();
    /// Reports the row's room quality to the list.
    void butnAction(engine::Node* sender) override;

    void setName(const std::string& title);
    void setNumber(int players, int seats);
    void setStar(int quality);
    int quality() const { return quality_; }

private:
    engine::Label* name_ = nullptr;  // a child
    engine::Label* count_ = nullptr;  // a child
    engine::Node* stars_ = nullptr;  // a child
    int quality_ = 0;
};

class Xianjie_Training_Room : public engine::Make<Xianjie_Training_Room, TableViewScene>, public LayerActionDelegate {
public:
    bool init() { return TableViewScene::init(); }
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;
    void loadSceneData() override;
    void initView() override;
    void onEnter() override;

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    /// A row's 进入, with the room's wire quality.
    void cellActionL(int quality, engine::Object* data) override;

    virtual int getin_practice_flag() const { return inPracticeFlag_; }
    virtual void setin_practice_flag(int v) { inPracticeFlag_ = v; }
    virtual int getself_room_quality() const { return selfRoomQuality_; }
    virtual void setself_room_quality(int v) { selfRoomQuality_ = v; }
    void layerActionDelegate(int, int, engine::Object*) override {}

    /// The room that row `row` shows, or null.
    engine::Dictionary* getDataByQuality(int row) const;
    static int getTotalNumberByQuality(int quality);
    static std::string getNameByQuality(int quality);

private:
    int inPracticeFlag_ = 0;
    int selfRoomQuality_ = 0;
    bool entered_ = false;
};
