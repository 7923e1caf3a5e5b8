#pragma once
// What the fortune rune decides, free of nodes.

#include <cstdint>

namespace rune {

/// The VIP level from which the batch use is open.
inline constexpr int kBatchVip = 6;
/// The result code of a use that went through.
inline constexpr int kUsed = 0;

/// How the two buttons look and take touches.
struct Buttons {
    bool useLive = false;
    bool batchLive = false;
    bool operator==(const Buttons&) const = default;
};
Buttons buttonsFor(int runesLeft, std::int64_t vip);

/// The batch button answers a press only from VIP 6; below it says the VIP is too low.
inline bool batchAllowed(std::int64_t vip) { return vip >= kBatchVip; }

}  // namespace rune
