#pragma once
// Countdowns as deadlines on the application's clock. A reply says how many seconds are
// left; the screen takes the end time at once (`Deadline::in`) and keeps it with its row, and
// whatever draws the row works out what remains from it. A reused cell, a screen that comes
// back and a second reply all show the right time, and nothing counts below 00:00:00.
//
//     row->set("cd_end", Deadline::in(reply->u32("cd")).box());        // when the reply arrives
//     cell->countDownTo(Deadline::of(row, "cd_end"));                  // when the cell is filled

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

class Deadline {
public:
    /// No deadline: nothing left.
    Deadline() = default;
    /// `seconds` from now on the application's clock (0 or less: already passed).
    static Deadline in(std::int64_t seconds);
    /// The deadline kept in a row under `key` (none when it holds none).
    static Deadline of(const engine::Dictionary* row, std::string_view key);

    /// Whole seconds left, rounded up; never below 0.
    std::int64_t secondsLeft() const;
    /// Milliseconds until the next whole second is used up (for ticks on the second).
    std::int64_t millisecondsToNextSecond() const;
    bool passed() const { return secondsLeft() == 0; }
    bool isSet() const { return endMs_ != 0; }
    /// What remains as "HH:MM:SS".
    std::string text() const;
    /// The deadline as a box to keep in a row.
    engine::Object* box() const;

    bool operator==(const Deadline&) const = default;

private:
    explicit Deadline(std::int64_t endMs) : endMs_(endMs) {}
    std::int64_t endMs_ = 0;  // on the application's monotonic clock; 0 for none
};
