#pragma once
// The bodies of the fuzz targets for what reaches the companion from outside besides the game
// link: protocol template files, the account service's answers, rows read back from the local
// store, and text patterns filled with hostile arguments. Shared with the test that replays
// every kept finding.

#include <cstddef>
#include <cstdint>

namespace inputfuzz {

/// A property-list template file, then a reply decoded and a request encoded through it.
int plistReader(const std::uint8_t* data, std::size_t size);
/// An account-service answer (first byte: the kind of request, second: whether the transfer
/// succeeded) handed to the account client.
int accountAnswer(const std::uint8_t* data, std::size_t size);
/// Rows of any content (columns split at zero bytes) put in the three tables and read back.
int storeRows(const std::uint8_t* data, std::size_t size);
/// A text pattern (up to the first zero byte) filled with arguments made from the rest.
int textFormat(const std::uint8_t* data, std::size_t size);

}  // namespace inputfuzz
