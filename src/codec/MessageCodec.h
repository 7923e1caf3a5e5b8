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

/// Reads one reply's fields from a frame of known length.
class FieldReader {
public:
    /// Reads from `bytes[offset]` up to `bytes[length]`; an offset beyond the end fails at once.
    /// The field names given to the readers below are kept as they are: texts that outlive
    /// the reply (the generated decoders pass literals), each named once in its dictionary.
    FieldReader(const std::uint8_t* bytes, std::size_t length, std::size_t offset, int moduleId, int actionId);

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
        const auto count = in_.getShort();
        if (!count) return fail(name, "has no room for its count");
        if (*count * minElementSize > in_.remaining()) return fail(name, "counts more elements than the bytes left hold");
        auto array = Array::create();
        array->items.reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            auto e = Dictionary::create(elementFields);
            element(*e);
            if (failed()) return;
            array->add(std::move(e));
        }
        into.addLasting(name, std::move(array));
    }

    /// A record: its `fieldCount` fields read by `fields` into one dictionary, no count.
    template <class ReadFields>
    void record(Dictionary& into, std::string_view name, std::size_t fieldCount, ReadFields&& fields) {
        if (failed()) return;
        auto r = Dictionary::create(fieldCount);
        fields(*r);
        if (!failed()) into.addLasting(name, std::move(r));
    }

    Unpacked finish(Ref<Dictionary> reply);
    bool failed() const { return !error_.empty(); }

private:
    void fail(std::string_view name, std::string_view why);
    /// One scalar: `get` takes it from the bytes; a number is held as it is (its `Box` is made
    /// when it is first asked for), a text is stored boxed.
    template <class Box, class Get>
    void scalar(Dictionary& into, std::string_view name, Get get);

    QAVSerialization in_;
    int moduleId_;
    int actionId_;
    std::string error_;
};

// The readers of one field are small and many: they are inlined into the decoders.
template <class Box, class Get>
void FieldReader::scalar(Dictionary& into, std::string_view name, Get get) {
    if (failed()) return;
    auto v = get(in_);
    if (!v) return fail(name, "runs past the end of the frame");
    if constexpr (std::is_same_v<Box, String>) into.addLasting(name, makeBox<String>(*v));  // one copy of the text
    else into.addNumber<Box>(name, *v);  // boxed when it is first asked for
}

inline void FieldReader::u8(Dictionary& into, std::string_view name) {
    scalar<CCUChar>(into, name, [](QAVSerialization& in) { return in.getChar(); });
}
inline void FieldReader::u16(Dictionary& into, std::string_view name) {
    scalar<CCUShort>(into, name, [](QAVSerialization& in) { return in.getShort(); });
}
inline void FieldReader::u32(Dictionary& into, std::string_view name) {
    scalar<CCUInt>(into, name, [](QAVSerialization& in) { return in.getInt(); });
}
inline void FieldReader::u64(Dictionary& into, std::string_view name) {
    scalar<CCULong>(into, name, [](QAVSerialization& in) { return in.getLong(); });
}

}  // namespace codec
