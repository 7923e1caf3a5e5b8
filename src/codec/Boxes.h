#pragma once
// The values the compiled codecs read and write: unsigned number boxes, texts, arrays and
// dictionaries, shared by reference count. The codecs stand alone, so these are their own
// and not the application's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace codec {

class Object {
public:
    virtual ~Object() = default;
};
using ObjectRef = std::shared_ptr<Object>;

/// Blocks for the boxes, from the calling thread's lists of freed ones (any thread may give
/// one back); a decoded reply is a box per field, made and dropped by the thousand.
void* boxBlock(std::size_t size);
void freeBoxBlock(void* block, std::size_t size) noexcept;

template <class T>
struct BoxAllocator {
    using value_type = T;
    BoxAllocator() = default;
    template <class U>
    BoxAllocator(const BoxAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(boxBlock(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { freeBoxBlock(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BoxAllocator<U>&) const { return true; }
};

/// A new box or container, shared by reference count, in one block from the lists above.
template <class T, class... Args>
std::shared_ptr<T> makeBox(Args&&... args) {
    return std::allocate_shared<T>(BoxAllocator<T>(), std::forward<Args>(args)...);
}

/// Where the boxes write their log lines; nothing is written until a sink is set.
void setLogSink(std::function<void(const char*)> sink);
void log(const char* line);

/// An unsigned 8-bit box.
class CCUChar final : public Object {
public:
    explicit CCUChar(std::uint8_t v) : value(v) {}
    static std::shared_ptr<CCUChar> create(std::uint8_t v) { return makeBox<CCUChar>(v); }
    std::uint8_t value;
};

/// An unsigned 16-bit box. Its end is logged, as it always has been.
class CCUShort final : public Object {
public:
    explicit CCUShort(std::uint16_t v) : value(v) {}
    ~CCUShort() override;
    static std::shared_ptr<CCUShort> create(std::uint16_t v) { return makeBox<CCUShort>(v); }
    std::uint16_t value;
};

/// An unsigned 32-bit box.
class CCUInt final : public Object {
public:
    explicit CCUInt(std::uint32_t v) : value(v) {}
    static std::shared_ptr<CCUInt> create(std::uint32_t v) { return makeBox<CCUInt>(v); }
    std::uint32_t value;
};

/// An unsigned 64-bit box.
class CCULong final : public Object {
public:
    explicit CCULong(std::uint64_t v) : value(v) {}
    static std::shared_ptr<CCULong> create(std::uint64_t v) { return makeBox<CCULong>(v); }
    std::uint64_t value;
};

/// A text.
class String final : public Object {
public:
    explicit String(std::string v) : value(std::move(v)) {}
    static std::shared_ptr<String> create(std::string v) { return makeBox<String>(std::move(v)); }
    std::string value;
};

/// Objects in order: a decoded list, or the values of a request's bare-value list.
class Array final : public Object {
public:
    static std::shared_ptr<Array> create() { return makeBox<Array>(); }
    void add(ObjectRef o) { items.push_back(std::move(o)); }
    std::size_t size() const { return items.size(); }
    Object* at(std::size_t i) const { return i < items.size() ? items[i].get() : nullptr; }
    std::vector<ObjectRef> items;
};

/// Text keys to objects: a request, a reply, a list element or a record. The few entries lie
/// in one block in the order they were set and are found by a scan.
class Dictionary final : public Object {
public:
    using Entry = std::pair<std::string_view, ObjectRef>;

    static std::shared_ptr<Dictionary> create() { return makeBox<Dictionary>(); }
    /// Stores under a copy of `key`.
    void set(std::string_view key, ObjectRef value);
    /// Stores under `key` itself, a text that outlives the dictionary (a literal: the names
    /// the generated decoders write).
    void setLasting(std::string_view key, ObjectRef value);
    /// `setLasting` for a key known not to be there yet (a decoder's fields name each key of
    /// their dictionary once): no search.
    void addLasting(std::string_view key, ObjectRef value) {
        if (items.capacity() == 0) items.reserve(8);
        items.emplace_back(key, std::move(value));
    }
    Object* get(std::string_view key) const {
        for (const auto& e : items)
            if (e.first == key) return e.second.get();
        return nullptr;
    }
    /// The object under the key if it is a T, else null.
    template <class T>
    T* getAs(std::string_view key) const { return dynamic_cast<T*>(get(key)); }
    std::size_t size() const { return items.size(); }
    void reserve(std::size_t n) { items.reserve(n); }
    std::vector<Entry, BoxAllocator<Entry>> items;

private:
    std::vector<std::unique_ptr<char[]>> ownKeys_;  // the copied keys that `items` points into
};

}  // namespace codec
