#include "engine/core/Object.h"

#include <atomic>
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

}  // namespace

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
    void* block = blocks::smallBlock(size);
    ++t_smallBlocks;
    return block;
}
void freeSmallBlock(void* block, std::size_t size) noexcept {
    --t_smallBlocks;
    blocks::freeSmallBlock(block, size);
}
std::int64_t smallBlocksTaken() { return t_smallBlocks; }

void* Object::operator new(std::size_t size) { return blocks::smallBlock(size); }
void Object::operator delete(void* block, std::size_t size) noexcept { blocks::freeSmallBlock(block, size); }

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
    blocks::freeRegionBlock(this);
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
