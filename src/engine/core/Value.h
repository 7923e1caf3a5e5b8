#pragma once
// Value boxes and the containers of decoded messages.
//
// A reply from a game server is a `Dictionary` of boxes; a list inside it is a `Dictionary`
// keyed "0", "1", ... in element order. Screens read fields only through the typed readers
// below, which accept any integer or text box, give 0 or an empty text for a missing field
// and never fail on a wrong type.

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A box holding one value: integers, texts, flags and numbers all read the same way.
class ValueBox : public Object {
public:
    virtual std::optional<std::int64_t> asInteger() const { return std::nullopt; }
    virtual std::optional<double> asReal() const;
    virtual std::optional<std::string> asText() const;
};

/// Reads a decimal integer from a text, leading blanks and a sign allowed; none if it has none.
std::optional<std::int64_t> parseInteger(std::string_view text);

class Dictionary;
class Array;

/// The general value box; instantiated for the wire types (char, unsigned char, short, int,
/// unsigned long long, std::string), for bool and double, and for a held `Dictionary*`.
template <class T>
class CocoData : public ValueBox {
public:
    T value{};

    static CocoData* create(T v) {
        auto* box = new CocoData();
        box->value = std::move(v);
        box->autorelease();
        return box;
    }

    std::optional<std::int64_t> asInteger() const override {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return parseInteger(value);
        } else {
            return std::nullopt;
        }
    }
    std::optional<double> asReal() const override {
        if constexpr (std::is_floating_point_v<T>) return value;
        else return ValueBox::asReal();
    }
    std::optional<std::string> asText() const override {
        if constexpr (std::is_same_v<T, std::string>) return value;
        else if constexpr (std::is_floating_point_v<T>) return std::to_string(value);
        else return ValueBox::asText();
    }
};

/// A box that holds a dictionary (request lists and records); it keeps one reference to it.
template <>
class CocoData<Dictionary*> : public ValueBox {
public:
    Dictionary* value = nullptr;
    static CocoData* create(Dictionary* d);
    ~CocoData() override;
};

/// An unsigned 32-bit box: the payload of ingot, power and coin notifications.
class CCUInt : public ValueBox {
public:
    std::uint32_t value = 0;
    static CCUInt* create(std::uint32_t v);
    std::optional<std::int64_t> asInteger() const override { return value; }
};

/// An unsigned 8-bit box.
class CCUChar : public ValueBox {
public:
    std::uint8_t value = 0;
    static CCUChar* create(std::uint8_t v);
    std::optional<std::int64_t> asInteger() const override { return value; }
};

/// Shorthand factories for the boxes used most.
inline CocoData<std::string>* box(std::string s) { return CocoData<std::string>::create(std::move(s)); }
inline CocoData<int>* boxInt(int v) { return CocoData<int>::create(v); }

/// A key text that outlives every dictionary (a literal, or one made by `lastingKey`): a
/// dictionary keeps the pointer and makes no copy of it.
struct LastingKey {
    explicit LastingKey(std::string_view t) : text(t) {}
    std::string_view text;
};

/// The one lasting copy of `text`, made on its first use and kept for the life of the
/// process: the field names of the protocol templates, which come and go with their cache.
LastingKey lastingKey(std::string_view text);

/// Text keys to objects, with typed readers. Keys iterate in sorted order.
///
/// The entries lie in one block. A list ("0", "1", ... in element order, as decoded) is
/// looked up by its index; a small record by a scan of its few keys; a large one by halving.
/// The block is put in key order when someone iterates it or looks into a large one. A
/// decoder's dictionary, made for the number of entries it reads, has its block right behind
/// itself in its region block; one that grows past that moves its entries to a block of its own.
///
/// A decoder's integers are held in their entries as plain numbers; each one's box (the
/// `CocoData` of its wire type) is made the first time someone asks for the object, and is
/// held in the entry from then on, so that every later `get` gives the same box. The typed
/// readers read such a number without making a box. Short keys lie in their entries, long
/// ones are copied to a block of their own, and lasting ones are not copied at all.
class Dictionary : public Make<Dictionary> {
public:
    /// What `items()` lists: each key with its object.
    using Map = std::vector<std::pair<std::string, Ref<Object>>>;

    Dictionary() = default;
    ~Dictionary() override;

    /// A fresh dictionary (one reference, no release pool) in the thread's region, as
    /// `makeInRegion<Dictionary>()` makes one, with room for `fields` entries right behind it
    /// and ready to be filled as `reserveRecord` readies one: a decoder's record or list element.
    static Dictionary* makeRecordInRegion(std::size_t fields);
    /// The same for a decoder's list of `count` elements, to be filled by `adoptNext`.
    static Dictionary* makeListInRegion(std::size_t count);

