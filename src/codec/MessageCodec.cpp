#include "codec/MessageCodec.h"

#include <bit>
#include <cstring>

namespace codec {

namespace {

std::string where(const char* direction, int moduleId, int actionId, std::string_view name, std::string_view why) {
    std::string s = direction;
    s += ' ';
    s += std::to_string(moduleId);
    s += '/';
    s += std::to_string(actionId);
    s += ": \"";
    s += name;
    s += "\" ";
    s += why;
    return s;
}
}  // namespace

FrameWriter::FrameWriter(int moduleId, int actionId) : moduleId_(moduleId), actionId_(actionId) {
    out_.putInt(0);  // the length, filled in by finish()
    out_.putChar(static_cast<std::uint8_t>(moduleId));
    out_.putChar(static_cast<std::uint8_t>(actionId));
}

void FrameWriter::fail(std::string_view name, std::string_view why) {
    if (error_.empty()) error_ = where("request", moduleId_, actionId_, name, why);
}

template <class Box>
const Box* FrameWriter::box(const Dictionary& request, std::string_view name, const char* kind) {
    if (!error_.empty()) return nullptr;
    const Object* o = request.get(name);
    if (!o) {
        fail(name, "is missing");
        return nullptr;
    }
    const auto* b = dynamic_cast<const Box*>(o);
    if (!b) fail(name, std::string("is not ") + kind);
    return b;
}

void FrameWriter::u8(const Dictionary& request, std::string_view name) {
    if (auto* b = box<CCUChar>(request, name, "an 8-bit box")) out_.putChar(b->value);
}
void FrameWriter::u16(const Dictionary& request, std::string_view name) {
    if (auto* b = box<CCUShort>(request, name, "a 16-bit box")) out_.putShort(b->value);
}
void FrameWriter::u32(const Dictionary& request, std::string_view name) {
    if (auto* b = box<CCUInt>(request, name, "a 32-bit box")) out_.putInt(b->value);
}
void FrameWriter::u64(const Dictionary& request, std::string_view name) {
    if (auto* b = box<CCULong>(request, name, "a 64-bit box")) out_.putLong(b->value);
}

void FrameWriter::string(const Dictionary& request, std::string_view name) {
    auto* b = box<String>(request, name, "a text");
    if (!b) return;
    if (b->value.size() > QAVSerialization::kMaxCount) return fail(name, "is longer than 65535 bytes");
    if (b->value.find('\0') != std::string::npos) return fail(name, "holds a NUL byte");
    if (!out_.putUTF8(b->value)) fail(name, "does not fit in a frame");
}

template <class Box>
void FrameWriter::list(const Dictionary& request, std::string_view name, const char* kind) {
    auto* array = box<Array>(request, name, "a list");
    if (!array) return;
    if (array->size() > QAVSerialization::kMaxCount) return fail(name, "has more than 65535 elements");
    for (const auto& item : array->items)
        if (!dynamic_cast<const Box*>(item.get()))
            return fail(name, std::string("holds an element that is not ") + kind);
    out_.putShort(static_cast<std::uint16_t>(array->size()));
    for (const auto& item : array->items) {
        const auto* b = static_cast<const Box*>(item.get());
        if constexpr (sizeof(b->value) == 2) out_.putShort(b->value);
        else out_.putInt(b->value);
    }
}

void FrameWriter::listOfU16(const Dictionary& request, std::string_view name) {
    list<CCUShort>(request, name, "a 16-bit box");
}
void FrameWriter::listOfU32(const Dictionary& request, std::string_view name) {
    list<CCUInt>(request, name, "a 32-bit box");
}

Packed FrameWriter::finish() {
    if (!error_.empty()) return {{}, error_};
    out_.setNumber(static_cast<std::int64_t>(out_.getCount() - 4), 0, 4);
    return {out_.getBuf(), {}};
}

void FieldReader::fail(std::string_view name, std::string_view why) {
    if (!failed_) error_ = where("reply", moduleId_, actionId_, name, why);
    failed_ = true;
    end_ = at_;
}

namespace {
/// The bytes of the `n`-byte text at `text` up to its first NUL; `readable` (at least `n`)
/// bytes lie there, which lets the search look at eight at a time.
std::size_t textLength(const char* text, std::size_t n, std::size_t readable) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i < n && readable - i >= 8; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, text + i, 8);
            // The lowest byte marked here is the first zero byte (marks may follow it).
            if (const std::uint64_t zero = (w - 0x0101010101010101u) & ~w & 0x8080808080808080u) {
                const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(zero)) / 8;
                return at < n ? at : n;
            }
        }
    }
    for (; i < n; ++i)
        if (text[i] == '\0') return i;
    return n;
}
}  // namespace

