#pragma once
// The values the compiled codecs read and write: unsigned number boxes, texts, arrays and
// dictionaries, shared by reference count. The codecs stand alone, so these are their own
// and not the application's.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "blocks/Blocks.h"

// What a decoder does for every field and every dictionary is kept inline even in the
// largest generated decoders, where the compiler would otherwise call out for it.
#if defined(__GNUC__) || defined(__clang__)
#define CODEC_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define CODEC_ALWAYS_INLINE inline
#endif

namespace codec {

class FieldReader;
template <class T>
class Ref;

/// The base of every value: counted by the references that hold it, on the one thread that
/// uses it (a decoded reply is read where it was decoded), so that no count is locked.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() const { ++refs_; }
    void release() const {
        if (--refs_ == 0) destroy();
    }

private:
    template <class T, class... Args>
    friend Ref<T> makeBox(Args&&... args);
    friend class Dictionary;
    inline void destroy() const;

    mutable std::uint32_t refs_ = 0;
    bool inRegion_ = false;  // its block lies in a region (below) and goes back there
};

/// A counted reference to a box or container.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& o) noexcept : p_(o.leak()) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    /// Gives up the reference without dropping it.
    T* leak() { return std::exchange(p_, nullptr); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};
using ObjectRef = Ref<Object>;

// Ends the object and gives back its block: a region's or the heap's.
inline void Object::destroy() const {
    if (!inRegion_) {
        delete this;
        return;
    }
    auto* self = const_cast<Object*>(this);
    self->~Object();  // the whole box's destructor: it is virtual
    blocks::freeRegionBlock(self);
}

// The containers' entries take small blocks, and the boxes themselves region blocks: the
// boxes of one decoded reply are made one after another and lie side by side, and a region is
// freed when the last box in it ends.

