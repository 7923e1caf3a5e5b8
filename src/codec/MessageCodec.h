#pragma once
// What the generated encoders and decoders are written with: a frame writer that takes each
// request field from its dictionary, and a field reader that stores each reply field in one.
// Both stop at the first fault and say which field it was; nothing half-made is returned.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "codec/Boxes.h"
#include "codec/QAVSerialization.h"

namespace codec {

/// An encoded request frame, or why there is none.
struct Packed {
    std::vector<std::uint8_t> frame;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// A decoded reply, or why there is none. `left` counts the bytes behind the last field.
struct Unpacked {
    Ref<Dictionary> reply;
    std::string error;
    std::size_t left = 0;
    bool ok() const { return error.empty(); }
};

/// Writes one request frame: the 4-byte length, the one-byte module and action ids, the fields.
class FrameWriter {
public:
    FrameWriter(int moduleId, int actionId);

    // Each takes the field's box of its kind from the request; a missing field, a box of
    // another kind, or a text or list too long for its 16-bit count fails the frame.
    void u8(const Dictionary& request, std::string_view name);
    void u16(const Dictionary& request, std::string_view name);
    void u32(const Dictionary& request, std::string_view name);
    void u64(const Dictionary& request, std::string_view name);
    void string(const Dictionary& request, std::string_view name);
    /// A list of bare values: an `Array` of `CCUShort` (or `CCUInt`) boxes.
    void listOfU16(const Dictionary& request, std::string_view name);
    void listOfU32(const Dictionary& request, std::string_view name);

    Packed finish();

private:
    template <class Box>
    const Box* box(const Dictionary& request, std::string_view name, const char* kind);
    template <class Box>
    void list(const Dictionary& request, std::string_view name, const char* kind);
    void fail(std::string_view name, std::string_view why);

    QAVSerialization out_;
    int moduleId_;
    int actionId_;
    std::string error_;
};

/// One field of a reply, as the generated decoders list them in wire order: a number or a
/// text, or a list or record whose `count` members follow at `members`. A number starts a
/// row of `count` numbers (itself and those right behind it) that take `minSize` bytes, which
/// are read at one go when the frame holds them.
struct WireField {
    enum Kind : std::uint8_t { U8, U16, U32, U64, Text, List, Record };
    const char* name;  // a literal: it outlives every reply
    const WireField* members;  // a list element's or record's fields, else null
    std::uint32_t minSize;  // a list: the fewest bytes one element takes; a number: its row's bytes
    std::uint16_t count;  // the number of `members`; a number: the numbers in its row
    std::uint8_t nameSize;
    Kind kind;
};

/// Reads one reply's fields from a frame of known length.
class FieldReader {
public:
    /// Reads from `bytes[offset]` up to `bytes[length]`; an offset beyond the end fails at once.
    /// The field names given to the readers below are kept as they are: texts that outlive
    /// the reply (the generated decoders pass literals), each named once in its dictionary.
    CODEC_ALWAYS_INLINE FieldReader(const std::uint8_t* bytes, std::size_t length, std::size_t offset, int moduleId,
                                    int actionId)
        : at_(bytes), end_(bytes ? bytes + length : bytes), moduleId_(moduleId), actionId_(actionId) {
        if (offset > left()) fail("", "starts beyond the end of the frame");
        else at_ += offset;
    }

    void u8(Dictionary& into, std::string_view name);
    void u16(Dictionary& into, std::string_view name);
    void u32(Dictionary& into, std::string_view name);
    void u64(Dictionary& into, std::string_view name);
    void string(Dictionary& into, std::string_view name);

    /// A list: a 16-bit count, then that many elements read by `element` into dictionaries
    /// (made with room for `elementFields` entries), stored as an `Array`. A count that the bytes left cannot hold (each element takes at
    /// least `minElementSize` bytes) fails before anything is made.
    template <class ReadElement>
    void list(Dictionary& into, std::string_view name, std::size_t minElementSize, std::size_t elementFields,
              ReadElement&& element) {
        if (failed()) return;
        if (left() < 2) return fail(name, "has no room for its count");
        const std::size_t count = std::size_t{at_[0]} << 8 | at_[1];
        at_ += 2;
        if (count * minElementSize > left()) return fail(name, "counts more elements than the bytes left hold");
        auto array = Array::create();
        array->items.resize(count);  // placed in turn, no growth
        for (std::size_t i = 0; i < count; ++i) {
            auto e = Dictionary::create(elementFields);
            element(*e);
            if (failed()) return;
            array->items[i] = std::move(e);
        }
        into.addLasting(name, std::move(array));
    }

    /// The `n` fields at `table`, in order, into `into`; stops at the first fault.
    void fields(Dictionary& into, const WireField* table, std::size_t n);

    /// A record: its `fieldCount` fields read by `fields` into one dictionary, no count.
    template <class ReadFields>
    void record(Dictionary& into, std::string_view name, std::size_t fieldCount, ReadFields&& fields) {
        if (failed()) return;
        auto r = Dictionary::create(fieldCount);
        fields(*r);
        if (!failed()) into.addLasting(name, std::move(r));
    }

    CODEC_ALWAYS_INLINE Unpacked finish(Ref<Dictionary> reply) {
        if (failed()) return {nullptr, std::move(error_), 0};
        return {std::move(reply), {}, left()};
    }
    bool failed() const { return failed_; }

private:
    std::size_t left() const { return static_cast<std::size_t>(end_ - at_); }
    /// Keeps the first fault, and leaves no bytes to read: every later read fails at once.
    [[gnu::cold, gnu::noinline]] void fail(std::string_view name, std::string_view why);
    void pastTheEnd(std::string_view name) { fail(name, "runs past the end of the frame"); }

    const std::uint8_t* at_;  // the next byte to read
    const std::uint8_t* end_;  // behind the last
    int moduleId_;
    int actionId_;
    bool failed_ = false;
    std::string error_;
};

// The readers of one number are small and many: they are inlined into the decoders, and a
// number is held as it is (its box is made when it is first asked for). No read is tried
// after a fault, as none has bytes left then.
CODEC_ALWAYS_INLINE void FieldReader::u8(Dictionary& into, std::string_view name) {
    if (left() < 1) [[unlikely]]
        return pastTheEnd(name);
    into.addNumber<CCUChar>(name, at_[0]);
    at_ += 1;
}
CODEC_ALWAYS_INLINE void FieldReader::u16(Dictionary& into, std::string_view name) {
    if (left() < 2) [[unlikely]]
        return pastTheEnd(name);
    into.addNumber<CCUShort>(name, static_cast<std::uint16_t>(at_[0] << 8 | at_[1]));
    at_ += 2;
}
CODEC_ALWAYS_INLINE void FieldReader::u32(Dictionary& into, std::string_view name) {
    if (left() < 4) [[unlikely]]
        return pastTheEnd(name);
    into.addNumber<CCUInt>(
        name, std::uint32_t{at_[0]} << 24 | std::uint32_t{at_[1]} << 16 | std::uint32_t{at_[2]} << 8 | at_[3]);
    at_ += 4;
}
CODEC_ALWAYS_INLINE void FieldReader::u64(Dictionary& into, std::string_view name) {
    if (left() < 8) [[unlikely]]
        return pastTheEnd(name);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | at_[i];
    into.addNumber<CCULong>(name, v);
    at_ += 8;
}

}  // namespace codec
