#pragma once
// Memory for the many small objects a decoded reply and the engine make: each thread's lists
// of freed small blocks, and its regions, in which objects made together lie side by side.
// The compiled codecs and the engine share it; it knows neither.

#include <cstddef>
#include <cstdint>

// The sanitizers see each block as its own allocation.
#if defined(__SANITIZE_ADDRESS__)
#define BLOCKS_PLAIN_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLOCKS_PLAIN_ALLOCATION 1
#endif
#endif

namespace blocks {

/// A block of `size` bytes: up to 1 KiB from the calling thread's lists of freed ones, larger
/// ones from the heap. Any thread may give a block back.
void* smallBlock(std::size_t size);
void freeSmallBlock(void* block, std::size_t size) noexcept;

namespace region {
// A region is a block of kBytes at an address that is a multiple of its size, so that a
// block in it finds its region's head by rounding its address down. The thread hands out
// blocks from its current region one after another; the head counts those still in use. A
// region that is no longer current is freed when its count falls to zero; the current one
// starts again from its beginning then.
constexpr std::size_t kBytes = std::size_t{32} << 10;
constexpr std::size_t kLargest = 1024;
struct Head {
    std::uint32_t live;  // blocks handed out and not yet given back
    std::uint32_t used;  // bytes handed out from the start, the head included
    bool current;  // the thread's current region
};
constexpr std::uint32_t kHeadBytes = (sizeof(Head) + 15) / 16 * 16;
struct Regions {
    Head* current;
    Head* spare;  // an emptied region kept for the next
    bool armed;  // the thread's closer is in place
    bool closed;  // the thread is ending: no more regions
};
extern thread_local constinit Regions t_regions;  // constant-initialised: no guard on its uses
void* blockSlowly(std::size_t size) noexcept;
void emptied(Head* head) noexcept;
}  // namespace region

/// A block of `size` bytes from the calling thread's current region, or null (a size over
/// `region::kLargest`, a thread that is ending, or a build that allocates plainly for the
/// sanitizers). What is made in it must end on the thread that made it.
inline void* regionBlock(std::size_t size) noexcept {
#ifdef BLOCKS_PLAIN_ALLOCATION
    (void)size;
    return nullptr;
#else
    if (size > region::kLargest) return nullptr;
    size = (size + 15) & ~std::size_t{15};
    if (region::Head* r = region::t_regions.current; r && r->used + size <= region::kBytes) {
        void* block = reinterpret_cast<char*>(r) + r->used;
        r->used += static_cast<std::uint32_t>(size);
        ++r->live;
        return block;
    }
    return region::blockSlowly(size);
#endif
}

/// Gives back a block of a region; the region is freed when its last block comes back.
inline void freeRegionBlock(void* block) noexcept {
    auto* r = reinterpret_cast<region::Head*>(reinterpret_cast<std::uintptr_t>(block) & ~(region::kBytes - 1));
    if (--r->live == 0) region::emptied(r);
}

}  // namespace blocks
