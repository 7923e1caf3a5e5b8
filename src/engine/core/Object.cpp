#include "engine/core/Object.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace engine {
namespace {

// --- the count of live objects ----------------------------------------------------------
// Every thread counts its own births and deaths without a locked instruction; the total adds
// them up, with the counts of the threads that have ended.

struct ThreadCount {
    std::atomic<std::int64_t> live{0};
};

struct Counts {
    std::mutex lock;
    std::vector<ThreadCount*> threads;
    std::int64_t ended = 0;
};

Counts& counts() {
    static auto* c = new Counts();  // never destroyed: threads may end after the statics
    return *c;
}

thread_local ThreadCount* t_count = nullptr;
thread_local bool t_countEnded = false;

// Folds the thread's count into the total of ended threads when the thread ends.
struct ThreadCountCloser {
    bool armed = false;
    ~ThreadCountCloser() {
        auto& c = counts();
        std::lock_guard<std::mutex> hold(c.lock);
        if (t_count) {
            c.ended += t_count->live.load(std::memory_order_relaxed);
            std::erase(c.threads, t_count);
            delete t_count;
            t_count = nullptr;
        }
        t_countEnded = true;
    }
};
thread_local ThreadCountCloser t_countCloser;

// The first object of a thread, or one dying at the thread's end.
[[gnu::noinline]] void countSlowly(std::int64_t delta) {
    auto& c = counts();
    std::lock_guard<std::mutex> hold(c.lock);
    if (t_countEnded) {
        c.ended += delta;
        return;
    }
    auto* mine = new ThreadCount();
    c.threads.push_back(mine);
    t_count = mine;
    t_countCloser.armed = true;
    mine->live.store(delta, std::memory_order_relaxed);
}

inline void countBy(std::int64_t delta) {
    if (ThreadCount* mine = t_count) mine->live.store(mine->live.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
    else countSlowly(delta);
}

// --- the blocks of small objects --------------------------------------------------------
// Sizes up to 1 KiB in steps of 16; each thread keeps up to 32 MiB of freed blocks (the
// objects of a list reply of some ten thousand elements) on lists, one for each size,
// threaded through the blocks themselves. A block is an ordinary allocation,
// so one freed on another thread, or after its thread's list has closed, goes back as usual.

[[maybe_unused]] constexpr std::size_t kStep = 16;  // unused where the sanitizers allocate plainly
constexpr std::size_t kClasses = 64;
[[maybe_unused]] constexpr std::size_t kKeepBytes = std::size_t{32} << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct BlockLists {
    FreeBlock* head[kClasses];
    std::size_t bytes;  // kept on the lists
    bool armed;   // the closer below is in place
    bool closed;  // the thread is ending: blocks go straight back
};

thread_local BlockLists t_blocks{};  // constant-initialised: usable until the thread's end

struct BlockListsCloser {
    int touched = 0;
    ~BlockListsCloser() {
        for (std::size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = t_blocks.head[c]) {
                t_blocks.head[c] = b->next;
                std::free(b);
            }
        }
        t_blocks.bytes = 0;
        t_blocks.closed = true;
    }
};
thread_local BlockListsCloser t_closer;

}  // namespace

namespace region {

constexpr std::uint32_t kHeadBytes = (sizeof(Head) + 15) / 16 * 16;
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

std::int64_t liveObjectCount() {
    auto& c = counts();
    std::lock_guard<std::mutex> hold(c.lock);
    std::int64_t total = c.ended;
    for (auto* t : c.threads) total += t->live.load(std::memory_order_relaxed);
    return total;
}

namespace {
thread_local std::int64_t t_smallBlocks = 0;
}

void* smallBlock(std::size_t size) {
    void* block = Object::operator new(size);
    ++t_smallBlocks;
    return block;
}
void freeSmallBlock(void* block, std::size_t size) noexcept {
    --t_smallBlocks;
    Object::operator delete(block, size);
}
std::int64_t smallBlocksTaken() { return t_smallBlocks; }

void* Object::operator new(std::size_t size) {
#ifndef COMPANION_PLAIN_ALLOCATION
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

void Object::operator delete(void* block, std::size_t size) noexcept {
#ifndef COMPANION_PLAIN_ALLOCATION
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

Object::Object() { countBy(1); }
Object::~Object() {
    delete lifeline_;
    countBy(-1);
}

void Object::destroy() {
    if (!inRegion_) {
        delete this;
        return;
    }
    this->~Object();  // the whole object's destructor: it is virtual
    freeRegionBlock(this);
}

Object* Object::autorelease() {
    ReleasePool::shared().add(this);
    return this;
}

std::weak_ptr<void> Object::lifeline() {
    if (!lifeline_) lifeline_ = new std::shared_ptr<void>(std::make_shared<char>(0));
    return *lifeline_;
}

ReleasePool& ReleasePool::shared() {
    // One pool per thread: a sandbox server decoding on its own thread keeps its own.
    static thread_local ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    if (draining_) {  // a drain from within a release: the outer one is using the spare list
        while (!pending_.empty()) {
            std::vector<Object*> batch;
            batch.swap(pending_);
            for (Object* o : batch) o->release();
        }
        return;
    }
    draining_ = true;
    // The two lists trade places and keep their blocks, so that a frame's adds take none.
    while (!pending_.empty()) {
        spare_.swap(pending_);
        for (Object* o : spare_) o->release();
        spare_.clear();
    }
    draining_ = false;
}

}  // namespace engine
