#pragma once
// A peach of the list: "仙桃N" with its experience, and "摘" or the picked mark.

#include <string>

#include "widget/nodes/CCTableCell.h"

class PickXiantaoCell : public engine::Make<PickXiantaoCell, CCTableCellOneButtn> {
public:
    static constexpr engine::Size kCellSize{720, 104};
    /// The pick button's tag, as the scene receives it in cellActionL.
    static constexpr int kPick = CCTableCellOneButtn::kButtonTag;

    bool init();

    virtual engine::Label* getlingqu() const { return picked_; }
    virtual void setlingqu(engine::Label* label) { picked_ = label; }
    virtual engine::Label* getjingyan() const { return experience_; }
    virtual void setjingyan(engine::Label* label) { experience_ = label; }

    /// The peach's number (from 1) and its experience line.
    void upData(int number, const std::string& text);

private:
    engine::Label* picked_ = nullptr;  // child
    engine::Label* experience_ = nullptr;  // child
};
