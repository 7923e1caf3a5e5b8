#include "codec/Boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

void Dictionary::set(std::string_view key, ObjectRef value) {
    for (auto& e : items_) {
        if (e.key() == key) {
            e.hold(std::move(value));
            return;
        }
    }
    auto copy = std::make_unique<char[]>(key.size() + 1);
    std::copy(key.begin(), key.end(), copy.get());
    items_.emplace_back(std::string_view(copy.get(), key.size()), value.leak());
    ownKeys_.push_back(std::move(copy));
}

void Dictionary::setLasting(std::string_view key, ObjectRef value) {
    for (auto& e : items_) {
        if (e.key() == key) {
            e.hold(std::move(value));
            return;
        }
    }
    items_.emplace_back(key, value.leak());
}

void Dictionary::Entry::box() {
    const std::uint64_t n = value_.number;
    Object* made = nullptr;
    switch (held_) {
        case Held::U8: made = new CCUChar(static_cast<std::uint8_t>(n)); break;
        case Held::U16: made = new CCUShort(static_cast<std::uint16_t>(n)); break;
        case Held::U32: made = new CCUInt(static_cast<std::uint32_t>(n)); break;
        case Held::U64: made = new CCULong(n); break;
        case Held::Object: return;
    }
    made->retain();  // the entry's reference
    held_ = Held::Object;
    value_.object = made;
}

void Dictionary::Entry::drop() noexcept {
    if (held_ == Held::Object) {
        if (value_.object) value_.object->release();
    } else if (held_ == Held::U16) {
        log(" ~CCUShort");  // the end of a 16-bit value is logged whether or not it was boxed
    }
}

namespace {
std::function<void(const char*)>& sink() {
    static std::function<void(const char*)> s;
    return s;
}
}  // namespace

void setLogSink(std::function<void(const char*)> s) { sink() = std::move(s); }

void log(const char* line) {
    if (sink()) sink()(line);
}

CCUShort::~CCUShort() { log(" ~CCUShort"); }

}  // namespace codec
