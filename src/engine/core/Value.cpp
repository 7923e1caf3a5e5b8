/*
 * Turns boxed values into integers, reals and texts, and stores the key and value entries of a
 * dictionary in one flat block. Writers first drop the cached listing, then look the key up unless
 * the caller vouches that it is new, and then replace a value in place or add an entry. Adding and
 * removing keep `order_` truthful, because `find` picks its way of searching from it: by index, by
 * scan or by halving. Readers may sort the entries even though they are const, so a position is
 * good only until the next lookup or change. Each entry owns one reference to its object, or holds
 * a bare number until `object()` boxes it.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>

namespace engine {

// This goes through the virtual `asInteger`, so a derived box that supplies only an integer reads
// as a real too.
std::optional<double> ValueBox::asReal() const {
    if (auto i = asInteger()) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<std::string> ValueBox::asText() const {
    if (auto i = asInteger()) return std::to_string(*i);
    return std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // `from_chars` accepts a minus sign but no plus, so the plus is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Text after the digits is ignored, so "12abc" gives 12. No digits at all, or a value outside
    // 64 bits, gives none.
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return v;
}

// The box takes its own reference to `d`, which the destructor gives back; a null `d` is allowed
// in both places.
CocoData<Dictionary*>* CocoData<Dictionary*>::create(Dictionary* d) {
    auto* b = new CocoData<Dictionary*>();
    b->value = d;
    if (d) d->retain();
    b->autorelease();
    return b;
}
CocoData<Dictionary*>::~CocoData() {
    if (value) value->release();
}

CCUInt* CCUInt::create(std::uint32_t v) {
    auto* b = new CCUInt();
    b->value = v;
    b->autorelease();
    return b;
}
CCUChar* CCUChar::create(std::uint8_t v) {
    auto* b = new CCUChar();
    b->value = v;
    b->autorelease();
    return b;
}

// A null object fails the cast just as an object that is no box does, so both give none.
std::optional<std::int64_t> integerOf(const Object* o) {
    if (auto* b = dynamic_cast<const ValueBox*>(o)) return b->asInteger();
    return std::nullopt;
}

std::string textOf(const Object* o) {
    if (auto* b = dynamic_cast<const ValueBox*>(o)) return b->asText().value_or(std::string());
    return {};
}

namespace {

constexpr std::size_t kScanSorted = 8;  // a sorted block up to this size is scanned
constexpr std::size_t kScanLoose = 16;  // a block in no order up to this size is scanned

// The index a key names when it is the decimal text of one: digits, no leading zero.
std::optional<std::size_t> indexOf(std::string_view key) {
    // Nine digits at most keep the sum below from overflowing. Refusing "07" leaves each index a
    // single spelling, so that two different keys cannot name the same entry.
    if (key.empty() || key.size() > 9 || (key[0] == '0' && key.size() > 1)) return std::nullopt;
    std::size_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    return v;
}

}  // namespace

std::string indexKey(std::size_t index) {
    // The largest 64-bit index has 20 digits, so the conversion cannot run out of room.
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
    return std::string(digits, end);
}

LastingKey lastingKey(std::string_view text) {
    static std::mutex lock;
    static auto* names = new std::set<std::string, std::less<>>();  // never freed: keys point into it
    std::lock_guard<std::mutex> hold(lock);
    // A set's nodes stay where they are when others are added, so the views handed out earlier
    // remain valid. The lock covers both the search and the insertion, as two threads may ask for
    // the same new name.
    auto it = names->find(text);
    if (it == names->end()) it = names->emplace(text).first;
    return LastingKey(*it);
}

// --- entries ------------------------------------------------------------------------------

Dictionary::Entry::Entry(std::string_view key, bool lasting) : size_(static_cast<std::uint32_t>(key.size())) {
    if (lasting) {
        far_ = key.data();
        form_ = KeyForm::Lasting;
    } else if (key.size() <= kNear) {
        // A key of 16 characters still fits here, and one of 17 gets its own block. No terminator
        // is stored; `size_` alone tells where the key ends.
        std::char_traits<char>::copy(near_, key.data(), key.size());
    } else {
        auto* copy = static_cast<char*>(smallBlock(key.size()));
        std::char_traits<char>::copy(copy, key.data(), key.size());
        far_ = copy;
        form_ = KeyForm::Owned;
    }
}

// Copying all of `near_` carries the key over in any form, since `far_` shares its bytes. The
// source is left with an empty near key and a null object, so that its destructor neither frees
// the key nor releases the object a second time.
Dictionary::Entry::Entry(Entry&& o) noexcept : size_(o.size_), form_(o.form_), held_(o.held_) {
    std::char_traits<char>::copy(near_, o.near_, kNear);  // the key's characters, or its pointer
    number_ = o.number_;  // the number, or the object's pointer
    o.form_ = KeyForm::Near;
    o.size_ = 0;
    o.held_ = Held::Object;
    o.object_ = nullptr;
}

Dictionary::Entry& Dictionary::Entry::operator=(Entry&& o) noexcept {
    // Without this test, a self-assignment would free the key and release the value that are about
    // to be copied.
    if (this != &o) {
        drop();
        std::char_traits<char>::copy(near_, o.near_, kNear);
        size_ = o.size_;
        form_ = o.form_;
        held_ = o.held_;
        number_ = o.number_;
        o.form_ = KeyForm::Near;
        o.size_ = 0;
        o.held_ = Held::Object;
        o.object_ = nullptr;
    }
    return *this;
}

// The block is given back with the size it was asked for, so `size_` must still be the length of
// the old key at this point.
void Dictionary::Entry::freeKey() noexcept { freeSmallBlock(const_cast<char*>(far_), size_); }

// The fields are left stale, so the caller must overwrite them at once, as the move assignment
// does.
void Dictionary::Entry::drop() noexcept {
    if (form_ == KeyForm::Owned) freeKey();
    if (held_ == Held::Object && object_) object_->release();
}

Dictionary::Entry Dictionary::Entry::sameKey() const {
    // A lasting key shares its pointer. An owned key is copied into a new block, so each entry
    // frees only its own.
    return form_ == KeyForm::Lasting ? Entry(key(), true) : Entry(key(), false);
}

namespace {
template <class T>
Object* boxed(std::int64_t n) {
    auto* box = new CocoData<T>();
    // The cast undoes the widening to 64 bits: an unsigned long long of 2^64-1 is held as -1 and
    // becomes 2^64-1 again here.
    box->value = static_cast<T>(n);
    return box;
}
}  // namespace

// `number_` and `object_` share storage, so the number is read to build the box before the pointer
// overwrites it. `held_` changes last; if the allocation throws, the entry still holds its number.
Object* Dictionary::Entry::box() {
    switch (held_) {
        case Held::Object: return object_;
        case Held::Char: object_ = boxed<char>(number_); break;
        case Held::UChar: object_ = boxed<unsigned char>(number_); break;
        case Held::Short: object_ = boxed<short>(number_); break;
        case Held::Int: object_ = boxed<int>(number_); break;
        case Held::ULongLong: object_ = boxed<unsigned long long>(number_); break;
    }
    held_ = Held::Object;  // the box's one reference is the entry's
    return object_;
}

void Dictionary::Entry::hold(Ref<Object>&& value) {
    // The old object is released only after the new value is in place, so whatever its release
    // sets off finds the entry complete.
    Object* old = held_ == Held::Object ? object_ : nullptr;
    held_ = Held::Object;
    object_ = value.leak();
    if (old) old->release();
}

void Dictionary::Entry::holdNumber(Held kind, std::int64_t n) {
    Object* old = held_ == Held::Object ? object_ : nullptr;
    held_ = kind;
    number_ = n;
    if (old) old->release();
}

void Dictionary::Entry::holdSame(const Entry& o) {
    if (o.held_ == Held::Object) {
        // `adopt` takes over a reference without adding one, so the one this entry will own is
        // added first.
        if (o.object_) o.object_->retain();
        hold(Ref<Object>::adopt(o.object_));
    } else {
        holdNumber(o.held_, o.number_);
    }
}

// --- the block of entries ----------------------------------------------------------------
// An entry holds nothing that points back into itself, so a block is moved by copying its
// bytes: the entries moved from are not ended.

namespace {
// A region dictionary's entries start here in its block.
template <class D>
constexpr std::size_t headBytes() {
    // Rounds up to a multiple of 16, so that a size of 56 would give 64, and 64 stays 64.
    return (sizeof(D) + 15) / 16 * 16;
}
}  // namespace

Dictionary* Dictionary::makeWithRoom(std::size_t n) {
    constexpr std::size_t head = headBytes<Dictionary>();
    // Dividing the room instead of multiplying `n` keeps a huge count from overflowing. A count of
    // 0, one that is too large, or a refused block falls through to a dictionary with a separate
    // block.
    if (n > 0 && n <= (blocks::region::kLargest - head) / sizeof(Entry)) {
        if (void* block = blocks::regionBlock(head + n * sizeof(Entry))) {
            auto* made = ::new (block) Dictionary();
            made->madeInRegion();
            made->entries_ = reinterpret_cast<Entry*>(static_cast<char*>(block) + head);
            made->capacity_ = static_cast<std::uint32_t>(n);
            made->block_ = Block::Behind;
            return made;
        }
    }
    auto* made = makeInRegion<Dictionary>();
    made->reserve(n);
    return made;
}

Dictionary* Dictionary::makeRecordInRegion(std::size_t fields) {
    Dictionary* made = makeWithRoom(fields);
    // Being Loose from the start lets the inline `adoptNew` and `putNumber` write straight into
    // the reserved room. A list stays Indexed instead, which is what `adoptNext` tests for.
    made->order_ = Order::Loose;
    return made;
}

Dictionary* Dictionary::makeListInRegion(std::size_t count) { return makeWithRoom(count); }

Dictionary::~Dictionary() {
    for (Entry *e = entries_, *end = entries_ + size_; e != end; ++e) e->~Entry();
    dropBlock();
}

// A small block is freed by its size, so this must run while `entries_`, `capacity_` and `block_`
// still describe the old block.
void Dictionary::dropBlock() noexcept {
    switch (block_) {
        case Block::Small: freeSmallBlock(entries_, capacity_ * sizeof(Entry)); break;
        case Block::Region: blocks::freeRegionBlock(entries_); break;
        case Block::None:
        case Block::Behind: break;  // the dictionary's own block
    }
}

void Dictionary::moveEntries(std::size_t n, bool inRegion) {
    // A request below the current size is raised to it, so no entry is cut off.
    if (n < size_) n = size_;
    if (n > UINT32_MAX) throw std::length_error("a dictionary of more than 2^32 entries");
    const std::size_t bytes = n * sizeof(Entry);
    Block block = Block::Region;
    // The region is only a first choice: when it gives no block, a small one is taken. With `n` at
    // 0 neither is asked and the block is None.
    void* moved = inRegion && n > 0 ? blocks::regionBlock(bytes) : nullptr;
    if (!moved && n > 0) {
        moved = smallBlock(bytes);
        block = Block::Small;
    }
    if (!moved) block = Block::None;
    if (size_) std::memcpy(moved, static_cast<void*>(entries_), size_ * sizeof(Entry));
    // The old block goes only after its bytes are copied and before the fields change. Entries
    // that lay behind the dictionary leave their space unused until the dictionary itself goes.
    dropBlock();
    entries_ = static_cast<Entry*>(moved);
    capacity_ = static_cast<std::uint32_t>(n);
    block_ = block;
}

// The capacity runs 0, 4, 8, 16 and so on. Doubling is done in `size_t` so that it does not wrap
// at 32 bits where that type is wider.
void Dictionary::grow() { moveEntries(std::max<std::size_t>(std::size_t{capacity_} * 2, 4), false); }

void Dictionary::insertAt(std::size_t at, Entry&& entry) {
    if (size_ == capacity_) grow();
    // The place is worked out after `grow`, which may have moved the block. After the shift it
    // holds only stale bytes of an entry that now lives one further on, so the new entry is built
    // over them without ending anything.
    Entry* place = entries_ + at;
    std::memmove(static_cast<void*>(place + 1), static_cast<void*>(place), (size_ - at) * sizeof(Entry));
    ::new (place) Entry(std::move(entry));
    ++size_;
}

void Dictionary::eraseAt(std::size_t at) {
    Entry* place = entries_ + at;
    // Only the erased entry is ended; the later ones slide down as bytes and keep their keys and
    // references.
    place->~Entry();
    std::memmove(static_cast<void*>(place), static_cast<void*>(place + 1), (size_ - at - 1) * sizeof(Entry));
    --size_;
}

void Dictionary::clear() {
    for (Entry *e = entries_, *end = entries_ + size_; e != end; ++e) e->~Entry();
    size_ = 0;
    // An empty dictionary counts as a list again, whatever it was before. The block and its
    // capacity are kept for refilling.
    order_ = Order::Indexed;
    listing_.reset();
}

// --- the dictionary -----------------------------------------------------------------------

std::size_t Dictionary::find(std::string_view key) const {
    const std::size_t n = size_;
    auto scan = [&] {
        for (std::size_t i = 0; i < n; ++i)
            if (entries_[i].key() == key) return i;
        return n;
    };
    // With five Indexed entries, "3" is position 3, while "7" and "name" give 5, meaning absent. A
    // Loose block of 17 or more is sorted by its first lookup, and later ones halve it.
    switch (order_) {
        case Order::Indexed: {
            auto i = indexOf(key);
            return i && *i < n ? *i : n;
        }
        case Order::Loose:
            if (n <= kScanLoose) return scan();
            sortEntries();
            break;
        case Order::Sorted:
            if (n <= kScanSorted) return scan();
            break;
    }
    const Entry* end = entries_ + n;
    auto it = std::lower_bound(static_cast<const Entry*>(entries_), end, key,
                               [](const Entry& e, std::string_view k) { return e.key() < k; });
    return it != end && it->key() == key ? static_cast<std::size_t>(it - entries_) : n;
}

void Dictionary::sortEntries() const {
    // Keys compare as text, so "10" comes before "2". Entries are moved, not copied, so no
    // reference count changes.
    std::sort(entries_, entries_ + size_, [](const Entry& a, const Entry& b) { return a.key() < b.key(); });
    order_ = Order::Sorted;
}

// The key must not be present yet, and the caller must have called `changed()`, because this may
// turn the dictionary Loose, which allows no listing.
void Dictionary::append(Entry&& entry) {
    const std::size_t n = size_;
    switch (order_) {
        case Order::Indexed:
            if (auto i = indexOf(entry.key()); i && *i == n) {
                push(std::move(entry));
                return;
            }
            // Up to ten indices ("0" .. "9") are in key order as well.
            order_ = n <= 10 ? Order::Sorted : Order::Loose;
            // The entry has not been moved from yet, and the order is no longer Indexed, so this
            // recurses just once. With 11 entries the order is Loose, since "10" lies after "9"
            // but sorts before "2".
            return append(std::move(entry));
        case Order::Sorted:
            // Appending "b" to "a", "c" puts it at the end and makes the block Loose. From 16
            // entries on, it is inserted at its place instead, so that a large block does not need
            // sorting again.
            if (n == 0 || entries_[n - 1].key() < entry.key()) {
                push(std::move(entry));
            } else if (n < kScanLoose) {
                push(std::move(entry));
                order_ = Order::Loose;
            } else {
                auto it = std::lower_bound(entries_, entries_ + n, entry.key(),
                                           [](const Entry& e, std::string_view k) { return e.key() < k; });
                insertAt(static_cast<std::size_t>(it - entries_), std::move(entry));
            }
            return;
        case Order::Loose: push(std::move(entry)); return;
    }
}

void Dictionary::appendNew(Entry&& entry) {
    const std::size_t n = size_;
    if (order_ == Order::Indexed) {
        if (auto i = indexOf(entry.key()); i && *i == n) {
            push(std::move(entry));
            return;
        }
    } else if (order_ == Order::Sorted && n >= kScanLoose) {
        append(std::move(entry));  // a large block stays in order
        return;
    }
    // A record's fields come in wire order: none is kept while it is filled (a lookup scans
    // the few keys, or puts a larger block in order once).
    order_ = n == 0 ? Order::Sorted : Order::Loose;
    push(std::move(entry));
}

void Dictionary::set(std::string key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    // The listing goes even when only a value is replaced, because it holds references to the old
    // objects.
    changed();
    if (std::size_t at = find(key); at < size_) {
        entries_[at].hold(Ref<Object>(value));
        return;
    }
    Entry e(key, false);
    e.hold(Ref<Object>(value));
    append(std::move(e));
}

void Dictionary::adopt(std::string key, Object* fresh) {
    // The reference is taken into care before the search and before the entry is built, so
    // ownership is settled whichever way the method leaves.
    Ref<Object> held = Ref<Object>::adopt(fresh);
    if (!fresh) {
        remove(key);
        return;
    }
    changed();
    if (std::size_t at = find(key); at < size_) {
        entries_[at].hold(std::move(held));
        return;
    }
    Entry e(key, false);
    e.hold(std::move(held));
    append(std::move(e));
}

// Nothing checks that the key is new, and a duplicate would be stored as a second entry. Unlike
// `adopt`, a null value is ignored and removes nothing.
void Dictionary::adoptNew(std::string_view key, Object* fresh) {
    if (!fresh) return;
    changed();
    Entry e(key, false);
    e.hold(Ref<Object>::adopt(fresh));
    appendNew(std::move(e));
}

void Dictionary::adoptNewSlowly(LastingKey key, Object* fresh) {
    if (!fresh) return;
    changed();
    appendNew(Entry(key, fresh));
}

void Dictionary::adoptNextSlowly(Object* fresh) {
    if (!fresh) return;
    if (order_ == Order::Indexed) {
        changed();
        push(Entry(size_, fresh));
        return;
    }
    // A dictionary that is no longer a list uses its size as the key: with three entries the key
    // is "3", and an entry already there is replaced.
    adopt(indexKey(size_), fresh);
}

void Dictionary::putHeld(std::string_view key, bool lasting, Held kind, std::int64_t n, bool fresh) {
    changed();
    // Only a caller that cannot vouch for a new key pays for the search. A number found there is
    // replaced in place, and the old object, if any, is released.
    if (!fresh) {
        if (std::size_t at = find(key); at < size_) {
            entries_[at].holdNumber(kind, n);
            return;
        }
    }
    Entry e = lasting ? Entry(LastingKey(key), kind, n) : Entry(key, false);
    if (!lasting) e.holdNumber(kind, n);
    if (fresh) appendNew(std::move(e));
    else append(std::move(e));
}

void Dictionary::remove(std::string_view key) {
    std::size_t at = find(key);
    if (at >= size_) return;
    changed();
    // Removing "1" from "0", "1", "2" leaves "2" at position 1, so position and key no longer
    // agree. Removing the last entry keeps the list intact, and a Sorted block stays sorted.
    if (order_ == Order::Indexed && at + 1 != size_) order_ = Order::Loose;
    eraseAt(at);
}

Object* Dictionary::get(std::string_view key) const {
    std::size_t at = find(key);
    // This may make the box and keep it in the entry. The caller gets a borrowed pointer, backed
    // by the entry's own reference.
    return at < size_ ? entries_[at].object() : nullptr;
}

const Dictionary::Map& Dictionary::items() const {
    // Up to ten indices already lie in key order. A longer list becomes Sorted here, and is from
    // then on looked up by key text, not by position.
    if (order_ == Order::Loose || (order_ == Order::Indexed && size_ > 10)) {
        sortEntries();
        listing_.reset();
    }
    if (!listing_) {
        auto listing = std::make_unique<Map>();
        listing->reserve(size_);
        for (Entry *e = entries_, *end = entries_ + size_; e != end; ++e)
            listing->emplace_back(std::string(e->key()), Ref<Object>(e->object()));
        listing_ = std::move(listing);
    }
    return *listing_;
}

std::optional<std::int64_t> Dictionary::maybeNumber(std::string_view key) const {
    std::size_t at = find(key);
    if (at >= size_) return std::nullopt;
    const Entry& e = entries_[at];
    // A held number is read without making its box. A missing field and one that is no integer
    // both give none, which `number` turns into 0.
    return e.holdsNumber() ? std::optional<std::int64_t>(e.heldNumber()) : integerOf(e.objectHeld());
}

std::int64_t Dictionary::number(std::string_view key) const { return maybeNumber(key).value_or(0); }

double Dictionary::real(std::string_view key) const {
    std::size_t at = find(key);
    if (at >= size_) return 0.0;
    const Entry& e = entries_[at];
    if (e.holdsNumber()) return static_cast<double>(e.heldNumber());
    if (auto* b = dynamic_cast<const ValueBox*>(e.objectHeld())) {
        if (auto r = b->asReal()) return *r;
        if (auto t = b->asText()) return std::strtod(t->c_str(), nullptr);
    }
    return 0.0;
}

std::string Dictionary::text(std::string_view key) const {
    std::size_t at = find(key);
    if (at >= size_) return {};
    const Entry& e = entries_[at];
    return e.holdsNumber() ? std::to_string(e.heldNumber()) : textOf(e.objectHeld());
}

Dictionary* Dictionary::dict(std::string_view key) const {
    std::size_t at = find(key);
    if (at >= size_) return nullptr;
    // `objectHeld` gives null for a bare number, and both casts then fail, so no box is made just
    // to find that the field is no dictionary.
    Object* o = entries_[at].objectHeld();
    if (auto* d = dynamic_cast<Dictionary*>(o)) return d;
    if (auto* b = dynamic_cast<CocoData<Dictionary*>*>(o)) return b->value;
    return nullptr;
}

std::vector<Dictionary*> Dictionary::list(std::string_view key) const {
    std::vector<Dictionary*> out;
    Dictionary* l = dict(key);
    if (!l) return out;
    for (std::size_t i = 0;; ++i) {
        // While the list is Indexed, position and element number agree; otherwise each index is
        // searched by its text. Keys "0", "1", "3" give two elements, since the search for "2"
        // ends the loop.
        std::size_t at = l->order_ == Order::Indexed ? (i < l->size_ ? i : l->size_) : l->find(indexKey(i));
        if (at >= l->size_) break;
        auto* element = dynamic_cast<Dictionary*>(l->entries_[at].objectHeld());
        if (!element) break;
        out.push_back(element);
    }
    return out;
}

Dictionary* Dictionary::copy() const {
    auto* d = Dictionary::create();
    d->reserve(size_);
    for (const Entry *e = entries_, *end = entries_ + size_; e != end; ++e) {
        Entry same = e->sameKey();
        // Only a directly nested dictionary is copied in depth; one inside a
        // `CocoData<Dictionary*>` box is shared along with that box.
        if (auto* nested = dynamic_cast<Dictionary*>(e->objectHeld())) same.hold(Ref<Object>(nested->copy()));
        else same.holdSame(*e);
        d->push(std::move(same));
    }
    // `push` pays no heed to order, and the entries were added just as they lie in the source, so
    // the source's order holds for the copy too.
    d->order_ = order_;
    return d;
}

void Array::insert(std::size_t at, Object* o) {
    // A position past the end means the end: inserting at 9 into three items makes the new one the
    // fourth. `removeAt` ignores such a position instead.
    if (at > items_.size()) at = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Ref<Object>(o));
}

void Array::removeAt(std::size_t at) {
    if (at < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace engine
