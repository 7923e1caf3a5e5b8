#include "codec/MessageCodec.h"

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
        if (!dynamic_cast<const Box*>(item.get())) return fail(name, std::string("holds an element that is not ") + kind);
    out_.putShort(static_cast<std::uint16_t>(array->size()));
    for (const auto& item : array->items) {
        const auto* b = static_cast<const Box*>(item.get());
        if constexpr (sizeof(b->value) == 2) out_.putShort(b->value);
        else out_.putInt(b->value);
    }
}

void FrameWriter::listOfU16(const Dictionary& request, std::string_view name) { list<CCUShort>(request, name, "a 16-bit box"); }
void FrameWriter::listOfU32(const Dictionary& request, std::string_view name) { list<CCUInt>(request, name, "a 32-bit box"); }

Packed FrameWriter::finish() {
    if (!error_.empty()) return {{}, error_};
    out_.setNumber(static_cast<std::int64_t>(out_.getCount() - 4), 0, 4);
    return {out_.getBuf(), {}};
}

FieldReader::FieldReader(const std::uint8_t* bytes, std::size_t length, std::size_t offset, int moduleId, int actionId)
    : in_(bytes, length), moduleId_(moduleId), actionId_(actionId) {
    if (!in_.skip(offset)) fail("", "starts beyond the end of the frame");
}

void FieldReader::fail(std::string_view name, std::string_view why) {
    if (error_.empty()) error_ = where("reply", moduleId_, actionId_, name, why);
}

void FieldReader::string(Dictionary& into, std::string_view name) {
    scalar<String>(into, name, [](QAVSerialization& in) { return in.getUTF8View(); });
}

Unpacked FieldReader::finish(Ref<Dictionary> reply) {
    if (failed()) return {nullptr, error_, 0};
    return {std::move(reply), {}, in_.remaining()};
}

}  // namespace codec