void FieldReader::string(Dictionary& into, std::string_view name) {
    if (left() < 2) return pastTheEnd(name);
    const std::size_t n = std::size_t{at_[0]} << 8 | at_[1];
    if (left() - 2 < n) return pastTheEnd(name);  // a count beyond the frame: nothing is made
    const char* text = reinterpret_cast<const char*>(at_ + 2);
    const std::size_t readable = left() - 2;
    at_ += 2 + n;
    into.addLasting(name,
                    makeBox<String>(std::string_view(text, textLength(text, n, readable))));  // one copy of the text
}

void FieldReader::fields(Dictionary& into, const WireField* table, std::size_t n) {
    for (const WireField* f = table; f != table + n; ++f) {
        const std::string_view name(f->name, f->nameSize);
        if (f->kind <= WireField::U64) [[likely]] {
            if (left() >= f->minSize && into.capacity_ - into.size_ >= f->count) [[likely]] {
                // The whole row at one go: the frame holds all of it, and the dictionary has room.
                const std::uint8_t* at = at_;
                const std::uint8_t* const end = end_;
                Dictionary::Entry* e = into.entries_ + into.size_;
                std::uint32_t shorts = 0;
                for (const WireField* g = f; g != f + f->count; ++g, ++e) {
                    const std::size_t width = std::size_t{1} << g->kind;
                    std::uint64_t v;
                    if (end - at >= 8) [[likely]] {
                        // Eight bytes at once while eight are left: the number is the first `width`.
                        std::memcpy(&v, at, 8);
                        if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
                        v >>= 8 * (8 - width);
                    } else {
                        v = 0;
                        for (std::size_t i = 0; i < width; ++i) v = v << 8 | at[i];
                    }
                    e->key = g->name;
                    e->keySize = g->nameSize;
                    e->held = static_cast<Dictionary::Held>(g->kind + 1);  // U8 to U64
                    e->value.number = v;
                    shorts += g->kind == WireField::U16;
                    at += width;
                }
                into.size_ += f->count;
                into.shorts_ += shorts;
                at_ = at;
                f += f->count - 1;
                continue;
            }
            const std::size_t width = std::size_t{1} << f->kind;
            std::uint64_t v;
            if (left() >= 8) [[likely]] {
                // Eight bytes at once while eight are left: the number is the first `width`.
                std::memcpy(&v, at_, 8);
                if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
                v >>= 8 * (8 - width);
            } else if (left() >= width) {
                v = 0;
                for (std::size_t i = 0; i < width; ++i) v = v << 8 | at_[i];
            } else {
                return pastTheEnd(name);
            }
            at_ += width;
            into.addNumberOfWidth(name, width, v);
            continue;
        }
        switch (f->kind) {
            case WireField::Text: string(into, name); break;
            case WireField::List:
                list(into, name, f->minSize, f->count, [&](Dictionary& e) { fields(e, f->members, f->count); });
                break;
            case WireField::Record:
                record(into, name, f->count, [&](Dictionary& r) { fields(r, f->members, f->count); });
                break;
            default: break;
        }
        if (failed()) return;
    }
}

}  // namespace codec
