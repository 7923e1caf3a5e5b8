#pragma once
// Typed readers for JSON documents (service answers, templates, stored server records), the
// same way the dictionary readers work: any integer or text reads as a number or a text, a
// missing member reads as 0 or empty, and a wrong type never throws.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Dictionary;
}

namespace json {

/// The member `key` of an object, or a null value (for a missing key or a value that is not an
/// object).
const Json::Value& member(const Json::Value& object, std::string_view key);

std::optional<std::int64_t> maybeNumberOf(const Json::Value& v);
std::int64_t numberOf(const Json::Value& v);
std::string textOf(const Json::Value& v);

inline std::int64_t number(const Json::Value& object, std::string_view key) { return numberOf(member(object, key)); }
inline std::int32_t i32(const Json::Value& object, std::string_view key) {
    return static_cast<std::int32_t>(number(object, key));
}
inline std::string text(const Json::Value& object, std::string_view key) { return textOf(member(object, key)); }

/// Parses a document (comments allowed); false, with `out` null, when the text is not JSON.
bool parse(std::string_view text, Json::Value& out);
/// The indented form used for everything the store keeps.
std::string styled(const Json::Value& v);

/// A document in the shape the link decodes a reply into: records and lists (keyed "0", "1",
/// ...) are dictionaries, texts and numbers boxes. For the contact sheet's made-up replies;
/// a text that is not a JSON record gives an empty dictionary. Handed to the release pool.
engine::Dictionary* sampleReply(std::string_view text);

}  // namespace json
