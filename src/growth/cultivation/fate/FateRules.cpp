/*
 * Turns the fate ids of the server's replies and the fate template into the rows, choices and
 * texts the fate scenes show. A hunt runs through huntResult: equal ids are merged, each row is
 * filled from the template, grey ones are dropped, and paixu puts the rest in order. For the bag,
 * the scene calls the two fill steps itself, and the row's id and level must be set before them.
 * Nothing is remembered between calls; the results depend on the arguments and the game tables.
 */
#include "growth/cultivation/fate/FateRules.h"

#include <algorithm>

#include "records/JsonRead.h"
#include "widget/util/GameTables.h"

namespace fate {

namespace {

/// The rows of one of the template's tables; null (iterating as nothing) when it has none.
const Json::Value& table(const Json::Value& fateTemplate, std::string_view name) {
    const Json::Value& rows = json::member(fateTemplate, name);
    // Static because the function returns a reference: an array local to the call would be gone
    // before the caller iterates it.
    static const Json::Value none(Json::arrayValue);
    return rows.isArray() ? rows : none;
}

// The first entry with the row's id wins. Without a match the other fields keep what the caller
// put there, so a new row stays at quality 0, is not taken for grey and is still listed.
bool fillFromFateTable(const Json::Value& fateTemplate, Fate& row) {
    for (const Json::Value& entry : table(fateTemplate, "fate")) {
        if (json::number(entry, "id") != row.fateId) continue;
        row.quality = json::i32(entry, "fate_quality_id");
        row.name = json::text(entry, "name");
        row.attributeType = json::i32(entry, "war_attribute_type_id");
        row.attributeType2 = json::i32(entry, "war_attribute_type_id2");
        row.description = json::text(entry, "description");
        return true;
    }
    // A fate the template does not know still shows: by its id.
    if (row.name.empty()) row.name = std::to_string(row.fateId);
    return false;
}

bool fillAddons(const Json::Value& fateTemplate, Fate& row, int level) {
    for (const Json::Value& entry : table(fateTemplate, "level")) {
        // A level row is keyed by fate and level together, so both have to match.
        if (json::number(entry, "fate_id") != row.fateId || json::number(entry, "level") != level) continue;
        row.addon = json::number(entry, "addon_value");
        row.addon2 = json::number(entry, "addon_value2");
        return true;
    }
    // A row may arrive with values from an earlier fill; clearing both makes attributeText leave
    // the numbers out.
    row.addon = 0;
    row.addon2 = 0;
    return false;
}

}  // namespace

std::vector<Fate> hebingItem(const std::vector<int>& fateIds) {
    std::vector<Fate> rows;
    for (int id : fateIds) {
        // Ids 7, 9, 7 give two rows: 7 with count 2, then 9 with count 1.
        if (int at = getItemByfate_id(rows, id); at >= 0) {
            ++rows[static_cast<std::size_t>(at)].count;
            continue;
        }
        Fate row;
        row.fateId = id;
        row.count = 1;
        rows.push_back(row);
    }
    return rows;
}

int getItemByfate_id(const std::vector<Fate>& rows, int fateId) {
    // The sales row is passed over because its fateId stays at the default 0 and would otherwise
    // answer a search for id 0.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].sales && rows[i].fateId == fateId) return static_cast<int>(i);
    return -1;
}

bool getFATEItem(const Json::Value& fateTemplate, Fate& row) { return fillFromFateTable(fateTemplate, row); }
bool getFATEItem2(const Json::Value& fateTemplate, Fate& row) { return fillFromFateTable(fateTemplate, row); }

bool getFATEItemaAdon_value(const Json::Value& fateTemplate, Fate& row) {
    return fillAddons(fateTemplate, row, row.level);
}

bool getFATEItemaAdon_value2(const Json::Value& fateTemplate, Fate& row) { return fillAddons(fateTemplate, row, 1); }

// The sales flag is what paixu recognises this row by; its id and quality stay 0.
Fate getEndItem(const std::string& salesText, std::uint32_t sellCoin) {
    Fate row;
    row.sales = true;
    row.level = 0;
    row.name = salesText + "+" + std::to_string(sellCoin);
    return row;
}

int getBigfate_quality_id(const std::vector<Fate>& rows) {
    int best = -1;
    // The strict comparison keeps the earliest of equal qualities, which paixu needs to leave
    // equals in list order. Testing best first keeps -1 from being used as an index.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (best < 0 || rows[i].quality > rows[static_cast<std::size_t>(best)].quality) best = static_cast<int>(i);
    return best;
}

std::vector<Fate> paixu(std::vector<Fate> rows) {
    std::optional<Fate> sales;
    // The sales row is looked for in the last place alone, so a caller has to append it after
    // every other row. It is taken off here so that its quality 0 plays no part in the sorting.
    if (!rows.empty() && rows.back().sales) {
        sales = rows.back();
        rows.pop_back();
    }
    std::vector<Fate> last;
    std::vector<Fate> rest;
    // Qualities 3, 6, 5, 3 and a sales row split into rest 3, 5, 3 and last 6, and come out as 5,
    // 3, 3, 6, sales.
    for (Fate& row : rows) (row.quality == kLastQuality ? last : rest).push_back(std::move(row));
    std::vector<Fate> sorted;
    while (!rest.empty()) {
        // The loop runs while rest has rows, so the index is never -1 and the cast holds.
        const auto best = static_cast<std::size_t>(getBigfate_quality_id(rest));
        sorted.push_back(std::move(rest[best]));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
    }
    for (Fate& row : last) sorted.push_back(std::move(row));
    if (sales) sorted.push_back(std::move(*sales));
    return sorted;
}

std::vector<Fate> huntResult(const Json::Value& fateTemplate, const std::vector<int>& fateIds, const Fate& salesRow) {
    if (fateIds.empty()) return {};
    std::vector<Fate> rows;
    // The merged rows are a temporary that lives as long as the loop, so each one can be moved
    // out.
    for (Fate& row : hebingItem(fateIds)) {
        getFATEItem(fateTemplate, row);
        // Quality is known only after the template fill, so this test cannot come earlier. A hunt
        // that brought nothing but grey fates ends up with the sales row alone.
        if (row.quality == kGreyQuality) continue;
        row.level = 1;
        getFATEItemaAdon_value2(fateTemplate, row);
        rows.push_back(std::move(row));
    }
    rows.push_back(salesRow);
    return paixu(std::move(rows));
}

std::string attributeText(const Fate& row, std::string_view separator) {
    // Only the first addon is multiplied, by the factor of the first attribute type; the second is
    // printed as it stands.
    const std::int64_t multiplied = static_cast<std::int64_t>(getBeiShu(row.attributeType)) * row.addon;
    const std::string first = multiplied != 0 ? std::to_string(multiplied) : std::string();
    const std::string& d = row.description;
    // With separator "," and description "Attack +,Defence +", a multiplied 50 and a second value
    // 8 give "Attack +50,Defence +8". An empty separator is ruled out because find would match it
    // at position 0 and split off an empty first part.
    if (row.addon != 0 && row.addon2 != 0 && !separator.empty()) {
        if (const auto at = d.find(separator); at != std::string::npos) {
            const std::string partOne = d.substr(0, at);
            std::string partTwo = d.substr(at + separator.size());
            // A second separator ends part two, and the text behind it is dropped.
            if (const auto next = partTwo.find(separator); next != std::string::npos) partTwo.resize(next);
            return partOne + first + std::string(separator) + partTwo + std::to_string(row.addon2);
        }
    }
    return d + first;
}

std::string huntDetail(const Fate& row, std::string_view separator) {
    return "x" + std::to_string(row.count) + std::string(5, ' ') + std::string(7, ' ') + attributeText(row, separator);
}

std::string bagDetail(const Fate& row, std::string_view separator) {
    return "Lv." + std::to_string(row.level) + std::string(3, ' ') + attributeText(row, separator);
}

int getnpc(const std::vector<Teller>& tellers) {
    int best = -1;
    // Tellers 1 (open), 2 (shut) and 3 (open) give 3: the highest open id counts, whatever the
    // order of the list.
    for (const Teller& t : tellers)
        if (t.status == kOpenTeller) best = std::max(best, t.id);
    return best;
}

std::vector<std::string> coinChoices(const Json::Value& fateTemplate, const std::string& tenThousand) {
    std::vector<std::string> rows;
    // Every entry yields a row, none skipped, so a menu row and coinNumber's index name the same
    // entry.
    for (const Json::Value& coin : table(fateTemplate, "coin"))
        rows.push_back(std::to_string(json::numberOf(coin)) + tenThousand);
    return rows;
}

std::optional<std::uint32_t> coinNumber(const Json::Value& fateTemplate, int selectedRow) {
    const Json::Value& coins = table(fateTemplate, "coin");
    if (selectedRow < 0 || static_cast<Json::ArrayIndex>(selectedRow) >= coins.size()) return std::nullopt;
    // An entry of 10 becomes 100000 coins.
    return static_cast<std::uint32_t>(json::numberOf(coins[static_cast<Json::ArrayIndex>(selectedRow)]) * kCoinUnit);
}

int mergeType(int selectedRow) { return selectedRow != 0 ? kMergeGold : kMergePurple; }

int shownFreeHunts(int freeHunts) { return std::max(freeHunts, 0); }

std::string bagCountText(const std::string& prefix, int held, int open) {
    return prefix + std::to_string(held) + "/" + std::to_string(open);
}

}  // namespace fate