    void set(std::string key, Object* value);
    /// `set` for a value the caller made with `new`: the dictionary takes over its one
    /// reference, so a decoder's boxes go to no release pool.
    void adopt(std::string key, Object* fresh);
    /// `adopt` under a key the caller knows is not there yet (a decoder whose template names
    /// each field once): no search.
    void adoptNew(std::string_view key, Object* fresh);
    void adoptNew(LastingKey key, Object* fresh) {
        // A record being filled keeps no order (and has no listing): the entry goes at the end.
        if (fresh && order_ == Order::Loose && size_ < capacity_) [[likely]] {
            ::new (entries_ + size_) Entry(key, fresh);
            ++size_;
        } else {
            adoptNewSlowly(key, fresh);
        }
    }
    /// `adoptNew` under the next index of a list ("0", then "1", ...).
    void adoptNext(Object* fresh) {
        if (fresh && order_ == Order::Indexed && size_ < capacity_) [[likely]] {
            changed();
            ::new (entries_ + size_) Entry(size_, fresh);
            ++size_;
        } else {
            adoptNextSlowly(fresh);
        }
    }
    /// How an entry holds its value: an object, or a number of one of the wire types.
    enum class Held : std::uint8_t { Object, Char, UChar, Short, Int, ULongLong };

    /// A decoded integer of a wire type (char, unsigned char, short, int, unsigned long
    /// long), held as a number until its box is asked for. `fresh`: the key is not there yet.
    template <class T>
    void putNumber(LastingKey key, T value, bool fresh) {
        if (fresh && order_ == Order::Loose && size_ < capacity_) [[likely]] {
            ::new (entries_ + size_) Entry(key, heldOf<T>(), static_cast<std::int64_t>(value));
            ++size_;
        } else {
            putHeld(key.text, true, heldOf<T>(), static_cast<std::int64_t>(value), fresh);
        }
    }
    template <class T>
    void putNumber(std::string_view key, T value, bool fresh) {
        putHeld(key, false, heldOf<T>(), static_cast<std::int64_t>(value), fresh);
    }
    /// `putNumber` for a decoder that learns the wire type as it reads: `kind` names it (not
    /// `Held::Object`), and `value` is the number as that type converts to 64 bits.
    void putNumber(LastingKey key, Held kind, std::int64_t value, bool fresh) {
        if (fresh && order_ == Order::Loose && size_ < capacity_) [[likely]] {
            ::new (entries_ + size_) Entry(key, kind, value);
            ++size_;
        } else {
            putHeld(key.text, true, kind, value, fresh);
        }
    }
    void putNumber(std::string_view key, Held kind, std::int64_t value, bool fresh) {
        putHeld(key, false, kind, value, fresh);
    }
    void remove(std::string_view key);
    void clear();
    /// Room for `n` entries without growing.
    void reserve(std::size_t n) {
        if (n > capacity_) moveEntries(n, false);
    }
    /// `reserve` for a record about to be filled field by field: its entries are kept in the
    /// order they come (a lookup scans the few keys, or puts a larger block in order once).
    /// The room is taken from the thread's region where it can be, as a decoder's replies are.
    void reserveRecord(std::size_t n) {
        if (n > capacity_) moveEntries(n, true);
        if (size_ == 0) {
            order_ = Order::Loose;
            listing_.reset();
        }
    }
    Object* get(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) < size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    /// The entries in key order, each with its object.
    const Map& items() const;

    // Typed readers: any integer or text box reads as a number or a text; a missing field
    // or a box of another kind reads as 0 or empty. Narrow readers keep the low bits, as
    // the field's wire width would.
    std::int64_t number(std::string_view key) const;
    std::optional<std::int64_t> maybeNumber(std::string_view key) const;
    std::uint8_t u8(std::string_view key) const { return static_cast<std::uint8_t>(number(key)); }
    std::uint16_t u16(std::string_view key) const { return static_cast<std::uint16_t>(number(key)); }
    std::uint32_t u32(std::string_view key) const { return static_cast<std::uint32_t>(number(key)); }
    std::uint64_t u64(std::string_view key) const { return static_cast<std::uint64_t>(number(key)); }
    std::int16_t i16(std::string_view key) const { return static_cast<std::int16_t>(number(key)); }
    std::int32_t i32(std::string_view key) const { return static_cast<std::int32_t>(number(key)); }
    double real(std::string_view key) const;
    std::string text(std::string_view key) const;
    /// A nested dictionary (a record or a list), or null; a box holding a dictionary counts.
    Dictionary* dict(std::string_view key) const;
    /// The elements of a list field in element order ("0", "1", ... until the first gap).
    std::vector<Dictionary*> list(std::string_view key) const;

    /// Deep copy: nested dictionaries are copied, boxes are shared (they are values), and a
    /// number not boxed yet is copied as a number.
    Dictionary* copy() const;

private:
    template <class T>
    static constexpr Held heldOf() {
        if constexpr (std::is_same_v<T, char>) return Held::Char;
        else if constexpr (std::is_same_v<T, unsigned char>) return Held::UChar;
        else if constexpr (std::is_same_v<T, short>) return Held::Short;
        else if constexpr (std::is_same_v<T, int>) return Held::Int;
        else {
            static_assert(std::is_same_v<T, unsigned long long>, "a wire integer type");
            return Held::ULongLong;
        }
    }

