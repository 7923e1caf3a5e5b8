#pragma once
// An earlier seat screen of a training room, which no screen opens: a list of the room's
// seats with a flag on the first seat of a star room, and a panel with the experience, the
// seizures left and the practice time. Its replies would come through processData.

#include "scene/table/TableViewScene.h"
#include "widget/nodes/CCTableCell.h"

class St_Training_Room_Info_Layer : public engine::Make<St_Training_Room_Info_Layer, CCTableCellOneButtn> {
public:
    /// The button's states.
    enum State : int { kLeave = 23, kSit = 24, kSeize = 39 };

    bool init();
    void butnAction(engine::Node* sender) override;

    virtual int getseat_seq() const { return seat_; }
    virtual void setseat_seq(int v) { seat_ = v; }
    virtual int getseat_state() const { return state_; }
    virtual void setseat_state(int v) { state_ = v; }
    virtual engine::Dictionary* getrole_info() const { return role_; }
    virtual void setrole_info(engine::Dictionary* v) { role_ = v; }
    virtual int getplayer_room_quality() const { return roomQuality_; }
    virtual void setplayer_room_quality(int v) { roomQuality_ = v; }
    virtual int getplayer_id() const { return playerId_; }
    virtual void setplayer_id(int v) { playerId_ = v; }

    /// Shows seat `seat` of a room of `roomQuality` (the flag on a star room's first seat).
    void show(int seat, int roomQuality, const std::string& name, const std::string& head, int state);

private:
    engine::Sprite* flag_ = nullptr;  // a child
    engine::Sprite* head_ = nullptr;  // a child
    engine::Label* name_ = nullptr;  // a child
    engine::Ref<engine::Dictionary> role_;
    int seat_ = 0, state_ = 0, roomQuality_ = 0, playerId_ = 0;
};

class St_Training_Room_Info : public engine::Make<St_Training_Room_Info, TableViewScene> {
public:
    /// The room of wire quality `quality` (100: the common room).
    bool init(int quality = 100);
    void initView() override;
    void loadSceneData() override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;

    virtual int getroom_quality() const { return roomQuality_; }
    virtual void setroom_quality(int v) { roomQuality_ = v; }
    virtual int getplayer_room_quality() const { return playerRoomQuality_; }
    virtual void setplayer_room_quality(int v) { playerRoomQuality_ = v; }

    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return {720, 130}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    /// A row's button, with its state and seat.
    void cellActionL(int state, engine::Object* seat) override;

private:
    engine::Dictionary* seatOf(int row) const;
    void collect(engine::Object*);
    void buySeizures(engine::Object*);

    int roomQuality_ = 100, playerRoomQuality_ = 0;
    engine::Label* experience_ = nullptr;  // a child
    engine::Label* seizures_ = nullptr;  // a child
    engine::Label* time_ = nullptr;  // a child
};
