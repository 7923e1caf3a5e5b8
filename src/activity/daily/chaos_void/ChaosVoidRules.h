#pragma once
// What the chaos-void hunt decides, free of nodes: the beast's picture, the item names and
// colours, the goods line of a catch and the texts of the refusals.

#include <json/json.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/Geometry.h"

namespace chaos_void {

/// "chaospace_item_id_1835.png".
std::string beastPicture(int itemId);
/// Both searches take touches while a catch chance is left.
inline bool searchesLive(int catchCount) { return catchCount >= 1; }

/// The name of an item in the "itemlist" rows (the last matching row wins), "未知" without one.
std::string itemName(const Json::Value* rows, int itemId);
/// The colour of its quality, white without a row.
engine::Color3 itemColour(const Json::Value* rows, int itemId);

/// "混沌灵液+50  虚空炎碎片+10": each good's name and number, two spaces apart.
std::string goodsText(const std::vector<std::pair<std::string, int>>& goods);

/// The text key of a refused search, catch or purchase, or null for a code that shows nothing.
const char* searchRefusal(int result);
const char* catchRefusal(int result);
const char* buyRefusal(int result);

inline constexpr int kSearch = 226;
inline constexpr int kAdvancedSearch = 227;
inline constexpr int kSuccess = 6;

}  // namespace chaos_void
