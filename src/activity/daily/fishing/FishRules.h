#pragma once
// What the fishing screen decides, free of nodes.

#include <json/json.h>

#include <cstdint>
#include <string>

namespace fishing {

/// The result codes of a cast.
enum CastResult : int {
    kCaught = 6,
    kBagFull = 19,
    kNoHooks = 115,
    kFateBagFull = 198,
    kFiveElementBagFull = 224,
    kScrollBagFull = 228,
    kDragonBallGridsShort = 230,
};

/// The text key a refused cast shows; null for a catch and for codes the screen ignores.
const char* refusalKey(int result);

/// The catch line "name+number": the item's name from the "item" template, or its id when
/// the template names no such item.
std::string catchText(const Json::Value& itemNames, std::int64_t itemId, std::int64_t number);

}  // namespace fishing
