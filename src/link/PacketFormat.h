#pragma once
// The packet on the wire: a 4-byte big-endian length of the bytes that follow, the module id
// and the action id (one byte each for servers of version "2015101201", two big-endian bytes
// each otherwise), then the fields. A reply may instead carry a zlib stream (it starts with
// 0x78 0x9C) whose inflated content is the ids and the fields.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace gamelink {

enum class HeaderForm { OneByte, TwoByte };

/// The server version whose packets use one-byte ids.
inline constexpr std::string_view kOneByteVersion = "2015101201";

/// Chosen afresh for every packet, from the chosen server's version text.
HeaderForm headerFormFor(std::string_view serverVersion);
/// Bytes taken by the module and action ids.
std::size_t idBytes(HeaderForm form);

/// The big-endian unsigned 32-bit value at p[0..3].
std::uint32_t readLength(const std::uint8_t* p);
void writeBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes);

/// A request's first bytes: room for the length word, then the ids in the given form.
std::vector<std::uint8_t> startPacket(HeaderForm form, unsigned moduleId, unsigned actionId);
/// Writes the length word of a packet built by `startPacket` and the field encoder.
void finishPacket(std::vector<std::uint8_t>& packet);

/// One reply, unpacked: its ids and the bytes of its fields.
struct Reply {
    unsigned moduleId = 0;
    unsigned actionId = 0;
    std::span<const std::uint8_t> body;  // into the packet or into `inflated`
    std::vector<std::uint8_t> inflated;  // the inflated content when the reply was compressed
    bool wasCompressed = false;
};

enum class UnpackError { ShorterThanHeader, InflatedTooLarge };

struct Unpacked {
    std::optional<Reply> reply;
    std::optional<UnpackError> error;
};

/// Unpacks a whole received packet (length word included). A compressed reply whose stream
/// is corrupt or too short is read as it stands; one that would inflate past
/// kMaxInflatedLength is refused; so is a packet shorter than its header.
Unpacked unpackReply(std::span<const std::uint8_t> packet, HeaderForm form);

/// Inflates a zlib stream into at most `limit` bytes. None when the stream is corrupt or
/// incomplete; `tooLarge` is set when it would grow past the limit.
std::optional<std::vector<std::uint8_t>> inflateBounded(std::span<const std::uint8_t> stream, std::size_t limit,
                                                        bool& tooLarge);

/// Compresses bytes as a zlib stream (used by the sandbox game host).
std::vector<std::uint8_t> deflateBytes(std::span<const std::uint8_t> bytes);

}  // namespace gamelink
