/*
 * Turns parsed JSON into engine boxes by recursion. The file reader parses the text and hands the
 * root to the object or array converter; these ask boxOf for each child, and boxOf calls back into
 * them for nested containers. Deeper nesting therefore means a deeper call stack. Both converters
 * do nothing when the JSON kind is wrong or the target is null.
 */
#include "widget/util/JsonDict.h"

#include <json/json.h>

#include <memory>
#include <sstream>

#include "engine/platform/FileUtils.h"

namespace {

// The box for a JSON value, or null for a kind that has none; `nullText` is what a null
// becomes (it differs between object members and array elements).
engine::Object* boxOf(const Json::Value& v, const char* nullText) {
    if (v.isArray()) {
        auto* a = engine::Array::create();
        dictionaryWithJsonArray(v, a);
        return a;
    }
    if (v.isObject()) {
        auto* d = engine::Dictionary::create();
        dictionaryWithJsonObject(v, d);
        return d;
    }
    if (v.isBool()) return engine::CocoData<bool>::create(v.asBool());
    // The order of the number tests matters. JsonCpp also answers yes here for a real with a whole
    // value in int range, so 2.0 becomes an int box while 2.5 goes on to the double box.
    if (v.isInt()) return engine::CocoData<int>::create(v.asInt());
    // Integers too big for int share the double box: 3000000000 is stored as a double, and beyond
    // 2^53 neighbouring integers can no longer be told apart.
    if (v.isUInt() || v.isInt64() || v.isUInt64()) return engine::CocoData<double>::create(v.asDouble());
    if (v.isDouble()) return engine::CocoData<double>::create(v.asDouble());
    if (v.isString()) return engine::box(v.asString());
    if (v.isNull()) return engine::box(nullText);
    return nullptr;
}

}  // namespace

void dictionaryWithJsonObject(const Json::Value& object, engine::Dictionary* dictionary) {
    if (!object.isObject() || !dictionary) return;
    for (const auto& name : object.getMemberNames()) {
        if (auto* value = boxOf(object[name], "1")) dictionary->set(name, value);
    }
}

void dictionaryWithJsonArray(const Json::Value& array, engine::Array* out) {
    if (!array.isArray() || !out) return;
    for (const auto& element : array) {
        if (auto* value = boxOf(element, "")) out->add(value);
    }
}

engine::Dictionary* getDictFromJson(const std::string& path) {
    auto text = engine::FileUtils::shared().readText(path);
    if (!text) return nullptr;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // The parser's error text stays local, so a caller sees the same null for a missing file and
    // for malformed JSON.
    if (!reader->parse(text->data(), text->data() + text->size(), &root, &errors)) return nullptr;
    if (root.isObject()) {
        auto* d = engine::Dictionary::create();
        dictionaryWithJsonObject(root, d);
        return d;
    }
    if (root.isArray()) {
        engine::Ref<engine::Array> items = engine::Array::create();
        dictionaryWithJsonArray(root, items);
        auto* d = engine::Dictionary::create();
        // Keys are the element positions: [5, null] gives "0" with 5 and "1" with the empty text.
        for (std::size_t i = 0; i < items->size(); ++i) d->set(std::to_string(i), items->at(i));
        return d;
    }
    return nullptr;
}
