/*
 * Keeps a dictionary's entries as plain bytes in one block and counts, boxes and ends what they
 * hold by hand. A decoded number stays in its entry until a lookup has `box` replace it with an
 * object. The mask of object entries and the count of unboxed 16-bit numbers must follow each such
 * change, because the destructor relies on both. The boxes' log lines go through one shared sink.
 */
#include "codec/Boxes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace codec {

// Serves sizes that cannot lie behind the dictionary; with `n` 0 no entry block is taken until the
// first add.
Ref<Dictionary> Dictionary::createApart(std::size_t n) {
    auto made = makeBox<Dictionary>();
    made->reserve(n);
    return made;
}

Dictionary::~Dictionary() {
    Entry* const entries = entries_;
    // `m &= m - 1` clears the lowest set bit: a mask of binary 1010 visits entries 1 and 3.
    for (std::uint64_t m = objects_; m; m &= m - 1) {
        if (Object* o = entries[std::countr_zero(m)].value.object) o->release();
    }
    for (std::uint32_t i = kMarked; i < size_; ++i) {
        if (entries[i].held == Held::Object && entries[i].value.object) entries[i].value.object->release();
    }
    // The end of a 16-bit value is logged whether or not it was boxed; a boxed one logs its own.
    if (shorts_ && logging())
        for (std::uint32_t k = 0; k < shorts_; ++k) log(" ~CCUShort");
    // Entries lying behind the dictionary go back with its own region block.
    if (ownBlock_) blocks::freeSmallBlock(entries, capacity_ * sizeof(Entry));
    while (char* block = ownKeys_) {
        // The link to the next block must be read before this one is deleted.
        std::memcpy(&ownKeys_, block, sizeof ownKeys_);
        delete[] block;
    }
}

// Leaves the entry's fields stale, so the caller must overwrite them at once.
void Dictionary::end(std::uint32_t i) noexcept {
    Entry& e = entries_[i];
    if (e.held == Held::Object) {
        if (e.value.object) e.value.object->release();
    } else if (e.held == Held::U16) {
        --shorts_;
        log(" ~CCUShort");  // the end of a 16-bit value is logged whether or not it was boxed
    }
}

void Dictionary::grow(std::size_t n) {
    auto* grown = static_cast<Entry*>(blocks::smallBlock(n * sizeof(Entry)));
    // References move as bytes, with no count changed.
    if (size_) std::memcpy(static_cast<void*>(grown), entries_, size_ * sizeof(Entry));
    // Needs the old capacity, so it comes before the update below.
    if (ownBlock_) blocks::freeSmallBlock(entries_, capacity_ * sizeof(Entry));
    entries_ = grown;
    capacity_ = static_cast<std::uint32_t>(n);
    ownBlock_ = true;
}

// Writes to the entry although const, so even a lookup changes the dictionary.
Object* Dictionary::box(std::uint32_t i) const {
    Entry& e = entries_[i];
    const std::uint64_t n = e.value.number;
    Object* made = nullptr;
    switch (e.held) {
        // The cast keeps the low bits: 300 held at width 1 boxes as 44.
        case Held::U8: made = new CCUChar(static_cast<std::uint8_t>(n)); break;
        case Held::U16:
            made = new CCUShort(static_cast<std::uint16_t>(n));
            --shorts_;  // its box logs its end from now on
            break;
        case Held::U32: made = new CCUInt(static_cast<std::uint32_t>(n)); break;
        case Held::U64: made = new CCULong(n); break;
        case Held::Object: return e.value.object;
    }
    made->retain();  // the entry's reference
    e.held = Held::Object;
    e.value.object = made;
    objects_ |= mark(i);
    return made;
}

void Dictionary::put(std::string_view key, ObjectRef value) {
    for (std::uint32_t i = 0; i < size_; ++i) {
        Entry& e = entries_[i];
        if (std::string_view(e.key, e.keySize) == key) {
            // `value` has its own reference, so storing the object already held here does not
            // destroy it. The entry keeps its old key pointer.
            end(i);
            e.held = Held::Object;
            e.value.object = value.leak();
            objects_ |= mark(i);
            return;
        }
    }
    add(key, Held::Object, 0, value.leak());
}

void Dictionary::set(std::string_view key, ObjectRef value) {
    for (std::uint32_t i = 0; i < size_; ++i) {
        // A key already present needs no copy, since `put` keeps the stored text.
        if (std::string_view(entries_[i].key, entries_[i].keySize) == key) return put(key, std::move(value));
    }
    // The copy lies behind a link to the block of the copy before it.
    char* block = new char[sizeof ownKeys_ + key.size() + 1];
    // With 8-byte pointers, key "id" takes 11 bytes: the link, two characters and the final zero.
    std::memcpy(block, &ownKeys_, sizeof ownKeys_);
    char* copy = block + sizeof ownKeys_;
    std::copy(key.begin(), key.end(), copy);
    copy[key.size()] = '\0';
    ownKeys_ = block;
    add(std::string_view(copy, key.size()), Held::Object, 0, value.leak());
}

void Dictionary::setLasting(std::string_view key, ObjectRef value) { put(key, std::move(value)); }

namespace {
std::function<void(const char*)>& sink() {
    static std::function<void(const char*)> s;
    return s;
}
}  // namespace

bool detail::g_logging = false;

void setLogSink(std::function<void(const char*)> s) {
    sink() = std::move(s);
    // An empty function turns logging off, which keeps `log` from calling it and throwing.
    detail::g_logging = static_cast<bool>(sink());
}

void log(const char* line) {
    if (detail::g_logging) sink()(line);
}

CCUShort::~CCUShort() { log(" ~CCUShort"); }

}  // namespace codec
