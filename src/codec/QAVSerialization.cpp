#include "codec/QAVSerialization.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace codec {

namespace {
constexpr std::int64_t kMaxCapacity = std::numeric_limits<std::int32_t>::max();
}

QAVSerialization::QAVSerialization() : block_(kInitialCapacity) {}

QAVSerialization::QAVSerialization(const std::uint8_t* bytes, std::size_t length)
    : bytes_(bytes), readLength_(bytes ? length : 0), reader_(true) {}

bool QAVSerialization::ensureCapacity(std::int64_t needed) {
    if (reader_ || needed < 0 || needed > kMaxCapacity) return false;
    if (needed <= capacity_) return true;
    const std::int64_t grown =
        std::max<std::int64_t>(std::min<std::int64_t>(2 * std::int64_t{capacity_}, kMaxCapacity), needed);
    block_.resize(static_cast<std::size_t>(grown), 0);
    capacity_ = static_cast<std::int32_t>(grown);
    return true;
}

bool QAVSerialization::room(std::size_t n) {
    if (reader_ || n > static_cast<std::size_t>(kMaxCapacity) - position_) return false;
    return ensureCapacity(static_cast<std::int64_t>(position_ + n));
}

bool QAVSerialization::putChar(std::uint8_t v) { return putBytes(&v, 1); }

bool QAVSerialization::putShort(std::uint16_t v) {
    const std::uint8_t b[2] = {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    return putBytes(b, 2);
}

bool QAVSerialization::putInt(std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    return putBytes(b, 4);
}

bool QAVSerialization::putLong(std::uint64_t v) {
    if (!room(8)) return false;
    putInt(static_cast<std::uint32_t>(v >> 32));
    putInt(static_cast<std::uint32_t>(v));
    return true;
}

bool QAVSerialization::putBytes(const std::uint8_t* bytes, std::size_t n) {
    if (!room(n)) return false;
    if (n) std::memcpy(block_.data() + position_, bytes, n);
    position_ += n;
    return true;
}

bool QAVSerialization::putUTF8(std::string_view text) {
    if (text.size() > kMaxCount || text.find('\0') != std::string_view::npos) return false;
    if (!room(2 + text.size())) return false;
    putShort(static_cast<std::uint16_t>(text.size()));
    return putBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

bool QAVSerialization::getBytes(std::uint8_t* out, std::size_t n) {
    if (!reader_ || !fits(n)) return false;
    if (n) std::memcpy(out, bytes_ + position_, n);
    position_ += n;
    return true;
}

std::optional<std::string> QAVSerialization::getUTF8(std::size_t* consumed) {
    if (!reader_ || !fits(2)) return std::nullopt;
    const std::size_t n = std::size_t{bytes_[position_]} << 8 | bytes_[position_ + 1];
    if (!fits(2 + n)) return std::nullopt;  // a count beyond the frame: nothing is allocated
    const char* text = reinterpret_cast<const char*>(bytes_ + position_ + 2);
    position_ += 2 + n;
    if (consumed) *consumed = 2 + n;
    return std::string(text, strnlen(text, n));
}

std::vector<std::uint8_t> QAVSerialization::getBuf() const {
    if (reader_) return {bytes_, bytes_ + position_};
    return {block_.begin(), block_.begin() + static_cast<std::ptrdiff_t>(position_)};
}

bool QAVSerialization::setNumber(std::int64_t value, std::size_t index, std::size_t width) {
    if (reader_ || width > 8 || index > block_.size() || width > block_.size() - index) return false;
    for (std::size_t i = width; i-- > 0;) {
        block_[index + i] = static_cast<std::uint8_t>(value);
        value >>= 8;  // the sign repeats into the earlier bytes
    }
    return true;
}

bool QAVSerialization::skip(std::size_t n) {
    if (!reader_ || !fits(n)) return false;
    position_ += n;
    return true;
}

std::optional<std::uint32_t> getLen(const std::uint8_t* bytes, std::size_t length) {
    if (!bytes || length < 4) return std::nullopt;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace codec
