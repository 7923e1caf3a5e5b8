#pragma once
// What the cornucopia decides, free of nodes.

#include <cstdint>
#include <string>

namespace cornucopia {

/// The coins as the screen writes them: in full below 100000, whole 万 from there, whole 亿
/// from 100000000. The server sends them unsigned: amounts from 2^31 stay positive.
std::string coinsText(std::uint32_t coins);

/// "获得12万铜钱": what a use gained.
std::string gainText(const std::string& gained, std::uint32_t coins, const std::string& coinWord);

/// A use is offered while uses are left today.
inline bool canUse(int usesLeft) { return usesLeft != 0; }

}  // namespace cornucopia
