/*
 * Answers the pet house's questions about template rows, levels, colours and texts, without nodes
 * or state of its own. Lookups by pet return pointers into the template passed in, or null when no
 * row fits, so the caller must keep the template alive while using them. Numbers in the attribute
 * and level rows may be texts or real numbers and go through one reader. Quality picks the colour,
 * the frame and the experience column, but each treats the values above 4 in its own way.
 */
#include "growth/pets/house/PetHouseRules.h"

#include <cstdlib>
#include <utility>

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"

namespace pets {

namespace {

/// The attribute columns and the text each is shown with, in the order they are listed.
constexpr std::pair<const char*, const char*> kBonusColumns[] = {
    {"health", "ZHUANG_TAI_SM"},       {"attack", "ZHUANG_TAI_PG"},        {"defense", "ZHUANG_TAI_PF"},
    {"stunt_attack", "ZHUANG_TAI_JG"}, {"stunt_defense", "ZHUANG_TAI_JF"}, {"hit", "ZHUANG_TAI_MZ"},
    {"dodge", "ZHUANG_TAI_SB"},        {"critical", "ZHUANG_TAI_BJ"},      {"break_critical", "ZHUANG_TAI_RX"},
    {"block", "ZHUANG_TAI_GD"},        {"kill", "ZHUANG_TAI_BS"},          {"protect", "ZHUANG_TAI_SH"},
    {"strength", "ZHUANG_TAI_WL"},     {"agile", "ZHUANG_TAI_JJ"},         {"intellect", "ZHUANG_TAI_FS"},
};

/// Template values are decimal texts (or numbers); read them as `atoi` would.
int atoiOf(const Json::Value& v) {
    if (v.isString()) return std::atoi(v.asCString());
    return static_cast<int>(json::numberOf(v));
}

// Only qualities 1 to 4 have an experience column; null tells `lvFromeExp` that the pet's level
// cannot be looked up.
const char* levelColumn(int quality) {
    switch (quality) {
        case 1: return "green_exp";
        case 2: return "blue_exp";
        case 3: return "purple_exp";
        case 4: return "golden_exp";
        default: return nullptr;
    }
}

}  // namespace

// Null means the result is not one of these three refusals, so the caller has no refusal text to
// show.
const char* summonRefusalKey(int result) {
    switch (result) {
        case kSummonClosed: return "GONG_NENG_WEI_KAI_QI";
        case kNoTalismans: return "CHONG_WU_FU_BU_ZU";
        case kSummonNoIngots: return "message_content_INSUFFICIENT_INGOT";
        default: return nullptr;
    }
}

// Qualities 5, 6 and 7 share the colours of 1, 2 and 3; unknown ones are white.
engine::Color3 getColorByQualityId(int quality) {
    switch (quality) {
        case 1:
        case 5: return {0, 255, 0};
        case 2:
        case 6: return {0, 174, 239};
        case 3:
        case 7: return {255, 0, 255};
        case 4: return {255, 255, 0};
        default: return {255, 255, 255};
    }
}

// Folds 5 to 7 onto 1 to 3, so 6 gives 2. Other values pass unchanged, including those outside the
// known range.
int qualityFrameNumber(int quality) { return quality >= 5 && quality <= 7 ? quality - 4 : quality; }

const Json::Value* firstLevelAttributes(const Json::Value& attrTemplate, std::int64_t petId, int quality) {
    if (!attrTemplate.isArray()) return nullptr;
    for (const Json::Value& row : attrTemplate) {
        if (!row.isObject()) continue;
        // All four columns must match; level 1 with star 0 is the pet's starting state. The first
        // such row wins.
        if (atoiOf(row["courtyard_pet_id"]) == petId && atoiOf(row["pet_quality"]) == quality &&
            atoiOf(row["pet_level"]) == 1 && atoiOf(row["pet_star"]) == 0)
            return &row;
    }
    return nullptr;
}

std::string bonusEntries(const Json::Value& attrRow) {
    LanguageManage* texts = LanguageManage::getInstance();
    std::string out;
    for (const auto& [column, key] : kBonusColumns) {
        const int value = atoiOf(json::member(attrRow, column));
        // Attributes of 0 are left out, and nothing is put between entries here. A row with only
        // zeros gives an empty text.
        if (value != 0) out += GameStringFormat("%s%d", texts->getString(key), value);
    }
    return out;
}

const Json::Value* petEntry(const Json::Value& petTemplate, std::int64_t petId) {
    const Json::Value* entry = templateRow(petTemplate, petId);
    return entry && entry->isObject() ? entry : nullptr;
}

std::string petName(const Json::Value& petTemplate, std::int64_t petId) { return templateName(petTemplate, petId); }

// Finds the level reached with `exp`. With needs of 0, 100 and 300 for levels 1 to 3, 150 gives 2.
// A quality without a column gives 1; a template that is not an object, or experience below every
// need, gives 0.
int lvFromeExp(const Json::Value& levelTemplate, std::int64_t exp, int quality) {
    const char* column = levelColumn(quality);
    if (!column) return 1;
    if (!levelTemplate.isObject()) return 0;
    // Rows are keyed "1", "2", ...: every one of them up to the member count is visited, the
    // last too.
    const int members = static_cast<int>(levelTemplate.size());
    int level = 0;
    for (int i = 1; i <= members; ++i) {
        const Json::Value& row = json::member(levelTemplate, std::to_string(i));
        if (!row.isObject()) continue;
        // The last row whose need is met wins, so needs have to rise with the row number.
        if (exp >= atoiOf(row[column])) level = atoiOf(row["level"]);
    }
    return level;
}

std::string handbookTitle(const std::string& name, int level) {
    return GameStringFormat("%s Lv.%d", name.c_str(), level);
}

std::string countText(int count) { return GameStringFormat("X %d", count); }

// Accepts both shapes of list element: one wrapping the pet under "courtyard_pet", and one that is
// the pet itself. The result belongs to the element and is not a new record.
engine::Dictionary* petRecord(engine::Dictionary* element) {
    if (!element) return nullptr;
    if (engine::Dictionary* nested = element->dict("courtyard_pet")) return nested;
    return element;
}

}  // namespace pets
