#pragma once
// The rules of the pet house and the handbook, free of nodes: the colours and frames of a
// pet's quality, its bonus line from the attribute template, its level from its experience,
// its stars, and what a summon's answer means.

#include <json/json.h>

#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/graphics/Geometry.h"

namespace pets {

/// The two summons and what each sends as "type".
enum SummonType : int {
    kTalismanSummon = 226,  // 灵符召唤, paid with summon talismans
    kAdvancedSummon = 204,  // 高级召唤, paid with ingots
};

/// Answers of "courtyard_pet_call".
enum SummonResult : int {
    kSummoned = 6,
    kSummonClosed = 15,
    kNoTalismans = 109,
    kSummonNoIngots = 186,
};

/// The text key a refused summon shows, or null for a code that shows nothing.
const char* summonRefusalKey(int result);

/// The colour of a pet quality: 1 and 5 green, 2 and 6 blue, 3 and 7 purple, 4 yellow,
/// white for any other value.
engine::Color3 getColorByQualityId(int quality);

/// The frame number of a quality: 5, 6 and 7 use the frames of 1, 2 and 3.
int qualityFrameNumber(int quality);

/// The first row of the attribute template (an array of rows) for the pet at level 1 without
/// stars, or null.
const Json::Value* firstLevelAttributes(const Json::Value& attrTemplate, std::int64_t petId, int quality);

/// The bonus entries of an attribute row, in the table's order, leaving out the zero columns:
/// "生命:+ 100普攻:+ 20" (no separator between entries).
std::string bonusEntries(const Json::Value& attrRow);

/// The pet template's entry for an id, or null.
const Json::Value* petEntry(const Json::Value& petTemplate, std::int64_t petId);
/// The pet's name, or its id written in decimal when the template does not name it.
std::string petName(const Json::Value& petTemplate, std::int64_t petId);

/// The level of a pet with `exp` experience of `quality`: the last row of the level template
/// (keyed "1", "2", ...) whose threshold in the quality's column `exp` reaches; 1 for a
/// quality without a column; 0 when no row qualifies.
int lvFromeExp(const Json::Value& levelTemplate, std::int64_t exp, int quality);

/// A handbook row's title: "名 Lv.n".
std::string handbookTitle(const std::string& name, int level);
/// A handbook row's count: "X n".
std::string countText(int count);

/// Stars a handbook row shows, of which the first `mergeCount` are lit.
inline constexpr int kStars = 5;
inline bool starLit(int index, int mergeCount) { return index < mergeCount; }

/// The pet record of a pet list element: nested under "courtyard_pet", or the element itself
/// when it comes flat.
engine::Dictionary* petRecord(engine::Dictionary* element);

}  // namespace pets
