#pragma once
// Reference-counted objects, the deferred-release pool and the one `create()` template.
//
// Every engine object starts with one reference. `create()` hands that reference to the
// deferred-release pool, which drops it at the end of the frame; whoever wants to keep the
// object holds a `Ref<T>`. Screens never call retain or release themselves.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "blocks/Blocks.h"

namespace engine {

/// Small blocks (up to 1 KiB) from the calling thread's lists of freed ones: objects and the
/// entry blocks of dictionaries come from here. Any thread may give a block back.
void* smallBlock(std::size_t size);
void freeSmallBlock(void* block, std::size_t size) noexcept;
/// The small blocks the calling thread took and has not given back (a block given back on
/// another thread counts there), for the allocation counts of the benches.
std::int64_t smallBlocksTaken();

/// An allocator over the small blocks, for containers that many objects hold.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(smallBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { freeSmallBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const {
        return true;
    }
};

namespace detail {
// The count of a thread's live objects: each thread counts its own births and deaths without
// a locked instruction (see `liveObjectCount`).
struct ThreadCount {
    std::atomic<std::int64_t> live{0};
};
extern thread_local constinit ThreadCount* t_liveCount;
// The first object of a thread, or one ending after its thread's count was folded in.
void countSlowly(std::int64_t delta);
inline void countLive(std::int64_t delta) {
    if (ThreadCount* mine = t_liveCount) [[likely]]
        mine->live.store(mine->live.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
    else countSlowly(delta);
}
}  // namespace detail

class Object {
public:
    Object() { detail::countLive(1); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (hasLifeline_) [[unlikely]]
            endLifeline();
        detail::countLive(-1);
    }

    // Objects are small and many (the dictionaries and texts of decoded replies): each thread
    // keeps the blocks of the small sizes it freed and hands them out again.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) destroy();
    }
    /// Hands one reference to the deferred-release pool.
    Object* autorelease();
    int referenceCount() const { return refs_; }

    /// The creation step; derived classes add their own overloads with arguments.
    bool init() { return true; }

    /// A token that expires when this object dies; callback registries keep it so that an
    /// owner's end cancels its callbacks without any bookkeeping by the owner.
    std::weak_ptr<void> lifeline();

protected:
    /// For a class's own region factory: this object was made in a block of the thread's
    /// region, to which its block goes back when it ends.
    void madeInRegion() { inRegion_ = true; }

private:
    template <class T>
    friend T* makeInRegion();
    void destroy();
    void endLifeline() noexcept;

    int refs_ = 1;
    bool inRegion_ = false;  // made in a region: its block goes back to its region
    // Few objects are asked for a lifeline, and every object pays for its size: the tokens
    // are kept apart, and this says whether the object has one.
    bool hasLifeline_ = false;
};

/// A fresh object (one reference, no release pool) from the thread's current region: objects
/// made together and mostly ended together, such as the boxes and dictionaries of one decoded
/// reply, lie side by side in one region, which is freed when the last of them ends. Each is
/// an ordinary counted object in every other way; it must end on the thread that made it,
/// as every object here does.
template <class T>
T* makeInRegion() {
    void* block = blocks::regionBlock(sizeof(T));
    if (!block) return new T();
    T* made = ::new (block) T();
    made->inRegion_ = true;
    return made;
}

/// Gives `Self` a static `create(args...)`: construct, run `init(args...)`, hand to the pool;
/// a failed `init` deletes the object and yields null.
///     class Sprite : public Make<Sprite, Node> { ... bool init(const std::string& file); };
template <class Self, class Base = Object>
class Make : public Base {
public:
    using Base::Base;
    template <class... Args>
    static Self* create(Args&&... args) {
        auto* self = new Self();
        if (!self->init(std::forward<Args>(args)...)) {
            delete self;
            return nullptr;
        }
        self->autorelease();
        return self;
    }
};

/// A counted reference: keeps its object alive while it points to it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    /// Takes over the one reference a fresh `new` object starts with (no pool, no retain).
    static Ref adopt(T* p) {
        Ref r;
        r.p_ = p;
        return r;
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() {
        if (p_) p_->release();
    }

    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    Ref& operator=(T* p) { return *this = Ref(p); }

    T* get() const { return p_; }
    /// Gives up the reference without releasing it: the caller now owns it.
    T* leak() { return std::exchange(p_, nullptr); }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { *this = Ref(); }

private:
    T* p_ = nullptr;
};

/// The pool of references to drop at the end of the current frame.
class ReleasePool {
public:
    static ReleasePool& shared();
    /// A thread's pool ends with the thread: what is still pending goes then.
    ~ReleasePool() { drain(); }
    void add(Object* o) { pending_.push_back(o); }
    /// Drops every pending reference (objects released during the drain are drained too).
    void drain() {
        if (!pending_.empty()) drainPending();
    }

private:
    void drainPending();

    std::vector<Object*> pending_;
    std::vector<Object*> spare_;  // the batch being dropped
    bool draining_ = false;
};

/// Number of live engine objects, for leak checks in tests and benches.
std::int64_t liveObjectCount();

}  // namespace engine
