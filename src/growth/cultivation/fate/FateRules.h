#pragma once
// The rules of fate hunting (猎命) and the fate bag (命格背包), free of nodes: what a hunt's
// result list holds and in which order, what a fate adds, the coin and merge choices sent with
// a hunt, and the texts of the rows and the bars.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fate {

/// The game-data template of fates, its coin choices and its levels.
inline constexpr const char* kFateTemplate = "fate";

/// Grey fates are sold by the server at once and never listed.
inline constexpr int kGreyQuality = 1;
/// Fates of this quality are listed after all the others.
inline constexpr int kLastQuality = 6;
/// Free hunts shown before the server has said how many are left.
inline constexpr int kFirstFreeHunts = 4;
/// The template's coin choices are in ten thousands.
inline constexpr std::uint32_t kCoinUnit = 10000;

/// "merge_type" of a hunt: up to which quality the hunted fates are picked up and merged.
enum MergeType : int { kMergePurple = 199, kMergeGold = 200 };

/// Result codes of a hunt.
enum HuntResult : int { kHuntDone = 6, kNoCoins = 111, kFatePackFull = 198 };

/// A teller is open to hunts when its status is this.
inline constexpr int kOpenTeller = 1;

/// One row of a hunt's result or of the fate bag.
struct Fate {
    int fateId = 0;
    int count = 0;  // how many of it the hunt brought ("typeNumber"); 0 in the bag
    int level = 1;
    int quality = 0;
    std::string name;
    int attributeType = 0;
    int attributeType2 = 0;
    std::string description;
    std::int64_t addon = 0;
    std::int64_t addon2 = 0;
    bool sales = false;  // the last row of a hunt: the coins the grey fates were sold for
};

/// One row per distinct fate id, in the order of first appearance, counting its occurrences.
std::vector<Fate> hebingItem(const std::vector<int>& fateIds);

/// The index of the row of `fateId`, or -1.
int getItemByfate_id(const std::vector<Fate>& rows, int fateId);

/// Fills a row from the template's "fate" table row of its fate id (`atoi("id")`); false when
/// there is none, and the row then shows the fate id for its name.
bool getFATEItem(const Json::Value& fateTemplate, Fate& row);
/// The same for a row of the fate bag.
bool getFATEItem2(const Json::Value& fateTemplate, Fate& row);

/// Fills "addon_value" and "addon_value2" from the template's "level" row of the fate at the
/// row's level; false, leaving both 0, when there is none.
bool getFATEItemaAdon_value(const Json::Value& fateTemplate, Fate& row);
/// The same at level 1, the level of every hunted fate.
bool getFATEItemaAdon_value2(const Json::Value& fateTemplate, Fate& row);

/// The sales row: "卖出灰色命格：铜钱+N".
Fate getEndItem(const std::string& salesText, std::uint32_t sellCoin);

/// The index of the row of the highest quality (the earliest among equals), or -1 when empty.
int getBigfate_quality_id(const std::vector<Fate>& rows);

/// The order of a result list: the sales row (the last element) taken off, the quality-6 rows
/// taken out in their order, the rest best quality first (equal qualities in list order),
/// then the quality-6 rows, then the sales row.
std::vector<Fate> paixu(std::vector<Fate> rows);

/// A hunt's result rows from the reply's fate ids: merged, filled from the template, grey
/// fates left out, the sales row last, sorted. Empty when the reply lists no fate.
std::vector<Fate> huntResult(const Json::Value& fateTemplate, const std::vector<int>& fateIds, const Fate& salesRow);

/// What a fate adds: with both addon values and a description in two parts around
/// `separator`, "part one, multiplied first value, separator, part two, second value";
/// otherwise the description followed by the multiplied first value. A multiplied value of 0
/// is left out.
std::string attributeText(const Fate& row, std::string_view separator);

/// The text beside a hunted fate's name: "x3", twelve blanks and what it adds.
std::string huntDetail(const Fate& row, std::string_view separator);
/// The text beside a held fate's name: "Lv.3", three blanks and what it adds.
std::string bagDetail(const Fate& row, std::string_view separator);

/// A teller of the "get_fate_npc" reply.
struct Teller {
    int id = 0;
    int status = 0;
};
/// The highest teller id whose status is open, or -1.
int getnpc(const std::vector<Teller>& tellers);

/// The coin menu's rows: each "coin" entry of the template followed by `tenThousand` ("万").
std::vector<std::string> coinChoices(const Json::Value& fateTemplate, const std::string& tenThousand);
/// The coins one hunt may spend for the coin menu's row `selectedRow`; nothing when the
/// template's "coin" list has no such row (empty, shorter, or no template at all).
std::optional<std::uint32_t> coinNumber(const Json::Value& fateTemplate, int selectedRow);
/// The merge menu's row 0 is purple, every other row gold.
int mergeType(int selectedRow);

/// The free hunts shown: never below 0.
int shownFreeHunts(int freeHunts);

/// The fate bag's counter in the bottom bar: "猎命背包2/20".
std::string bagCountText(const std::string& prefix, int held, int open);

}  // namespace fate
