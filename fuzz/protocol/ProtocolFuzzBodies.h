#pragma once
// The body of the reply processors' fuzz target, shared with the test that replays its
// findings.

#include <cstddef>
#include <cstdint>

namespace protocolfuzz {

/// A reply body decoded by the template of one catalogue action (the first two bytes choose
/// it) and handed to that action's processors, as the game link would.
int replyDispatch(const std::uint8_t* data, std::size_t size);

}  // namespace protocolfuzz
