#pragma once
// A list row with a one-second countdown. Cells of feature lists derive from it, show the
// text that `setTimer` gives and react to the end in `endTimer`. The countdown runs to a
// deadline on the application's clock (`Deadline`, kept with the row), so a reused cell
// shows its new row's time, a screen that comes back shows what is left, and nothing counts
// below 0. It ticks only while the cell is on the stage.

#include <string>

#include "widget/lists/Countdown.h"
#include "widget/nodes/CCTableCell.h"

class TimerCell : public engine::Make<TimerCell, CCTableCellText> {
public:
    bool init() { return CCTableCellText::init(); }
    ~TimerCell() override;

    /// Counts down `total` seconds from now: `countDownTo(Deadline::in(total))`.
    virtual void startTimer(int total);
    /// Shows what is left until `end` at once, then once a second; `endTimer` runs once when
    /// it is reached (at once when it has passed). Replaces any countdown running.
    void countDownTo(Deadline end);
    /// Stops the tick and forgets the deadline.
    virtual void stopTimer();
    /// Runs once when the countdown reaches 0; the base does nothing.
    virtual void endTimer() {}
    /// The text for `seconds` left: "HH:MM:SS" (hours may have more digits).
    virtual std::string setTimer(int seconds);

    const Deadline& deadline() const { return end_; }
    int total() const { return total_; }
    int elapsed() const;
    bool isCounting() const;

    void onEnter() override;
    void onExit() override;

private:
    void tick();
    void scheduleTick();
    Deadline end_;
    int total_ = 0;
    bool ended_ = true;  // endTimer ran for this deadline (or there is none)
};
