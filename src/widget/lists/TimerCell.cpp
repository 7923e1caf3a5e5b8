#include "widget/lists/TimerCell.h"

#include "engine/core/Scheduler.h"
#include "widget/util/Amounts.h"

namespace {
const char* const kTick = "countdown";
}

TimerCell::~TimerCell() { engine::Scheduler::shared().unschedule(this, kTick); }

void TimerCell::startTimer(int total) {
    engine::Scheduler::shared().unschedule(this, kTick);
    elapsed_ = 0;
    total_ = total;
    if (total <= 0) {
        total_ = 0;
        setTimer(0);
        stopTimer();
        endTimer();
        return;
    }
    engine::Scheduler::shared().schedule(this, kTick, 1.0f, [this](float) { tick(); });
    setTimer(total_);
}

void TimerCell::tick() {
    engine::Ref<TimerCell> keep(this);  // `endTimer` may drop the row
    ++elapsed_;
    setTimer(total_ - elapsed_);
    if (elapsed_ >= total_) {
        stopTimer();
        endTimer();
    }
}

void TimerCell::stopTimer() { engine::Scheduler::shared().unschedule(this, kTick); }

bool TimerCell::isCounting() const { return engine::Scheduler::shared().isScheduled(this, kTick); }

std::string TimerCell::setTimer(int seconds) { return clockText(seconds); }
