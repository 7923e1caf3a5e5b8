#include "codec/Boxes.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace codec {

namespace {

// Sizes up to 256 bytes in steps of 16; each thread keeps up to 32 MiB of freed blocks on
// lists threaded through the blocks. A block is an ordinary allocation, so one freed on
// another thread, or while its thread ends, goes back as usual.
[[maybe_unused]] constexpr std::size_t kStep = 16;  // unused where the sanitizers allocate plainly
constexpr std::size_t kClasses = 16;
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

#if defined(__SANITIZE_ADDRESS__)
#define CODEC_PLAIN_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CODEC_PLAIN_ALLOCATION 1
#endif
#endif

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

void Dictionary::set(std::string_view key, ObjectRef value) {
    for (auto& e : items) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    auto copy = std::make_unique<char[]>(key.size() + 1);
    std::copy(key.begin(), key.end(), copy.get());
    items.emplace_back(std::string_view(copy.get(), key.size()), std::move(value));
    ownKeys_.push_back(std::move(copy));
}

void Dictionary::setLasting(std::string_view key, ObjectRef value) {
    for (auto& e : items) {
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    }
    items.emplace_back(key, std::move(value));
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
