#pragma once
// The values the compiled codecs read and write: unsigned number boxes, texts, arrays and
// dictionaries, shared by reference count. The codecs stand alone, so these are their own
// and not the application's.

#include <cstdint>
#include <functional>
#include <map>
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

/// Where the boxes write their log lines; nothing is written until a sink is set.
void setLogSink(std::function<void(const char*)> sink);
void log(const char* line);

/// An unsigned 8-bit box.
class CCUChar final : public Object {
public:
    explicit CCUChar(std::uint8_t v) : value(v) {}
    static std::shared_ptr<CCUChar> create(std::uint8_t v) { return std::make_shared<CCUChar>(v); }
    std::uint8_t value;
};

/// An unsigned 16-bit box. Its end is logged, as it always has been.
class CCUShort final : public Object {
public:
    explicit CCUShort(std::uint16_t v) : value(v) {}
    ~CCUShort() override;
    static std::shared_ptr<CCUShort> create(std::uint16_t v) { return std::make_shared<CCUShort>(v); }
    std::uint16_t value;
};

/// An unsigned 32-bit box.
class CCUInt final : public Object {
public:
    explicit CCUInt(std::uint32_t v) : value(v) {}
    static std::shared_ptr<CCUInt> create(std::uint32_t v) { return std::make_shared<CCUInt>(v); }
    std::uint32_t value;
};

/// An unsigned 64-bit box.
class CCULong final : public Object {
public:
    explicit CCULong(std::uint64_t v) : value(v) {}
    static std::shared_ptr<CCULong> create(std::uint64_t v) { return std::make_shared<CCULong>(v); }
    std::uint64_t value;
};

/// A text.
class String final : public Object {
public:
    explicit String(std::string v) : value(std::move(v)) {}
    static std::shared_ptr<String> create(std::string v) { return std::make_shared<String>(std::move(v)); }
    std::string value;
};

/// Objects in order: a decoded list, or the values of a request's bare-value list.
class Array final : public Object {
public:
    static std::shared_ptr<Array> create() { return std::make_shared<Array>(); }
    void add(ObjectRef o) { items.push_back(std::move(o)); }
    std::size_t size() const { return items.size(); }
    Object* at(std::size_t i) const { return i < items.size() ? items[i].get() : nullptr; }
    std::vector<ObjectRef> items;
};

/// Text keys to objects: a request, a reply, a list element or a record.
class Dictionary final : public Object {
public:
    static std::shared_ptr<Dictionary> create() { return std::make_shared<Dictionary>(); }
    void set(std::string_view key, ObjectRef value) { items.insert_or_assign(std::string(key), std::move(value)); }
    Object* get(std::string_view key) const {
        auto it = items.find(key);
        return it == items.end() ? nullptr : it->second.get();
    }
    /// The object under the key if it is a T, else null.
    template <class T>
    T* getAs(std::string_view key) const { return dynamic_cast<T*>(get(key)); }
    std::size_t size() const { return items.size(); }
    std::map<std::string, ObjectRef, std::less<>> items;
};

}  // namespace codec
