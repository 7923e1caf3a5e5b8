#pragma once
// A JSON file read into a dictionary of value boxes.

#include <string>

#include "engine/core/Value.h"

namespace Json {
class Value;
}

/// The JSON document of a file as a new dictionary of boxes, or null when the file cannot
/// be read or parsed or its top level is neither an object nor an array (an array becomes a
/// dictionary keyed "0", "1", ...).
engine::Dictionary* getDictFromJson(const std::string& path);

/// Sets each member of a JSON object into `dictionary`: objects become dictionaries, arrays
/// arrays, booleans, reals, integers and strings their boxes, and null the text "1".
void dictionaryWithJsonObject(const Json::Value& object, engine::Dictionary* dictionary);

/// Appends each element of a JSON array to `array`, converted the same way, except that a
/// null becomes the empty text.
void dictionaryWithJsonArray(const Json::Value& array, engine::Array* out);
