#pragma once
// One row of the mailbox: the mail icon, the first words of the notice and its date.

#include "engine/graphics/Label.h"
#include "widget/nodes/CCTableCell.h"

class EamilCell : public engine::Make<EamilCell, CCTableCellText> {
public:
    bool init();
    virtual engine::Label* gettimeText() const { return timeText_; }
    virtual void settimeText(engine::Label* label) { timeText_ = label; }

private:
    engine::Label* timeText_ = nullptr;  // a child
};
