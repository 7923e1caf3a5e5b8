/*
 * Runs upDate through the shared scheduler between startUp and stopUp, at the interval held in
 * rate_.
 */
#include "scene/bases/BasicUp.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

bool BasicUp::init() {
    rate_ = kDefaultRate;
    return engine::Node::init();
}

void BasicUp::startUp() {
    onEnter();
    running_ = true;
    engine::Scheduler::shared().schedule(this, "up", rate_, [this](float dt) { upDate(dt); });
}

void BasicUp::stopUp() {
    onExit();
    running_ = false;
    engine::Scheduler::shared().unscheduleAll(this);
}

// The scheduler was given the old interval in startUp, so a running node restarts, which also
// repeats onExit and onEnter.
void BasicUp::setUpRate(float rate) {
    rate_ = rate;
    if (running_) {
        stopUp();
        startUp();
    }
}

void BasicUp::upDate(float dt) { engine::logf("BasicUp tick %.3f", static_cast<double>(dt)); }