    /// One key and its value. The key lies in the entry when it is short, is a lasting text,
    /// or is a copy in a block of its own.
    class Entry {
    public:
        Entry(std::string_view key, bool lasting);
        /// Under a lasting key, taking over one reference of `fresh`.
        Entry(LastingKey key, Object* fresh)
            : far_(key.text.data()), size_(static_cast<std::uint32_t>(key.text.size())), form_(KeyForm::Lasting) {
            object_ = fresh;
        }
        /// Under a lasting key, a number.
        Entry(LastingKey key, Held kind, std::int64_t n)
            : far_(key.text.data()),
              size_(static_cast<std::uint32_t>(key.text.size())),
              form_(KeyForm::Lasting),
              held_(kind) {
            number_ = n;
        }
        /// Element `index` of a list, taking over one reference of `fresh`.
        Entry(std::size_t index, Object* fresh) {
            if (index < 10) {
                near_[0] = static_cast<char>('0' + index);
                size_ = 1;
            } else {
                size_ = static_cast<std::uint32_t>(std::to_chars(near_, near_ + kNear, index).ptr - near_);
            }
            object_ = fresh;
        }
        Entry(Entry&& o) noexcept;
        Entry& operator=(Entry&& o) noexcept;
        ~Entry() {
            if (form_ == KeyForm::Owned) freeKey();
            if (held_ == Held::Object && object_) object_->release();
        }

        std::string_view key() const {
            return form_ == KeyForm::Near ? std::string_view(near_, size_) : std::string_view(far_, size_);
        }
        /// The same key, in a new entry with no value.
        Entry sameKey() const;

        bool holdsNumber() const { return held_ != Held::Object; }
        std::int64_t heldNumber() const { return number_; }
        /// The object, its box made now if the entry held a number.
        Object* object() { return held_ == Held::Object ? object_ : box(); }
        /// The object without making one: null for a number.
        Object* objectHeld() const { return held_ == Held::Object ? object_ : nullptr; }
        void hold(Ref<Object>&& value);
        void holdNumber(Held kind, std::int64_t n);
        /// The same value: the object shared, or the number copied.
        void holdSame(const Entry& o);

    private:
        static constexpr std::size_t kNear = 16;
        enum class KeyForm : std::uint8_t { Near, Lasting, Owned };
        Object* box();
        void freeKey() noexcept;
        void drop() noexcept;

        union {
            char near_[kNear];
            const char* far_;
        };
        std::uint32_t size_ = 0;
        KeyForm form_ = KeyForm::Near;
        Held held_ = Held::Object;
        union {
            Object* object_ = nullptr;  // one reference held
            std::int64_t number_;
        };
    };
    // How the entries lie: Indexed, entry i is under the decimal text of i (an empty
    // dictionary is one); Sorted, in rising key order; Loose, in no order. A Loose dictionary
    // has no listing: `items()` puts it in order first, and every change to Loose drops it.
    enum class Order : std::uint8_t { Indexed, Sorted, Loose };
    // Where the block of entries lies: none yet, a small block of its own, a block of the
    // thread's region, or right behind the dictionary in its own region block.
    enum class Block : std::uint8_t { None, Small, Region, Behind };
    /// A region dictionary with room for `n` entries behind it, where they fit.
    static Dictionary* makeWithRoom(std::size_t n);
    /// Moves the entries to a block with room for `n` (at least the size), from the region
    /// where it can be when `inRegion`.
    void moveEntries(std::size_t n, bool inRegion);
    void dropBlock() noexcept;
    /// Adds an entry at the end, growing the block when it is full.
    void push(Entry&& entry) {
        if (size_ == capacity_) [[unlikely]]
            grow();
        ::new (entries_ + size_) Entry(std::move(entry));
        ++size_;
    }
    void grow();
    void insertAt(std::size_t at, Entry&& entry);
    void eraseAt(std::size_t at);
    /// The position of `key`, or the size when it is absent.
    std::size_t find(std::string_view key) const;
    void append(Entry&& entry);
    /// Adds an entry under a key the caller knows is not there yet.
    void appendNew(Entry&& entry);
    void putHeld(std::string_view key, bool lasting, Held kind, std::int64_t n, bool fresh);
    void adoptNewSlowly(LastingKey key, Object* fresh);
    void adoptNextSlowly(Object* fresh);
    void sortEntries() const;
    void changed() {
        if (listing_) listing_.reset();
    }

    // The two small fields first: they take the room the object's own fields leave.
    mutable Order order_ = Order::Indexed;
    Block block_ = Block::None;
    Entry* entries_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    mutable std::unique_ptr<Map> listing_;  // what `items()` last gave, until a change
};

/// The key of element `index` of a list ("0", "1", ...).
std::string indexKey(std::size_t index);

/// An ordered list of objects.
class Array : public Make<Array> {
public:
    void add(Object* o) { items_.emplace_back(o); }
    void insert(std::size_t at, Object* o);
    void removeAt(std::size_t at);
    void clear() { items_.clear(); }
    Object* at(std::size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
    template <class T>
    T* atAs(std::size_t i) const {
        return dynamic_cast<T*>(at(i));
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<Object>> items_;
};

/// Reads any object as a number or text the way the dictionary readers do.
std::optional<std::int64_t> integerOf(const Object* o);
std::string textOf(const Object* o);

}  // namespace engine
