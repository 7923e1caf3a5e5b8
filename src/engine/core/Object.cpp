#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::int64_t> g_live{0};
}

std::int64_t liveObjectCount() { return g_live.load(); }

Object::Object() { ++g_live; }
Object::~Object() { --g_live; }

void Object::release() {
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::shared().add(this);
    return this;
}

std::weak_ptr<void> Object::lifeline() {
    if (!lifeline_) lifeline_ = std::make_shared<char>(0);
    return lifeline_;
}

ReleasePool& ReleasePool::shared() {
    // One pool per thread: a sandbox server decoding on its own thread keeps its own.
    static thread_local ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    while (!pending_.empty()) {
        std::vector<Object*> batch;
        batch.swap(pending_);
        for (Object* o : batch) o->release();
    }
}

}  // namespace engine
