/*
 * Turns item ids, caught goods and result codes into the file names, texts and colours the hunt
 * page shows, keeping no state. Names and colours are both looked up through lastRow, so for one
 * id they come from the same row.
 */
#include "activity/daily/chaos_void/ChaosVoidRules.h"

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "widget/util/GameTables.h"

namespace chaos_void {

namespace {
// Runs through to the end instead of stopping at the first match, so a later duplicate id replaces
// an earlier one. The pointer leads into `rows` and is good only while they live.
const Json::Value* lastRow(const Json::Value* rows, int itemId) {
    if (!rows || !rows->isArray()) return nullptr;
    const Json::Value* found = nullptr;
    for (const Json::Value& row : *rows)
        if (json::number(row, "id") == itemId) found = &row;
    return found;
}
}  // namespace

std::string beastPicture(int itemId) { return "chaospace_item_id_" + std::to_string(itemId) + ".png"; }

std::string itemName(const Json::Value* rows, int itemId) {
    const Json::Value* row = lastRow(rows, itemId);
    return row ? json::text(*row, "name") : kUnknownName;
}

engine::Color3 itemColour(const Json::Value* rows, int itemId) {
    const Json::Value* row = lastRow(rows, itemId);
    return row ? getColorByQuality(static_cast<int>(json::number(*row, "quality"))) : engine::Color3{255, 255, 255};
}

std::string goodsText(const std::vector<std::pair<std::string, int>>& goods) {
    std::string text;
    for (const auto& [name, number] : goods) {
        // Testing the text built so far puts the gap between goods and none at either end; an
        // empty list gives an empty string.
        if (!text.empty()) text += "  ";
        text += name + "+" + std::to_string(number);
    }
    return text;
}

// The codes are read per request: 1 has a different key in each of the three functions, and 24 has
// one only here.
const char* searchRefusal(int result) {
    switch (result) {
        case 1: return "SOU_SUO_SHI_BAI";
        case 24: return "YI_JING_SOU_SUO";
        case 62: return "message_content_NOT_ENOUGH_VIP_LEVEL";
        case 109: return "lie_yao_NO_ENOUGH_TIMES";
        case 186: return "message_content_INSUFFICIENT_INGOT";
        default: return nullptr;
    }
}

const char* catchRefusal(int result) {
    switch (result) {
        case 19: return "BEI_BAO_YI_MANG";
        case 109: return "lie_yao_NO_ENOUGH_TIMES";
        case 1: return "ZHUA_BU_SHI_BAI";
        default: return nullptr;
    }
}

const char* buyRefusal(int result) {
    switch (result) {
        case 1: return "GOU_MAI_SHI_BAI";
        case 62: return "message_content_NOT_ENOUGH_VIP_LEVEL";
        case 109: return "lie_yao_NO_ENOUGH_TIMES";
        case 186: return "message_content_INSUFFICIENT_INGOT";
        default: return nullptr;
    }
}

}  // namespace chaos_void
