#include "codec/Boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace codec {

void Object::destroy() const {
    if (!inRegion_) {
        delete this;
        return;
    }
    auto* self = const_cast<Object*>(this);
    self->~Object();  // the whole box's destructor: it is virtual
    blocks::freeRegionBlock(self);
}

Ref<Dictionary> Dictionary::create(std::size_t n) {
    // The entries lie right behind the dictionary, in the same block of the region.
    const std::size_t head = (sizeof(Dictionary) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
    if (n > 0 && n <= (blocks::region::kLargest - head) / sizeof(Entry)) {
        if (void* block = blocks::regionBlock(head + n * sizeof(Entry))) {
            auto* made = ::new (block) Dictionary();
            made->inRegion_ = true;
            made->entries_ = reinterpret_cast<Entry*>(static_cast<char*>(block) + head);
            made->capacity_ = static_cast<std::uint32_t>(n);
            return Ref<Dictionary>(made);
        }
    }
    auto made = makeBox<Dictionary>();
    made->reserve(n);
    return made;
}

Dictionary::~Dictionary() {
    for (std::uint32_t i = 0; i < size_; ++i) end(entries_[i]);
    if (ownBlock_) blocks::freeSmallBlock(entries_, capacity_ * sizeof(Entry));
}

void Dictionary::grow(std::size_t n) {
    auto* grown = static_cast<Entry*>(blocks::smallBlock(n * sizeof(Entry)));
    if (size_) std::memcpy(static_cast<void*>(grown), entries_, size_ * sizeof(Entry));
    if (ownBlock_) blocks::freeSmallBlock(entries_, capacity_ * sizeof(Entry));
    entries_ = grown;
    capacity_ = static_cast<std::uint32_t>(n);
    ownBlock_ = true;
}

Object* Dictionary::box(Entry& e) {
    const std::uint64_t n = e.value.number;
    Object* made = nullptr;
    switch (e.held) {
        case Held::U8: made = new CCUChar(static_cast<std::uint8_t>(n)); break;
        case Held::U16: made = new CCUShort(static_cast<std::uint16_t>(n)); break;
        case Held::U32: made = new CCUInt(static_cast<std::uint32_t>(n)); break;
        case Held::U64: made = new CCULong(n); break;
        case Held::Object: return e.value.object;
    }
    made->retain();  // the entry's reference
    e.held = Held::Object;
    e.value.object = made;
    return made;
}

void Dictionary::put(std::string_view key, ObjectRef value) {
    for (std::uint32_t i = 0; i < size_; ++i) {
        Entry& e = entries_[i];
        if (std::string_view(e.key, e.keySize) == key) {
            end(e);
            e.held = Held::Object;
            e.value.object = value.leak();
            return;
        }
    }
    add(key, Held::Object, 0, value.leak());
}

void Dictionary::set(std::string_view key, ObjectRef value) {
    for (std::uint32_t i = 0; i < size_; ++i) {
        if (std::string_view(entries_[i].key, entries_[i].keySize) == key) return put(key, std::move(value));
    }
    auto copy = std::make_unique<char[]>(key.size() + 1);
    std::copy(key.begin(), key.end(), copy.get());
    add(std::string_view(copy.get(), key.size()), Held::Object, 0, value.leak());
    ownKeys_.push_back(std::move(copy));
}

void Dictionary::setLasting(std::string_view key, ObjectRef value) { put(key, std::move(value)); }

namespace {
std::function<void(const char*)>& sink() {
    static std::function<void(const char*)> s;
    return s;
}
}  // namespace

bool detail::g_logging = false;

void setLogSink(std::function<void(const char*)> s) {
    sink() = std::move(s);
    detail::g_logging = static_cast<bool>(sink());
}

void log(const char* line) {
    if (detail::g_logging) sink()(line);
}

CCUShort::~CCUShort() { log(" ~CCUShort"); }

}  // namespace codec
