#include "blocks/Blocks.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace blocks {

// --- the lists of freed small blocks -----------------------------------------------------
// Sizes up to 1 KiB in steps of 16; each thread keeps up to 32 MiB of freed blocks (the
// objects of a list reply of some ten thousand elements) on lists, one for each size,
// threaded through the blocks themselves. A block is an ordinary allocation, so one freed on
// another thread, or after its thread's lists have closed, goes back as usual.

namespace {

[[maybe_unused]] constexpr std::size_t kStep = 16;  // unused where the sanitizers allocate plainly
constexpr std::size_t kClasses = 64;
[[maybe_unused]] constexpr std::size_t kKeepBytes = std::size_t{32} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct BlockLists {
    FreeBlock* head[kClasses];
    std::size_t bytes;  // kept on the lists
    bool armed;  // the closer below is in place
    bool closed;  // the thread is ending: blocks go straight back
};

thread_local BlockLists t_blocks{};  // constant-initialised: usable until the thread's end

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

void* smallBlock(std::size_t size) {
#ifndef BLOCKS_PLAIN_ALLOCATION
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

void freeSmallBlock(void* block, std::size_t size) noexcept {
#ifndef BLOCKS_PLAIN_ALLOCATION
    const std::size_t c = (size + kStep - 1) / kStep - 1;
    if (c < kClasses) {
        if (!t_blocks.closed && t_blocks.bytes < kKeepBytes) {
            if (!t_blocks.armed) {
                t_closer.touched = 1;  // the lists are emptied at the thread's end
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

// --- the regions -------------------------------------------------------------------------

namespace region {

thread_local constinit Regions t_regions{};  // constant-initialised: usable until the thread's end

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

}  // namespace blocks
