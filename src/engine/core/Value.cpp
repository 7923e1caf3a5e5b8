#include "engine/core/Value.h"

#include <charconv>
#include <cstdlib>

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

void Dictionary::set(std::string key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    items_[std::move(key)] = value;
}

void Dictionary::remove(std::string_view key) {
    if (auto it = items_.find(key); it != items_.end()) items_.erase(it);
}

Object* Dictionary::get(std::string_view key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second.get();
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
        auto* element = dynamic_cast<Dictionary*>(l->get(std::to_string(i)));
        if (!element) break;
        out.push_back(element);
    }
    return out;
}

Dictionary* Dictionary::copy() const {
    auto* d = Dictionary::create();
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
