#include "widget/lists/Countdown.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Clock.h"
#include "widget/util/Amounts.h"

namespace {
std::int64_t nowMs() {
    // Offset by one, so that a deadline taken at the clock's very start is still set.
    // To the nearest millisecond: frames of a sixtieth of a second add up to whole seconds.
    return std::chrono::round<std::chrono::milliseconds>(engine::Clock::shared().now()).count() + 1;
}
}  // namespace

Deadline Deadline::in(std::int64_t seconds) { return Deadline(nowMs() + std::max<std::int64_t>(seconds, 0) * 1000); }

Deadline Deadline::of(const engine::Dictionary* row, std::string_view key) {
    if (!row || !row->has(key)) return {};
    return Deadline(row->number(key));
}

std::int64_t Deadline::secondsLeft() const {
    const std::int64_t left = endMs_ - nowMs();
    return left <= 0 ? 0 : (left + 999) / 1000;
}

std::int64_t Deadline::millisecondsToNextSecond() const {
    const std::int64_t left = endMs_ - nowMs();
    if (left <= 0) return 0;
    const std::int64_t part = left % 1000;
    return part == 0 ? 1000 : part;
}

std::string Deadline::text() const { return clockText(secondsLeft()); }

engine::Object* Deadline::box() const { return engine::CocoData<std::int64_t>::create(endMs_); }
