#pragma once
// A kind of incense: its name and price, its reward, and "上香".

#include "widget/nodes/CCTableCell.h"

class BurnIncenseCell : public engine::Make<BurnIncenseCell, CCTableCellOneButtn> {
public:
    static constexpr engine::Size kCellSize{720, 168};

    bool init();

    virtual engine::Label* getspendText() const { return spend_; }
    virtual void setspendText(engine::Label* label) { spend_ = label; }
    virtual engine::Label* getrewardText() const { return reward_; }
    virtual void setrewardText(engine::Label* label) { reward_ = label; }

    /// The button on the free (experience) or the paid (ingot) look.
    void setPaidLook(bool paid);

private:
    engine::Label* spend_ = nullptr;  // child
    engine::Label* reward_ = nullptr;  // child
};
