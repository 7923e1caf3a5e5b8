#pragma once
// The limits of the game link, in one place. Each one turns a peer that misbehaves (or a
// network that stalls) into a clear failure instead of a frozen frame or a huge allocation.

#include <chrono>
#include <cstddef>

namespace gamelink {

/// Name lookup plus TCP connect, together; past it the connect has failed.
inline constexpr std::chrono::milliseconds kConnectTimeLimit{5000};
/// Once the first byte of a packet has arrived, the rest (length word and body) must arrive
/// within this; past it the read has failed and the link is closed. The bytes are collected
/// over frames, so the wait never holds a frame.
inline constexpr std::chrono::milliseconds kReadTimeLimit{5000};
/// Largest length word accepted from a peer (the bytes after it); a larger one is a read
/// failure, since the stream cannot be trusted past it.
inline constexpr std::size_t kMaxPacketLength = 1u << 20;  // 1 MiB
/// Largest inflated reply; a compressed reply that would grow beyond it is dropped (the link
/// stays up).
inline constexpr std::size_t kMaxInflatedLength = 4u << 20;  // 4 MiB
/// First size of the inflate buffer; it doubles from here up to kMaxInflatedLength.
inline constexpr std::size_t kInflateStartLength = 4096;
/// Strings and lists carry a 16-bit count on the wire.
inline constexpr std::size_t kMaxWireCount = 0xFFFF;
/// Nesting of lists, records and fight results that a template may use.
inline constexpr int kMaxTemplateDepth = 16;

}  // namespace gamelink
