#include "engine/core/Object.h"

#include <atomic>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// --- the count of live objects ----------------------------------------------------------
// Every thread counts its own births and deaths without a locked instruction; the total adds
// them up, with the counts of the threads that have ended.

struct Counts {
    std::mutex lock;
    std::vector<detail::ThreadCount*> threads;
    std::int64_t ended = 0;
};

Counts& counts() {
    static auto* c = new Counts();  // never destroyed: threads may end after the statics
    return *c;
}

thread_local bool t_countEnded = false;

// Folds the thread's count into the total of ended threads when the thread ends.
struct ThreadCountCloser {
    bool armed = false;
    ~ThreadCountCloser() {
        auto& c = counts();
        std::lock_guard<std::mutex> hold(c.lock);
        if (detail::ThreadCount* mine = detail::t_liveCount) {
            c.ended += mine->live.load(std::memory_order_relaxed);
            std::erase(c.threads, mine);
            delete mine;
            detail::t_liveCount = nullptr;
        }
        t_countEnded = true;
    }
};
thread_local ThreadCountCloser t_countCloser;

}  // namespace

namespace detail {

thread_local constinit ThreadCount* t_liveCount = nullptr;

void countSlowly(std::int64_t delta) {
    auto& c = counts();
    std::lock_guard<std::mutex> hold(c.lock);
    if (t_countEnded) {
        c.ended += delta;
        return;
    }
    auto* mine = new ThreadCount();
    c.threads.push_back(mine);
    t_liveCount = mine;
    t_countCloser.armed = true;
    mine->live.store(delta, std::memory_order_relaxed);
}

}  // namespace detail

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

// --- lifelines ---------------------------------------------------------------------------
// The tokens of the few objects asked for one, by object. An object may be asked on another
// thread than the one it ends on, so they are kept under a lock.

namespace {
struct Lifelines {
    std::mutex lock;
    std::unordered_map<const Object*, std::shared_ptr<void>> tokens;
};
Lifelines& lifelines() {
    static auto* l = new Lifelines();  // never destroyed: objects may end after the statics
    return *l;
}
}  // namespace

std::weak_ptr<void> Object::lifeline() {
    auto& l = lifelines();
    std::lock_guard<std::mutex> hold(l.lock);
    std::shared_ptr<void>& token = l.tokens[this];
    if (!token) token = std::make_shared<char>(0);
    hasLifeline_ = true;
    return token;
}

void Object::endLifeline() noexcept {
    std::shared_ptr<void> token;  // expires outside the lock
    auto& l = lifelines();
    std::lock_guard<std::mutex> hold(l.lock);
    if (auto it = l.tokens.find(this); it != l.tokens.end()) {
        token = std::move(it->second);
        l.tokens.erase(it);
    }
}

ReleasePool& ReleasePool::shared() {
    // One pool per thread: a sandbox server decoding on its own thread keeps its own.
    static thread_local ReleasePool pool;
    return pool;
}

void ReleasePool::drainPending() {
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
