/*
 * Reads monotonic and wall time from the system clocks, or, once fixed, from stored values that
 * stand still between advances.
 */
#include "engine/core/Clock.h"

namespace engine {

Clock& Clock::shared() {
    static Clock clock;
    return clock;
}

Clock::Duration Clock::now() const {
    if (fixed_) return fixedNow_;
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

std::int64_t Clock::wallSeconds() const {
    // The cast drops fractions: an advance of 1.9 s adds 1 to the fixed start.
    if (fixed_) return fixedWallStart_ + std::chrono::duration_cast<std::chrono::seconds>(fixedNow_).count();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Clock::useFixed(std::int64_t wallStartSeconds) {
    fixed_ = true;
    fixedNow_ = Duration{0};
    fixedWallStart_ = wallStartSeconds;
}

void Clock::useReal() { fixed_ = false; }

}  // namespace engine
