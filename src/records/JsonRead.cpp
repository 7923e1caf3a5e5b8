/*
 * Reads parsed JSON leniently, so that callers get a number or a text whatever type a value has.
 * For a missing member the lookup supplies a shared null, which the readers turn into no number, 0
 * or an empty text. Parsing fills such values from a document, and sampleReply rebuilds a parsed
 * record as engine dictionaries and boxes.
 */
#include "records/JsonRead.h"

#include <exception>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/core/Value.h"

namespace json {

// The result refers into the object itself or to a null that lives as long as the program, so a
// found member must not outlast its document.
const Json::Value& member(const Json::Value& object, std::string_view key) {
    static const Json::Value null;
    if (!object.isObject()) return null;
    const Json::Value* found = object.find(key.data(), key.data() + key.size());
    return found ? *found : null;
}

std::optional<std::int64_t> maybeNumberOf(const Json::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isInt64()) return v.asInt64();
    if (v.isUInt64()) return static_cast<std::int64_t>(v.asUInt64());
    if (v.isDouble()) {
        const double d = v.asDouble();
        // The bounds lie just inside the signed 64-bit range, because converting a double outside
        // it, or a NaN, is undefined.
        if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
        // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
        return static_cast<std::int64_t>(d);
    }
    if (v.isString()) return engine::parseInteger(v.asString());
    return std::nullopt;
}

std::int64_t numberOf(const Json::Value& v) { return maybeNumberOf(v).value_or(0); }

std::string textOf(const Json::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isInt64()) return std::to_string(v.asInt64());
    if (v.isUInt64()) return std::to_string(v.asUInt64());
    if (v.isDouble()) {
        std::ostringstream out;
        out << v.asDouble();
        return out.str();
    }
    return {};
}

bool parse(std::string_view text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    out = Json::Value();
    bool ok = false;
    try {
        ok = reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception&) {
        ok = false;  // the reader throws past its nesting limit: a text nested too deep is not read
    }
    if (!ok) {
        // Discards what the reader may have filled in before it failed.
        out = Json::Value();
        return false;
    }
    return true;
}

std::string styled(const Json::Value& v) { return v.toStyledString(); }

namespace {
engine::Object* decodedLike(const Json::Value& v) {
    if (v.isObject() || v.isArray()) {
        auto* dict = engine::Dictionary::create();
        if (v.isArray()) {
            // The list ["a", 5] becomes "0" with a text box and "1" with a number box.
            for (Json::ArrayIndex i = 0; i < v.size(); ++i) dict->set(engine::indexKey(i), decodedLike(v[i]));
        } else {
            for (const std::string& key : v.getMemberNames()) dict->set(key, decodedLike(v[key]));
        }
        return dict;
    }
    if (v.isString()) return engine::box(v.asString());
    // Booleans arrive here as 1 or 0, and null as 0.
    return engine::CocoData<long long>::create(numberOf(v));
}
}  // namespace

engine::Dictionary* sampleReply(std::string_view text) {
    Json::Value value;
    if (!parse(text, value) || !value.isObject()) return engine::Dictionary::create();
    return static_cast<engine::Dictionary*>(decodedLike(value));
}

}  // namespace json
