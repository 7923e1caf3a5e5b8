/*
 * Pure lookups from small integers to a multiplier, a text or a colour. Nothing here keeps
 * changing state, and a value outside a table gets a plain default: 1, the empty text or white.
 * Envoy names take two more steps: the kind picks one of two key tables, then the level picks the
 * key whose text the language manager returns.
 */
#include "widget/util/GameTables.h"

#include <array>

#include "text/LanguageManage.h"

int getBeiShu(int type) {
    if (type >= 8 && type <= 16) return 10;
    switch (type) {
        case 21:
        case 22:
        case 23:
        case 25: return 10;
        default: return 1;
    }
}

std::string getWeek(int day) {
    static const std::array<const char*, 7> kDays = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    // The range check has to stand before the cast: -1 would turn into a huge unsigned index.
    if (day < 0 || day >= static_cast<int>(kDays.size())) return {};
    return kDays[static_cast<std::size_t>(day)];
}

namespace {

// Keys are listed in level order: level 3 reads keys[0] and level 7 reads keys[4], so a reordered
// list renames the envoys.
std::string envoyName(int level, const std::array<const char*, 5>& keys) {
    if (level < 3 || level > 7) return {};
    return LanguageManage::getInstance()->getString(keys[static_cast<std::size_t>(level - 3)]);
}

}  // namespace

std::string getShizeName2(int level) {
    return envoyName(level, {"HSQJ_STM_BAI_LONG_MA", "HSQJ_STM_SHA_WU_JING", "HSQJ_STM_ZHU_BA_JIE",
                             "HSQJ_STM_SUN_WU_KONG", "HSQJ_STM_TANG_SENG"});
}

std::string getShizeName3(int level) {
    return envoyName(
        level, {"BA_BU_TIAN_LONG_MA", "JIN_SHEN_LUO_HAN", "JING_TANG_SHI_ZHE", "DOU_ZHAN_SHENG_FU", "GONG_DE_FU"});
}

std::string getShizeName(int level, int kind) {
    return kind == kCrossServerEscortKind ? getShizeName3(level) : getShizeName2(level);
}

engine::Color3 getColorByQuality(int quality) {
    switch (quality) {
        case 2: return {0, 255, 0};
        case 3: return {0, 174, 239};
        case 4: return {255, 0, 255};
        case 5: return {255, 241, 0};
        case 6: return {255, 127, 0};
        case 7: return {255, 0, 0};
        default: return {255, 255, 255};
    }
}

engine::Color3 getColorByType(int type) {
    switch (type) {
        case 1: return {6, 6, 6};
        case 2: return {0, 255, 0};
        case 3: return {0, 0, 255};
        case 4: return {255, 0, 255};
        case 5:
        case 7:
        case 8: return {255, 255, 0};
        case 6: return {255, 0, 0};
        default: return {255, 255, 255};
    }
}
