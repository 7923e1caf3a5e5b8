/*
 * Runs a countdown as a chain of one-shot ticks: each tick reads the seconds left from the
 * deadline, passes them to `setTimer` and books the next tick. Leaving the stage cancels the
 * booking but keeps the deadline, so `onEnter` can resume from it.
 */
#include "widget/lists/TimerCell.h"

#include "engine/core/Scheduler.h"
#include "widget/util/Amounts.h"

namespace {
const char* const kTick = "countdown";
}

TimerCell::~TimerCell() { engine::Scheduler::shared().unschedule(this, kTick); }

void TimerCell::startTimer(int total) { countDownTo(Deadline::in(total)); }

void TimerCell::countDownTo(Deadline end) {
    engine::Scheduler::shared().unschedule(this, kTick);
    end_ = end;
    total_ = static_cast<int>(end.secondsLeft());
    ended_ = false;
    tick();
}

void TimerCell::tick() {
    engine::Ref<TimerCell> keep(this);  // `endTimer` may drop the row
    const int left = static_cast<int>(end_.secondsLeft());
    // The returned text is dropped here, so a row displays it by overriding `setTimer`.
    setTimer(left);
    if (left > 0) {
        scheduleTick();
        return;
    }
    engine::Scheduler::shared().unschedule(this, kTick);
    if (!ended_) {
        // Set before the call because `endTimer` may start a new countdown, which clears the flag;
        // setting it afterwards would mark that new deadline as ended.
        ended_ = true;
        endTimer();
    }
}

void TimerCell::scheduleTick() {
    if (!isRunning()) return;  // off the stage: onEnter picks it up again
    auto& scheduler = engine::Scheduler::shared();
    scheduler.unschedule(this, kTick);
    // On the deadline's own seconds, so that the shown time turns exactly as it passes.
    const float delay = static_cast<float>(end_.millisecondsToNextSecond()) / 1000.0f;
    scheduler.scheduleOnce(this, kTick, delay, [this] { tick(); });
}

void TimerCell::stopTimer() {
    engine::Scheduler::shared().unschedule(this, kTick);
    end_ = Deadline();
    ended_ = true;
}

int TimerCell::elapsed() const { return total_ - static_cast<int>(end_.secondsLeft()); }

bool TimerCell::isCounting() const { return engine::Scheduler::shared().isScheduled(this, kTick); }

std::string TimerCell::setTimer(int seconds) { return clockText(seconds); }

void TimerCell::onEnter() {
    CCTableCellText::onEnter();
    // A deadline that passed off the stage is still open here, so this tick runs its `endTimer`.
    if (end_.isSet() && !ended_) tick();
}

void TimerCell::onExit() {
    CCTableCellText::onExit();
    engine::Scheduler::shared().unschedule(this, kTick);
}
