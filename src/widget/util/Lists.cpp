/*
 * Converts a list between its two shapes, a dictionary with number texts as keys and an array,
 * sharing the element objects both ways.
 */
#include "widget/util/Lists.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

engine::Array* dictList2ArrayList(const engine::Dictionary* list) {
    auto* array = engine::Array::create();
    if (!list) return array;
    std::vector<std::pair<std::int64_t, engine::Object*>> numbered;
    std::vector<engine::Object*> named;
    for (const auto& [key, value] : list->items()) {
        // At most 17 digits fit a 64-bit integer, so std::stoll cannot overflow; longer keys count
        // as names.
        bool digits = !key.empty() && key.size() < 18 &&
                      std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits) numbered.emplace_back(std::stoll(key), value.get());
        else named.push_back(value.get());
    }
    // Sorting by number puts "2" before "10", which text order would not. Keys of equal number,
    // such as "1" and "01", keep the dictionary's order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, value] : numbered) array->add(value);
    for (auto* value : named) array->add(value);
    return array;
}

engine::Dictionary* arrayList2DictList(const engine::Array* array) {
    auto* list = engine::Dictionary::create();
    if (!array) return list;
    for (std::size_t i = 0; i < array->size(); ++i) list->set(std::to_string(i), array->at(i));
    return list;
}
