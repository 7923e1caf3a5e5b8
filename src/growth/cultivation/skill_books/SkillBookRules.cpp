/*
 * Holds the rules of the skill book screens apart from their drawing. Replies become plain structs
 * through readLands and readItems, and the other functions work out button states, questions,
 * names, colours and short texts from those. Apart from the fixed table of lands nothing is kept
 * between calls. Several lookups return pointers into the caller's data, which hold only while
 * that data is unchanged.
 */
#include "growth/cultivation/skill_books/SkillBookRules.h"

#include "records/JsonRead.h"
#include "widget/util/Amounts.h"
#include "widget/util/GameTables.h"

namespace skill_books {

namespace {

/// A record that only the templates carry: nested under its name, or the element itself.
const engine::Dictionary* record(const engine::Dictionary* element, std::string_view name) {
    const engine::Dictionary* nested = element->dict(name);
    return nested ? nested : element;
}

ButtonState buttonFor(const Search* search) {
    ButtonState state;
    // No entry, no searches left or a negative ingot price all give the default state. With 3
    // left, a price of 0 ingots gives badge 3 and the Free look, and 20 ingots the Paid look. The
    // coin cost plays no part.
    if (!search || search->remaining <= 0 || search->ingot < 0) return state;
    state.enabled = true;
    state.badge = search->remaining;
    state.look = search->ingot > 0 ? Look::Paid : Look::Free;
    return state;
}

/// The last "itemlist" row of an item id, or null.
const Json::Value* lastRowOf(const Json::Value* itemTemplate, int itemId) {
    if (!itemTemplate || !itemTemplate->isArray()) return nullptr;
    // The loop does not stop at a match, so of several rows with the same id the last one counts.
    const Json::Value* found = nullptr;
    for (const Json::Value& row : *itemTemplate)
        if (row.isObject() && json::number(row, "id") == itemId) found = &row;
    return found;
}

}  // namespace

const std::vector<Land>& lands() {
    // Built on the first call and kept from then on, so the pointers landEntry returns stay valid.
    // The picture lists differ in length (four, five and four), so take the size from the entry.
    static const std::vector<Land> all = {
        {kFirstLand,
         kFirstTab,
         "skill_book_men_world_nor.png",
         "skill_book_men_world_sel.png",
         "skill_book_text_men.png",
         {"skill_book_book_green.png", "skill_book_book_blue.png", "skill_book_book_purple.png",
          "skill_book_green.png"}},
        {kSecondLand,
         kSecondTab,
         "skill_book_super_world_nor.png",
         "skill_book_super_world_sel.png",
         "skill_book_text_super.png",
         {"skill_book_book_green.png", "skill_book_book_blue.png", "skill_book_book_purple.png",
          "skill_book_book_orange.png", "skill_book_blue.png"}},
        {kThirdLand,
         kThirdTab,
         "skill_book_remote_world_nor.png",
         "skill_book_remote_world_sel.png",
         "skill_book_text_remote.png",
         {"skill_book_book_blue.png", "skill_book_book_purple.png", "skill_book_book_orange.png",
          "skill_book_purple.png"}},
    };
    return all;
}

int landOfTab(int tag) {
    for (const Land& land : lands())
        if (land.tab == tag) return land.land;
    return kNoLand;
}

const Land* landEntry(int land) {
    for (const Land& entry : lands())
        if (entry.land == land) return &entry;
    return nullptr;
}

std::vector<LandInfo> readLands(const engine::Dictionary* reply) {
    std::vector<LandInfo> result;
    if (!reply) return result;
    for (const engine::Dictionary* element : reply->list("forbidden_book_info")) {
        LandInfo info;
        info.land = element->u8("forbidden_type");
        for (const engine::Dictionary* kindElement : element->list("explore_info")) {
            const engine::Dictionary* explore = record(kindElement, "explore_info");
            LandInfo::Kind kind;
            // The type may come as a dictionary holding a field of the same name or as a plain
            // number in the record; both end up in kind.type.
            if (const engine::Dictionary* type = explore->dict("explore_type")) kind.type = type->u8("explore_type");
            else kind.type = explore->u8("explore_type");
            kind.search.coin = static_cast<int>(explore->u32("cost_coin"));
            // A value above the int range turns negative here, and buttonFor then leaves the
            // button off.
            kind.search.ingot = static_cast<int>(explore->u32("cost_ingot"));
            kind.search.remaining = explore->u16("remain_number");
            info.kinds.push_back(kind);
        }
        result.push_back(std::move(info));
    }
    return result;
}

// The first entry matching both land and kind wins, and a land listed twice is searched in both
// places. The pointer leads into `lands`, so it must not outlive that vector or a change to it.
const Search* getInfoByType(const std::vector<LandInfo>& lands, int land, int kind) {
    for (const LandInfo& info : lands) {
        if (info.land != land) continue;
        for (const LandInfo::Kind& k : info.kinds)
            if (k.type == kind) return &k.search;
    }
    return nullptr;
}

ButtonState normalButton(const Search* normal) { return buttonFor(normal); }
ButtonState batchButton(const Search* batch) { return buttonFor(batch); }

std::string normalSearchQuestion(const Search& normal, const std::string& question) {
    // A search that costs nothing gives an empty string, as there is no price to ask about. The
    // batch question has no such case and is always built.
    if (normal.coin == 0 && normal.ingot == 0) return {};
    return getConsumeTips(normal.coin, normal.ingot, question);
}

std::string batchSearchQuestion(const Search& batch, const std::string& question) {
    return getConsumeTips(batch.coin, batch.ingot, question);
}

const char* searchResultText(int result) {
    switch (result) {
        case kNoTimes: return "lie_yao_NO_ENOUGH_TIMES";
        case kNoIngots: return "message_content_INSUFFICIENT_INGOT";
        case kNoCoins: return "lie_yao_NO_ENOUGH_COIN";
        case kSlicePackFull: return "CAN_JUAN_BEI_BAO_MANG";
        case kBookPackFull: return "JI_NENG_SHU_BEI_BAO_MANG";
        // A result outside the five above has no string, so callers have to test for null.
        default: return nullptr;
    }
}

std::vector<Item> readItems(const engine::Dictionary* reply, const char* listField) {
    std::vector<Item> items;
    if (!reply) return items;
    for (const engine::Dictionary* element : reply->list(listField)) {
        const engine::Dictionary* info = record(element, "awake_info");
        // Filled by position, so these values must stay in the order of Item's members.
        items.push_back({info->u16("item_id"), info->u16("grid_id"), info->u16("level"), info->u16("number")});
    }
    return items;
}

std::string getNameByItemId(const Json::Value* itemTemplate, int itemId, const std::string& unknown) {
    const Json::Value* row = lastRowOf(itemTemplate, itemId);
    // `unknown` stands in only when no row has the id; a row that is found is read even if it has
    // no name.
    return row ? json::text(*row, "name") : unknown;
}

engine::Color3 getColorByItemId(const Json::Value* itemTemplate, int itemId) {
    const Json::Value* row = lastRowOf(itemTemplate, itemId);
    return row ? getColorByQuality(json::i32(*row, "quality")) : engine::Color3(255, 255, 255);
}

std::vector<Item> addRewards(std::vector<Item> shown, const std::vector<Item>& found) {
    // Each find goes to the front, so the latest comes first: [A] shown and [B, C] found give [C,
    // B, A]. The list is taken by value, so the caller has to store the result.
    for (const Item& item : found) shown.insert(shown.begin(), item);
    return shown;
}

// 3 gives "x 3"; zero or less gives an empty text, for which the row hides its label.
std::string countText(int number) { return number > 0 ? "x " + std::to_string(number) : std::string(); }
std::string levelText(int level) { return "Lv." + std::to_string(level); }
std::string packNumText(int used, int total) { return std::to_string(used) + "/" + std::to_string(total); }

}  // namespace skill_books