template <class T>
struct BoxAllocator {
    using value_type = T;
    BoxAllocator() = default;
    template <class U>
    BoxAllocator(const BoxAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(blocks::smallBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { blocks::freeSmallBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BoxAllocator<U>&) const {
        return true;
    }
};

/// A new box or container with one reference, in a block of the thread's region.
template <class T, class... Args>
CODEC_ALWAYS_INLINE Ref<T> makeBox(Args&&... args) {
    if (void* block = blocks::regionBlock(sizeof(T))) {
        T* made = ::new (block) T(std::forward<Args>(args)...);
        made->inRegion_ = true;
        return Ref<T>(made);
    }
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Where the boxes write their log lines; nothing is written until a sink is set.
void setLogSink(std::function<void(const char*)> sink);
void log(const char* line);
namespace detail {
extern bool g_logging;  // a sink is set
}
/// True when a sink is set: a line would be written somewhere.
inline bool logging() { return detail::g_logging; }

/// An unsigned 8-bit box.
class CCUChar final : public Object {
public:
    explicit CCUChar(std::uint8_t v) : value(v) {}
    static Ref<CCUChar> create(std::uint8_t v) { return makeBox<CCUChar>(v); }
    std::uint8_t value;
};

/// An unsigned 16-bit box. Its end is logged, as it always has been.
class CCUShort final : public Object {
public:
    explicit CCUShort(std::uint16_t v) : value(v) {}
    ~CCUShort() override;
    static Ref<CCUShort> create(std::uint16_t v) { return makeBox<CCUShort>(v); }
    std::uint16_t value;
};

/// An unsigned 32-bit box.
class CCUInt final : public Object {
public:
    explicit CCUInt(std::uint32_t v) : value(v) {}
    static Ref<CCUInt> create(std::uint32_t v) { return makeBox<CCUInt>(v); }
    std::uint32_t value;
};

/// An unsigned 64-bit box.
class CCULong final : public Object {
public:
    explicit CCULong(std::uint64_t v) : value(v) {}
    static Ref<CCULong> create(std::uint64_t v) { return makeBox<CCULong>(v); }
    std::uint64_t value;
};

/// A text.
class String final : public Object {
public:
    explicit String(std::string v) : value(std::move(v)) {}
    explicit String(std::string_view v) : value(v) {}
    static Ref<String> create(std::string v) { return makeBox<String>(std::move(v)); }
    std::string value;
};

/// Objects in order: a decoded list, or the values of a request's bare-value list.
class Array final : public Object {
public:
    static Ref<Array> create() { return makeBox<Array>(); }
    void add(ObjectRef o) { items.push_back(std::move(o)); }
    std::size_t size() const { return items.size(); }
    Object* at(std::size_t i) const { return i < items.size() ? items[i].get() : nullptr; }
    std::vector<ObjectRef, BoxAllocator<ObjectRef>> items;
};

/// Text keys to objects: a request, a reply, a list element or a record. The few entries lie
/// in one block in the order they were set and are found by a scan; a decoder's dictionary,
/// made for the number of fields it reads, has that block right behind itself.
///
/// A decoded number is held in its entry as it is; its box (`CCUChar`, `CCUShort`, `CCUInt`
/// or `CCULong`, by its width) is made the first time someone asks for the object and is
/// kept in the entry from then on, so that every later `get` gives the same box.
class Dictionary final : public Object {
    friend class FieldReader;  // fills a row of decoded numbers straight into the entries

public:
    static Ref<Dictionary> create() { return makeBox<Dictionary>(); }
    /// A dictionary with room for `n` entries.
    static Ref<Dictionary> create(std::size_t n);
    Dictionary() = default;
    ~Dictionary() override;

    /// Stores under a copy of `key`.
    void set(std::string_view key, ObjectRef value);
    /// Stores under `key` itself, a text that outlives the dictionary (a literal: the names
    /// the generated decoders write).
    void setLasting(std::string_view key, ObjectRef value);
    /// `setLasting` for a key known not to be there yet (a decoder's fields name each key of
    /// their dictionary once): no search.
    CODEC_ALWAYS_INLINE void addLasting(std::string_view key, ObjectRef value) {
        add(key, Held::Object, 0, value.leak());
    }
    /// `addLasting` for a number of one of the box types, held as a number until its box is
    /// asked for.
    template <class Box>
    CODEC_ALWAYS_INLINE void addNumber(std::string_view key, decltype(Box::value) value) {
        add(key, heldOf<Box>(), static_cast<std::uint64_t>(value), nullptr);
    }
    /// `addNumber` for a number of `width` bytes (1, 2, 4 or 8): held as the box of that width.
    CODEC_ALWAYS_INLINE void addNumberOfWidth(std::string_view key, std::size_t width, std::uint64_t value) {
        if (size_ == capacity_) [[unlikely]]
            grow(capacity_ ? 2 * capacity_ : 8);
        const auto held = static_cast<Held>(std::countr_zero(width) + 1);  // 1, 2, 4, 8: U8 to U64
        Entry& e = entries_[size_++];
        e.key = key.data();
        e.keySize = static_cast<std::uint32_t>(key.size());
        e.held = held;
        e.value.number = value;
        shorts_ += held == Held::U16;
    }
    Object* get(std::string_view key) const {
        for (std::uint32_t i = 0; i < size_; ++i) {
            Entry& e = entries_[i];
            if (e.keySize == key.size() && std::char_traits<char>::compare(e.key, key.data(), key.size()) == 0)
                return e.held == Held::Object ? e.value.object : box(i);
        }
        return nullptr;
    }
    /// The object under the key if it is a T, else null.
    template <class T>
    T* getAs(std::string_view key) const {
        return dynamic_cast<T*>(get(key));
    }
    std::size_t size() const { return size_; }
    void reserve(std::size_t n) {
        if (n > capacity_) grow(n);
    }

private:
    enum class Held : std::uint8_t { Object, U8, U16, U32, U64 };
    template <class Box>
    static constexpr Held heldOf() {
        if constexpr (std::is_same_v<Box, CCUChar>) return Held::U8;
        else if constexpr (std::is_same_v<Box, CCUShort>) return Held::U16;
        else if constexpr (std::is_same_v<Box, CCUInt>) return Held::U32;
        else {
            static_assert(std::is_same_v<Box, CCULong>, "a number box");
            return Held::U64;
        }
    }

    /// A key (a text that outlives the dictionary) and its object (one reference held) or
    /// number. Plain bytes: the dictionary moves and ends them.
    struct Entry {
        const char* key;
        std::uint32_t keySize;
        Held held;
        union {
            Object* object;
            std::uint64_t number;
        } value;
    };
    /// The first entries are marked in a mask when they hold an object, so that the end
    /// visits those alone; any entries beyond are looked at one by one.
    static constexpr std::uint32_t kMarked = 64;
    static std::uint64_t mark(std::uint32_t i) { return i < kMarked ? std::uint64_t{1} << i : 0; }

    CODEC_ALWAYS_INLINE void add(std::string_view key, Held held, std::uint64_t n, Object* object) {
        if (size_ == capacity_) [[unlikely]]
            grow(capacity_ ? 2 * capacity_ : 8);
        const std::uint32_t i = size_++;
        Entry& e = entries_[i];
        e.key = key.data();
        e.keySize = static_cast<std::uint32_t>(key.size());
        e.held = held;
        if (held == Held::Object) {
            e.value.object = object;
            objects_ |= mark(i);
        } else {
            e.value.number = n;
            if (held == Held::U16) ++shorts_;
        }
    }
    /// Stores under `key` itself: over the entry of that key, or in a new one.
    void put(std::string_view key, ObjectRef value);
    /// Makes the box of number entry `i`, which holds it from then on.
    Object* box(std::uint32_t i) const;
    /// Ends what entry `i` holds, before something else is stored over it.
    void end(std::uint32_t i) noexcept;
    void grow(std::size_t n);
    static Ref<Dictionary> createApart(std::size_t n);

    Entry* entries_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    mutable std::uint64_t objects_ = 0;  // the marked entries that hold an object
    mutable std::uint32_t shorts_ = 0;  // the 16-bit numbers not yet boxed: each end is logged
    bool ownBlock_ = false;  // `entries_` is a block of its own, not the one behind the dictionary
    char* ownKeys_ = nullptr;  // the copied keys the entries point into, each block naming the next
};

CODEC_ALWAYS_INLINE Ref<Dictionary> Dictionary::create(std::size_t n) {
    // The entries lie right behind the dictionary, in the same block of the region.
    constexpr std::size_t head = (sizeof(Dictionary) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);
    if (n > 0 && n <= (blocks::region::kLargest - head) / sizeof(Entry)) [[likely]] {
        if (void* block = blocks::regionBlock(head + n * sizeof(Entry))) [[likely]] {
            auto* made = ::new (block) Dictionary();
            made->inRegion_ = true;
            made->entries_ = reinterpret_cast<Entry*>(static_cast<char*>(block) + head);
            made->capacity_ = static_cast<std::uint32_t>(n);
            return Ref<Dictionary>(made);
        }
    }
    return createApart(n);
}

}  // namespace codec
