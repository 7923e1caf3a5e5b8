#pragma once
// A row of the mission lists: a town (a dark band with its name and an arrow that says
// whether it is open) or one of its missions (the name and a sweep button, "扫荡").

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/CCTableCell.h"

class MissionCell : public engine::Make<MissionCell, CCTableCellOneButtn> {
public:
    /// The rows' kinds, as a record's "data_type" says.
    enum CellType : int { kMissionRow = 0, kTownRow = 1, kEndRow = 2 };
    /// The children's tags.
    enum Tag : int { kSweepButton = 1, kTownBand = 2, kTownName = 3, kArrowHolder = 4 };

    bool init();

    virtual int getGroupId() const { return groupId_; }
    virtual void setGroupId(int id) { groupId_ = id; }
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int id) { itemId_ = id; }

    void setCellType(int type);
    int getCellType() const { return type_; }
    void setTitel(const std::string& title);
    void setIsOpen(bool open);
    bool getIsOpen() const { return open_; }

    engine::ControlButton* sweepButton() const { return getbtn_118(); }

protected:
    engine::Label* townName() const { return townName_; }

private:
    void showArrow();

    int groupId_ = 0;
    int itemId_ = 0;
    int type_ = kMissionRow;
    bool open_ = false;
    engine::NineSliceSprite* band_ = nullptr;  // a child
    engine::Label* townName_ = nullptr;  // a child
    engine::Node* arrowHolder_ = nullptr;  // a child
};
