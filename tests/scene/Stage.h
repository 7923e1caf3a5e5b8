#pragma once
// A stage without a window: the frame loop's steps on the fixed clock, nothing drawn. Scene
// tests run their frames here.

#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"

struct Stage {
    Stage() { engine::Clock::shared().useFixed(); }
    ~Stage() {
        engine::Director::shared().reset();
        engine::ReleasePool::shared().drain();
    }
    /// One frame of `dt` seconds, in the frame loop's order.
    void frame(double dt = 1.0 / 60) {
        auto& clock = engine::Clock::shared();
        clock.advance(std::chrono::duration_cast<engine::Clock::Duration>(std::chrono::duration<double>(dt)));
        engine::MainQueue::shared().drain();
        engine::Scheduler::shared().runFrame(clock.now());
        engine::Director::shared().applyPendingScene();
        engine::ReleasePool::shared().drain();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
};
