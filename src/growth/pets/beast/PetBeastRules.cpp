/*
 * Works out the figures, texts and choices of the feeding screen from the stage template, the
 * beast's state and the player's numbers, and keeps no state of its own. Bonuses, needed
 * experience and title name all start from the form's entry under "pet", while feeding prices come
 * from "award". The bar and button functions take the needed experience as an optional, so a
 * template without that entry gives no bar and never leads to evolving. Captions come from the
 * language table, so that table has to be ready before the text functions run.
 */
#include "growth/pets/beast/PetBeastRules.h"

#include <cstdlib>

#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"

namespace beast {

namespace {

const char* text(const char* key) { return LanguageManage::getInstance()->getString(key); }

// Template numbers may be stored as text. `atoll` reads the leading digits and gives 0 for text
// without any, so a malformed value counts as absent in the bonuses and prices.
std::int64_t valueOf(const Json::Value& v) {
    if (v.isString()) return std::atoll(v.asCString());
    return json::numberOf(v);
}

}  // namespace

std::string transformationNumberToChian(int n) {
    if (n < 0 || n > 10) return {};
    return text(GameStringFormat("number_%d", n).c_str());
}

// The pointer leads into `stageTemplate` itself, so it must not outlive the template.
const Json::Value* formEntry(const Json::Value& stageTemplate, int form) {
    const Json::Value& entry = json::member(json::member(stageTemplate, "pet"), std::to_string(form));
    return entry.isObject() ? &entry : nullptr;
}

std::vector<Bonus> bonuses(const Json::Value& stageTemplate, const Beast& beast) {
    std::vector<Bonus> out;
    const Json::Value* p = formEntry(stageTemplate, beast.form);
    if (!p) return out;
    struct Column {
        const char* base;
        const char* step;
        const char* key;
    };
    for (const Column c : {Column{"attack_base", "attack", "YGHL_jiachenh_gong_ji"},
                           Column{"defense_base", "defense", "YGHL_jiachenh_fang_yu"},
                           Column{"health_base", "health", "YGHL_jiachenh_sheng_ming"}}) {
        // Base plus rank times step: a base of 100 and a step of 20 give 160 at rank 3.
        const std::int64_t value = valueOf(json::member(*p, c.base)) + beast.rank * valueOf(json::member(*p, c.step));
        if (value != 0) out.push_back({c.key, value});
    }
    return out;
}

std::string bonusLine(const Bonus& bonus) {
    return GameStringFormat("%s+%lld", text(bonus.key), static_cast<long long>(bonus.value));
}

std::optional<std::int64_t> getExp(const Json::Value& stageTemplate, int form, int rank) {
    const Json::Value* p = formEntry(stageTemplate, form);
    if (!p) return std::nullopt;
    const Json::Value& need = json::member(json::member(*p, "stage"), std::to_string(rank));
    if (need.isNull()) return std::nullopt;
    return valueOf(need);
}

Prices feedPrices(const Json::Value& stageTemplate, int playerLevel) {
    // Integer division drops the units: level 37 reads the entry "30", and levels 0 to 9 read "0".
    const std::string key = std::to_string(playerLevel / 10 * 10);
    const Json::Value& award = json::member(stageTemplate, "award");
    Prices prices;
    prices.coin = static_cast<int>(valueOf(json::member(json::member(json::member(award, "coin"), key), "coin")));
    prices.ingot = static_cast<int>(valueOf(json::member(json::member(json::member(award, "ingot"), key), "ingot")));
    return prices;
}

std::string beastTitle(const std::string& formName, const Beast& beast) {
    const std::string rank = transformationNumberToChian(beast.rank);
    // The first form has not changed yet, so the count of changes is form - 1: form 3 shows the
    // numeral for 2.
    if (beast.form == 1) return GameStringFormat("【%s%s%s】", rank.c_str(), text("dan_ge_jie"), formName.c_str());
    return GameStringFormat("【%s%s%s】 %s%s%s", rank.c_str(), text("dan_ge_jie"), formName.c_str(), text("dan_ge_di"),
                            transformationNumberToChian(beast.form - 1).c_str(), text("dan_ge_bian"));
}

bool isTop(const Beast& beast) { return beast.form == kTopForm && beast.rank == kTopRank; }

std::optional<Bar> experienceBar(const Beast& beast, std::optional<std::int64_t> need) {
    // Without the rank's need the bar has nothing true to show.
    if (!need) return std::nullopt;
    const std::int64_t e = *need;
    // Below the top form and top rank, experience that has reached the need gives no bar. At rank
    // 10 it still does, so 3000 of 2900 is shown as it stands.
    if (!(beast.exp < e || beast.form == kTopForm || beast.rank == kTopRank)) return std::nullopt;
    const char* caption = text("YGHL_jlong_wang_exp");
    if (isTop(beast))
        return Bar{GameStringFormat("%s %lld/%lld", caption, static_cast<long long>(e), static_cast<long long>(e)), e,
                   e};
    return Bar{GameStringFormat("%s %lld/%lld", caption, static_cast<long long>(beast.exp), static_cast<long long>(e)),
               beast.exp, e};
}

Buttons beastButtons(const Beast& beast, std::optional<std::int64_t> need, int feedingsLeft) {
    if (isTop(beast)) return Buttons::None;
    // Tested before the feedings, so a beast ready to evolve can do so with none left that day.
    if (need && beast.exp >= *need && beast.form != kTopForm && beast.rank == kTopRank) return Buttons::Evolve;
    return feedingsLeft != 0 ? Buttons::Feeding : Buttons::None;
}

Feed coinFeeding(int feedingsLeft, std::int64_t coins, int coinPrice) {
    if (feedingsLeft == 0) return Feed::Nothing;
    return coins >= coinPrice ? Feed::Send : Feed::NoCoins;
}

Feed ingotFeeding(int feedingsLeft, int vipLevel, int ingotPrice) {
    if (feedingsLeft == 0) return Feed::Nothing;
    // The limit itself is refused: level 3 is too low, level 4 passes.
    if (vipLevel <= kIngotFeedingVip) return Feed::VipTooLow;
    // A price the template does not give would confirm a feeding for nothing.
    if (ingotPrice <= 0) return Feed::Nothing;
    return Feed::Confirm;
}

}  // namespace beast
