#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <tuple>

namespace engine {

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
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end == text.data()) return std::nullopt;
    return v;
}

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

std::optional<std::int64_t> integerOf(const Object* o) {
    if (auto* b = dynamic_cast<const ValueBox*>(o)) return b->asInteger();
    return std::nullopt;
}

std::string textOf(const Object* o) {
    if (auto* b = dynamic_cast<const ValueBox*>(o)) return b->asText().value_or(std::string());
    return {};
}

namespace {

constexpr std::size_t kScanSorted = 8;   // a sorted block up to this size is scanned
constexpr std::size_t kScanLoose = 16;   // a block in no order up to this size is scanned

// The index a key names when it is the decimal text of one: digits, no leading zero.
std::optional<std::size_t> indexOf(std::string_view key) {
    if (key.empty() || key.size() > 9 || (key[0] == '0' && key.size() > 1)) return std::nullopt;
    std::size_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::size_t>(c - '0');
    }
    return v;
}

bool sameKey(const std::string& a, std::string_view b) {
    return a.size() == b.size() && std::char_traits<char>::compare(a.data(), b.data(), b.size()) == 0;
}

}  // namespace

std::string indexKey(std::size_t index) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
    return std::string(digits, end);
}

std::size_t Dictionary::find(std::string_view key) const {
    const std::size_t n = items_.size();
    auto scan = [&] {
        for (std::size_t i = 0; i < n; ++i)
            if (sameKey(items_[i].first, key)) return i;
        return n;
    };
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
    auto it = std::lower_bound(items_.begin(), items_.end(), key,
                               [](const Entry& e, std::string_view k) { return std::string_view(e.first) < k; });
    return it != items_.end() && it->first == key ? static_cast<std::size_t>(it - items_.begin()) : n;
}

void Dictionary::sortEntries() const {
    std::sort(items_.begin(), items_.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
    order_ = Order::Sorted;
}

void Dictionary::append(std::string&& key, Ref<Object>&& value) {
    const std::size_t n = items_.size();
    switch (order_) {
        case Order::Indexed:
            if (auto i = indexOf(key); i && *i == n) {
                items_.emplace_back(std::move(key), std::move(value));
                return;
            }
            // Up to ten indices ("0" .. "9") are in key order as well.
            order_ = n <= 10 ? Order::Sorted : Order::Loose;
            return append(std::move(key), std::move(value));
        case Order::Sorted:
            if (n == 0 || items_.back().first < key) {
                items_.emplace_back(std::move(key), std::move(value));
            } else if (n < kScanLoose) {
                items_.emplace_back(std::move(key), std::move(value));
                order_ = Order::Loose;
            } else {
                auto it = std::lower_bound(items_.begin(), items_.end(), key,
                                           [](const Entry& e, const std::string& k) { return e.first < k; });
                items_.emplace(it, std::move(key), std::move(value));
            }
            return;
        case Order::Loose: items_.emplace_back(std::move(key), std::move(value)); return;
    }
}

void Dictionary::set(std::string key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    if (std::size_t at = find(key); at < items_.size()) {
        items_[at].second = value;
        return;
    }
    append(std::move(key), Ref<Object>(value));
}

void Dictionary::adopt(std::string key, Object* fresh) {
    Ref<Object> held = Ref<Object>::adopt(fresh);
    if (!fresh) {
        remove(key);
        return;
    }
    if (std::size_t at = find(key); at < items_.size()) {
        items_[at].second = std::move(held);
        return;
    }
    append(std::move(key), std::move(held));
}

void Dictionary::adoptNew(std::string_view key, Object* fresh) {
    if (!fresh) return;
    const std::size_t n = items_.size();
    if (order_ == Order::Indexed) {
        if (auto i = indexOf(key); i && *i == n) {
            items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(Ref<Object>::adopt(fresh)));
            return;
        }
    } else if (order_ == Order::Sorted && n >= kScanLoose) {
        append(std::string(key), Ref<Object>::adopt(fresh));  // a large block stays in order
        return;
    }
    // A record's fields come in wire order: none is kept while it is filled (a lookup scans
    // the few keys, or puts a larger block in order once).
    order_ = n == 0 ? Order::Sorted : Order::Loose;
    items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(Ref<Object>::adopt(fresh)));
}

void Dictionary::adoptNext(Object* fresh) {
    if (!fresh) return;
    if (order_ == Order::Indexed) items_.emplace_back(indexKey(items_.size()), Ref<Object>::adopt(fresh));
    else adopt(indexKey(items_.size()), fresh);
}

void Dictionary::remove(std::string_view key) {
    std::size_t at = find(key);
    if (at >= items_.size()) return;
    if (order_ == Order::Indexed && at + 1 != items_.size()) order_ = Order::Loose;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
}

Object* Dictionary::get(std::string_view key) const {
    std::size_t at = find(key);
    return at < items_.size() ? items_[at].second.get() : nullptr;
}

const Dictionary::Map& Dictionary::items() const {
    if (order_ == Order::Loose || (order_ == Order::Indexed && items_.size() > 10)) sortEntries();
    return items_;
}

std::optional<std::int64_t> Dictionary::maybeNumber(std::string_view key) const { return integerOf(get(key)); }

std::int64_t Dictionary::number(std::string_view key) const { return maybeNumber(key).value_or(0); }

double Dictionary::real(std::string_view key) const {
    if (auto* b = dynamic_cast<const ValueBox*>(get(key))) {
        if (auto r = b->asReal()) return *r;
        if (auto t = b->asText()) return std::strtod(t->c_str(), nullptr);
    }
    return 0.0;
}

std::string Dictionary::text(std::string_view key) const { return textOf(get(key)); }

Dictionary* Dictionary::dict(std::string_view key) const {
    Object* o = get(key);
    if (auto* d = dynamic_cast<Dictionary*>(o)) return d;
    if (auto* b = dynamic_cast<CocoData<Dictionary*>*>(o)) return b->value;
    return nullptr;
}

std::vector<Dictionary*> Dictionary::list(std::string_view key) const {
    std::vector<Dictionary*> out;
    Dictionary* l = dict(key);
    if (!l) return out;
    for (std::size_t i = 0;; ++i) {
        auto* element = dynamic_cast<Dictionary*>(l->get(indexKey(i)));
        if (!element) break;
        out.push_back(element);
    }
    return out;
}

Dictionary* Dictionary::copy() const {
    auto* d = Dictionary::create();
    d->items_.reserve(items_.size());
    for (const auto& [k, v] : items_) {
        if (auto* nested = dynamic_cast<Dictionary*>(v.get())) d->set(k, nested->copy());
        else d->set(k, v.get());
    }
    return d;
}

void Array::insert(std::size_t at, Object* o) {
    if (at > items_.size()) at = items_.size();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Ref<Object>(o));
}

void Array::removeAt(std::size_t at) {
    if (at < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace engine
