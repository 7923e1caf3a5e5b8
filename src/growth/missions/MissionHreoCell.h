#pragma once
// A row of the hero mission list: a town (with "已扫荡" once every mission of it is swept), an
// elite mission (its name only), or the town's last row with the sweep button, or, for a
// swept town, the reset button ("重置副本") that buys another round with ingots.

#include "growth/missions/MissionCell.h"

class MissionHreoCell : public engine::Make<MissionHreoCell, MissionCell> {
public:
    enum HeroTag : int { kHeroSweep = 200, kReset = 201 };

    bool init();

    virtual engine::Label* getDoneText() const { return doneText_; }
    virtual void setDoneText(engine::Label* label) { doneText_ = label; }
    virtual engine::ControlButton* getChongzhi() const { return reset_; }
    virtual void setChongzhi(engine::ControlButton* button) { reset_ = button; }

    /// true: the row shows the sweep button.
    void isEndItem(bool end);
    /// Shows or hides "已扫荡" on a town row.
    void hasdone(bool done);
    /// true: the row shows the reset button.
    void isShowChongzhi(bool show);
    /// The reset button's look: paid and live, or spent and off.
    void setResetLive(bool live);

private:
    engine::Label* doneText_ = nullptr;  // a child
    engine::ControlButton* reset_ = nullptr;  // a child
};
