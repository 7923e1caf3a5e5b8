#pragma once
// The big-endian byte buffer of the compiled codecs.
//
// A writer owns a growing block and appends values at its position; a reader is laid over bytes
// that stay its user's, knows how many there are, and refuses any read that would run past them.
// Every multi-byte value is big-endian; a string is an unsigned 16-bit byte count and the bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codec {

class QAVSerialization {
public:
    static constexpr std::int32_t kInitialCapacity = 1024;
    /// The longest text and the largest list count that a 16-bit count can carry.
    static constexpr std::size_t kMaxCount = 65535;

    /// A writer: an owned block of 1024 bytes, position 0.
    QAVSerialization();
    /// A reader over `length` bytes that belong to the caller, position 0.
    QAVSerialization(const std::uint8_t* bytes, std::size_t length);

    QAVSerialization(const QAVSerialization&) = delete;
    QAVSerialization& operator=(const QAVSerialization&) = delete;

    /// Grows the block to hold at least `needed` bytes. A negative size, or one beyond what a
    /// signed 32-bit capacity can hold, is refused and changes nothing.
    bool ensureCapacity(std::int64_t needed);

    // Writes: each makes room first and returns false, writing nothing, when it cannot.
    bool putChar(std::uint8_t v);
    bool putShort(std::uint16_t v);
    bool putInt(std::uint32_t v);
    bool putLong(std::uint64_t v);
    bool putBytes(const std::uint8_t* bytes, std::size_t n);
    /// A string: refused when longer than 65535 bytes or holding a NUL, which its form cannot carry.
    bool putUTF8(std::string_view text);

    // Reads: none when the value does not fit in the bytes left; the position then stays.
    std::optional<std::uint8_t> getChar();
    std::optional<std::uint16_t> getShort();
    std::optional<std::uint32_t> getInt();
    std::optional<std::uint64_t> getLong();
    bool getBytes(std::uint8_t* out, std::size_t n);
    /// A string; the text ends at its first NUL. `consumed` gets 2 + the byte count.
    std::optional<std::string> getUTF8(std::size_t* consumed = nullptr);

    /// A copy of the bytes written so far.
    std::vector<std::uint8_t> getBuf() const;
    /// Writes `value` big-endian into the `width` bytes at `index`, which must lie within the
    /// block; the position does not move.
    bool setNumber(std::int64_t value, std::size_t index, std::size_t width);
    /// Moves a reader's position on; refused past the end.
    bool skip(std::size_t n);

    /// The position: in a writer, the number of bytes written.
    std::size_t getCount() const { return position_; }
    std::size_t remaining() const { return length() - position_; }
    std::int32_t capacity() const { return capacity_; }

private:
    std::size_t length() const { return reader_ ? readLength_ : static_cast<std::size_t>(capacity_); }
    bool fits(std::size_t n) const { return n <= remaining(); }
    bool room(std::size_t n);

    std::size_t position_ = 0;
    std::int32_t capacity_ = kInitialCapacity;
    std::vector<std::uint8_t> block_;  // a writer's own bytes
    const std::uint8_t* bytes_ = nullptr;  // a reader's bytes, the caller's
    std::size_t readLength_ = 0;
    bool reader_ = false;
};

// The reads are small and many (one per field of a reply): they are inlined.
inline std::optional<std::uint8_t> QAVSerialization::getChar() {
    if (!reader_ || !fits(1)) return std::nullopt;
    return bytes_[position_++];
}

inline std::optional<std::uint16_t> QAVSerialization::getShort() {
    if (!reader_ || !fits(2)) return std::nullopt;
    const std::uint8_t* p = bytes_ + position_;
    position_ += 2;
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

inline std::optional<std::uint32_t> QAVSerialization::getInt() {
    if (!reader_ || !fits(4)) return std::nullopt;
    const std::uint8_t* p = bytes_ + position_;
    position_ += 4;
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

inline std::optional<std::uint64_t> QAVSerialization::getLong() {
    if (!reader_ || !fits(8)) return std::nullopt;
    const std::uint64_t high = *getInt();
    return high << 32 | *getInt();
}

/// The length field at the head of a frame: the big-endian 32-bit value of its first four
/// bytes; none when fewer than four are given.
std::optional<std::uint32_t> getLen(const std::uint8_t* bytes, std::size_t length);

}  // namespace codec
