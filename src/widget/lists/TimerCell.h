#pragma once
// A list row with a one-second countdown. Cells of feature lists derive from it, show the
// text that `setTimer` gives and react to the end in `endTimer`.

#include <string>

#include "widget/nodes/CCTableCell.h"

class TimerCell : public engine::Make<TimerCell, CCTableCellText> {
public:
    bool init() { return CCTableCellText::init(); }
    ~TimerCell() override;

    /// Shows the full time at once, then counts down once a second. A total of 0 or less
    /// ends at once, showing 00:00:00.
    virtual void startTimer(int total);
    /// Stops the tick.
    virtual void stopTimer();
    /// Runs once when the countdown reaches 0; the base does nothing.
    virtual void endTimer() {}
    /// The text for `seconds` left: "HH:MM:SS" (hours may have more digits).
    virtual std::string setTimer(int seconds);

    int total() const { return total_; }
    int elapsed() const { return elapsed_; }
    bool isCounting() const;

private:
    void tick();
    int total_ = 0;
    int elapsed_ = 0;
};
