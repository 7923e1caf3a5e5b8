#include "codec/Boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace codec {

namespace {

// Sizes up to 1 KiB in steps of 16; each thread keeps up to 32 MiB of freed blocks on
// lists threaded through the blocks. A block is an ordinary allocation, so one freed on
// another thread, or while its thread ends, goes back as usual.
[[maybe_unused]] constexpr std::size_t kStep = 16;  // unused where the sanitizers allocate plainly
constexpr std::size_t kClasses = 64;
[[maybe_unused]] constexpr std::size_t kKeepBytes = std::size_t{32} << 20;

struct FreeBlock {
    FreeBlock* next;
};
struct BlockLists {
    FreeBlock* head[kClasses];
    std::size_t bytes;
    bool armed, closed;
};
thread_local BlockLists t_blocks{};

struct BlockListsCloser {
    int touched = 0;
    ~BlockListsCloser() {
        for (auto& head : t_blocks.head) {
            while (FreeBlock* b = head) {
                head = b->next;
                std::free(b);
            }
        }
        t_blocks.bytes = 0;
        t_blocks.closed = true;
    }
};
thread_local BlockListsCloser t_closer;

}  // namespace

void* boxBlock(std::size_t size) {
#ifndef CODEC_PLAIN_ALLOCATION
    const std::size_t c = (size + kStep - 1) / kStep - 1;
    if (c < kClasses) {
        if (FreeBlock* b = t_blocks.head[c]) {
            t_blocks.head[c] = b->next;
            t_blocks.bytes -= (c + 1) * kStep;
            return b;
        }
        if (void* p = std::malloc((c + 1) * kStep)) return p;
        throw std::bad_alloc();
    }
#endif
    return ::operator new(size);
}

void freeBoxBlock(void* block, std::size_t size) noexcept {
#ifndef CODEC_PLAIN_ALLOCATION
    const std::size_t c = (size + kStep - 1) / kStep - 1;
    if (c < kClasses) {
        if (!t_blocks.closed && t_blocks.bytes < kKeepBytes) {
            if (!t_blocks.armed) {
                t_closer.touched = 1;
                t_blocks.armed = true;
            }
            auto* b = static_cast<FreeBlock*>(block);
            b->next = t_blocks.head[c];
            t_blocks.head[c] = b;
            t_blocks.bytes += (c + 1) * kStep;
        } else {
            std::free(block);
        }
        return;
    }
#endif
    ::operator delete(block, size);
}

namespace region {

thread_local Regions t_regions{};  // constant-initialised: usable until the thread's end

namespace {
void freeRegion(Head* r) noexcept {
    if (!t_regions.closed && !t_regions.spare) t_regions.spare = r;
    else std::free(r);
}

struct Closer {
    int touched = 0;
    ~Closer() {
        if (Head* r = t_regions.current) {
            r->current = false;
            if (r->live == 0) std::free(r);
        }
        std::free(t_regions.spare);
        t_regions = Regions{nullptr, nullptr, true, true};
    }
};
thread_local Closer t_closer;
}  // namespace

void* blockSlowly(std::size_t size) noexcept {
    if (t_regions.closed) return nullptr;
    Head* r = t_regions.current;
    if (r && r->live == 0) {
        r->used = kHeadBytes;  // all given back: start again from the beginning
    } else {
        if (r) r->current = false;  // freed when its last block comes back
        r = std::exchange(t_regions.spare, nullptr);
        if (!r) r = static_cast<Head*>(std::aligned_alloc(kBytes, kBytes));
        if (!r) return nullptr;
        *r = Head{0, kHeadBytes, true};
        t_regions.current = r;
        if (!t_regions.armed) {
            t_closer.touched = 1;  // the regions are closed at the thread's end
            t_regions.armed = true;
        }
    }
    void* block = reinterpret_cast<char*>(r) + r->used;
    r->used += static_cast<std::uint32_t>(size);
    ++r->live;
    return block;
}

void emptied(Head* r) noexcept {
    if (r->current) r->used = kHeadBytes;
    else freeRegion(r);
}

}  // namespace region

void Object::destroy() const {
    if (!inRegion_) {
        delete this;
        return;
    }
    auto* self = const_cast<Object*>(this);
    self->~Object();  // the whole box's destructor: it is virtual
    freeRegionBlock(self);
}

Ref<Dictionary> Dictionary::create(std::size_t n) {
    // The entries lie right behind the dictionary, in the same block of the region.
    const std::size_t head = (sizeof(Dictionary) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
    if (n > 0 && n <= (region::kLargest - head) / sizeof(Entry)) {
        if (void* block = regionBlock(head + n * sizeof(Entry))) {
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
    if (ownBlock_) freeBoxBlock(entries_, capacity_ * sizeof(Entry));
}

void Dictionary::grow(std::size_t n) {
    auto* grown = static_cast<Entry*>(boxBlock(n * sizeof(Entry)));
    if (size_) std::memcpy(static_cast<void*>(grown), entries_, size_ * sizeof(Entry));
    if (ownBlock_) freeBoxBlock(entries_, capacity_ * sizeof(Entry));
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
