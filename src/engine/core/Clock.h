#pragma once
// The application's clock: real time in a window, a fixed clock that tests advance headless.

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
public:
    using Duration = std::chrono::nanoseconds;
    static Clock& shared();

    /// Monotonic time since start.
    Duration now() const;
    /// Seconds since the epoch, as the device's wall clock reads them (fixed clocks add their
    /// advance to a fixed start so that countdowns are reproducible).
    std::int64_t wallSeconds() const;

    void useFixed(std::int64_t wallStartSeconds = 1767225600);  // 2026-01-01 00:00:00 UTC
    void useReal();
    bool isFixed() const { return fixed_; }
    void advance(Duration d) { fixedNow_ += d; }

private:
    bool fixed_ = false;
    Duration fixedNow_{0};
    std::int64_t fixedWallStart_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace engine
