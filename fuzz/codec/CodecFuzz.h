#pragma once
// What the codec fuzz targets do with one input, shared with the test that replays every
// finding kept under fuzz/findings/. Each returns normally or aborts on a broken promise.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codec/QAVMsg.h"
#include "messages/Catalogue.h"

namespace codecfuzz {

inline void require(bool ok) {
    if (!ok) std::abort();
}

/// First byte: which message; second: the offset of the first field; the rest: the frame.
inline void unpackOne(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const auto all = codec::messageCodecs();
    const auto& m = all[data[0] % all.size()];
    const std::size_t offset = data[1] % 9;
    // A copy of exactly the frame's bytes, so that any read beyond them is caught.
    std::uint8_t* frame = new std::uint8_t[size - 2];
    if (size > 2) std::memcpy(frame, data + 2, size - 2);
    codec::Unpacked r = m.unpack(frame, size - 2, offset);
    require(r.ok() == static_cast<bool>(r.reply));
    require(r.ok() || !r.error.empty());
    require(r.left <= size - 2);
    delete[] frame;
}

/// Builds a request from the input, field by field of the message's catalogue entry: each
/// field may come right, missing, in a box of another kind, too long or holding a NUL. The
/// encoder must succeed exactly when every field is right, and then write a whole frame.
class RequestBuilder {
public:
    RequestBuilder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::uint32_t number() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return v;
    }

    void fill(codec::Dictionary& into, std::span<const messages::Field> fields) {
        for (const auto& f : fields) {
            const std::uint8_t how = byte();
            if (how % 16 == 0) {  // left out
                faulty = true;
                continue;
            }
            if (how % 16 == 1) {  // a box of another kind
                into.set(f.name, f.kind == messages::Kind::String ? codec::ObjectRef(codec::CCUChar::create(1))
                                                                  : codec::ObjectRef(codec::String::create("x")));
                faulty = true;
                continue;
            }
            switch (f.kind) {
                case messages::Kind::U8:
                    into.set(f.name, codec::CCUChar::create(static_cast<std::uint8_t>(number())));
                    break;
                case messages::Kind::U16:
                    into.set(f.name, codec::CCUShort::create(static_cast<std::uint16_t>(number())));
                    break;
                case messages::Kind::U32: into.set(f.name, codec::CCUInt::create(number())); break;
                case messages::Kind::U64: into.set(f.name, codec::CCULong::create(number())); break;
                case messages::Kind::String: {
                    std::size_t n = how % 16 == 2 ? 65536 + byte() : byte();
                    std::string text(n, 'a');
                    if (how % 16 == 3 && n) {
                        text[n / 2] = '\0';
                        faulty = true;
                    }
                    if (n > 65535) faulty = true;
                    into.set(f.name, codec::String::create(std::move(text)));
                    break;
                }
                case messages::Kind::List: {
                    const auto member = messages::members(f)[0].kind;
                    std::size_t n = how % 16 == 2 ? 65536 : byte();
                    if (n > 65535) faulty = true;
                    auto a = codec::Array::create();
                    for (std::size_t i = 0; i < n; ++i) {
                        if (member == messages::Kind::U16)
                            a->add(codec::CCUShort::create(static_cast<std::uint16_t>(i)));
                        else a->add(codec::CCUInt::create(static_cast<std::uint32_t>(i)));
                    }
                    into.set(f.name, a);
                    break;
                }
                default: break;
            }
        }
    }

    bool faulty = false;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline void packOne(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const auto all = codec::messageCodecs();
    const auto& m = all[data[0] % all.size()];
    const messages::Action* action = messages::findAction(m.moduleId, m.actionId);
    require(action != nullptr);
    RequestBuilder build(data + 1, size - 1);
    auto request = codec::Dictionary::create();
    build.fill(*request, messages::fields(action->codecRequest));
    const codec::Packed p = m.pack(*request);
    require(p.ok() == !build.faulty);
    if (!p.ok()) {
        require(p.frame.empty());
        return;
    }
    require(p.frame.size() >= 6);
    require(codec::getLen(p.frame.data(), p.frame.size()) == p.frame.size() - 4);
    require(p.frame[4] == m.moduleId && p.frame[5] == m.actionId);
}

}  // namespace codecfuzz
