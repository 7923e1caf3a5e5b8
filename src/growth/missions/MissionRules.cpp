/*
 * Turns the mission templates, the player's stamina and the reward records into plain values that
 * a page can show. The list half filters and sorts towns, then flattens them into rows and a
 * scroll offset. The sweep half makes a SweepPlan from a start, a continued sweep or a hero sweep,
 * and staminaTaken reads that plan back as a cost. Rewards gather in a SweepSums, one addReward
 * call per record, before resultTexts words them. The functions keep no state between calls.
 */
#include "growth/missions/MissionRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Value.h"
#include "records/JsonRead.h"

namespace missions {

// An empty word is ruled out first because find would report it at position 0 of every name,
// making each mission elite.
bool isElite(std::string_view missionName, std::string_view eliteWord) {
    return !eliteWord.empty() && missionName.find(eliteWord) != std::string_view::npos;
}

// Both orderings compare strictly, as stable_sort requires; towns or missions that tie keep their
// template order.
bool shortGroup(const Town& a, const Town& b) { return a.townId > b.townId; }
bool shortCell(const Mission& a, const Mission& b) { return a.lock < b.lock; }

std::vector<Mission> getitem(const Json::Value& missionList, int lock,
                             const std::function<bool(const std::string& missionName)>& shows) {
    std::vector<Mission> kept;
    if (!missionList.isArray()) return kept;
    for (const Json::Value& group : missionList) {
        if (!group.isArray()) continue;
        for (const Json::Value& mission : group) {
            if (!mission.isObject()) continue;
            Mission m;
            m.lock = json::i32(mission, "lock");
            m.name = json::text(mission, "mission_name");
            m.missionId = json::number(mission, "mission_id");
            // Only the low byte of the type is kept, so 259 becomes 3.
            m.type = static_cast<int>(json::number(mission, "type") & 0xff);
            // An empty `shows` keeps no mission; calling it unchecked would throw.
            if (m.lock <= lock && shows && shows(m.name)) kept.push_back(std::move(m));
        }
    }
    std::stable_sort(kept.begin(), kept.end(), shortCell);
    return kept;
}

std::vector<Town> shownTowns(const Json::Value& townMission, int lock,
                             const std::function<bool(const std::string& missionName)>& shows) {
    std::vector<Town> towns;
    if (!townMission.isArray()) return towns;
    for (const Json::Value& town : townMission) {
        if (!town.isObject()) continue;
        Town kept;
        kept.name = json::text(town, "town_name");
        kept.townId = json::number(town, "town_id");
        // Taken before the sort, so it records template order and not the final place. A town
        // dropped for having no missions leaves no gap: the next one gets the same number.
        kept.collected = static_cast<int>(towns.size());
        kept.missions = getitem(json::member(town, "mission_list"), lock, shows);
        if (!kept.missions.empty()) towns.push_back(std::move(kept));
    }
    std::stable_sort(towns.begin(), towns.end(), shortGroup);
    return towns;
}

// With children {2, 3} and town 1 open the rows are (0,-1), (1,-1), (1,2), (1,1), (1,0). An
// openTown of -1 matches no index, so only town rows come out.
std::vector<Row> listRows(const std::vector<int>& children, int openTown) {
    std::vector<Row> rows;
    for (int t = 0; t < static_cast<int>(children.size()); ++t) {
        rows.push_back({t, -1});
        if (t != openTown) continue;
        for (int c = children[static_cast<std::size_t>(t)] - 1; c >= 0; --c) rows.push_back({t, c});
    }
    return rows;
}

std::size_t getTotalNumber(const std::vector<int>& children, int openTown) {
    return listRows(children, openTown).size();
}

// In a view of 520 with 10 rows the content is 1040: town row 2 gives 520 - 104 * 8 = -312, while
// row 8 would give 312 and is held at 0. With 3 rows the content is 312 and the offset is 208,
// whatever the town.
float calculateTableOffset(float viewHeight, int rowCount, int townIndex) {
    const float content = static_cast<float>(kRowHeight) * static_cast<float>(rowCount);
    if (content <= viewHeight) return viewHeight - content;
    const float wanted = viewHeight - static_cast<float>(kRowHeight) * static_cast<float>(rowCount - townIndex);
    return std::min(wanted, 0.0f);
}

namespace {
// A remainder too small for a round is dropped: 23 stamina makes 4 rounds.
int wholeRounds(int stamina) { return static_cast<int>(std::trunc(static_cast<double>(stamina) / kStaminaPerRound)); }
SweepPlan refused() { return {true, 0, 0}; }
}  // namespace

SweepPlan planStart(int rounds, int stamina) {
    if (stamina <= 0) return refused();
    // A practice time of 0 stands for spending everything, so the length has to come from the
    // stamina: 96 gives 19 rounds.
    if (rounds == kAllStamina) return {false, 0, wholeRounds(stamina)};
    const int practice = rounds * kStaminaPerRound;
    if (practice > stamina) return refused();
    return {false, practice, rounds};
}

SweepPlan planContinue(int lastPracticeTime, int stamina) {
    // Without stamina a continued sweep is refused as a start is; it must not turn into an
    // all-stamina sweep of nothing.
    if (stamina <= 0) return refused();
    // A last practice time of 0 stays 0 here, since stamina is positive, and so continues as an
    // all-stamina sweep. After a sweep of 50 with 23 left, 23 is committed and the countdown runs
    // 4 rounds.
    const int practice = std::min(lastPracticeTime, stamina);
    return {false, practice, practice != 0 ? practice / kStaminaPerRound : wholeRounds(stamina)};
}

// The smaller of missions and affordable rounds wins: 4 missions left and 12 stamina give 2 rounds
// for 10 stamina.
SweepPlan planHeroSweep(int missionsLeft, int stamina) {
    if (stamina <= 0 || missionsLeft <= 0) return refused();
    const int rounds = std::min(missionsLeft, wholeRounds(stamina));
    // Without this check 1 to 4 stamina would yield a practice time of 0, which means spend all.
    if (rounds == 0) return refused();
    return {false, rounds * kStaminaPerRound, rounds};
}

// Pass accepted plans only: a refused one also has practice time 0 and would return the whole
// stamina. A committed 23 with 4 rounds takes 20, whereas spending all of 23 takes 23.
int staminaTaken(const SweepPlan& plan, int stamina) {
    return plan.practiceTime != 0 ? plan.rounds * kStaminaPerRound : std::max(stamina, 0);
}

std::int64_t SweepSums::itemTotal() const {
    std::int64_t total = 0;
    for (const ItemCount& item : items) total += item.number;
    return total;
}

std::int64_t getExperens(const engine::Dictionary& record) {
    const std::vector<engine::Dictionary*> experience = record.list("award_experience");
    return !experience.empty() && experience.front() ? experience.front()->u32("experience") : 0;
}

// The pointer goes into the vector, so it must not be kept across a push_back, which may move the
// entries.
ItemCount* hasAward_ingot_id(std::vector<ItemCount>& items, std::int64_t itemId) {
    auto found = std::find_if(items.begin(), items.end(), [itemId](const ItemCount& c) { return c.itemId == itemId; });
    return found != items.end() ? &*found : nullptr;
}

void getWuPinNum(std::vector<ItemCount>& items, const engine::Dictionary& record) {
    for (engine::Dictionary* element : record.list("award_item")) {
        if (!element) continue;
        // The element holds the item's record; a flat element is the record itself.
        engine::Dictionary* item = element->dict("mission.award_item_level_item_props");
        if (!item) item = element;
        const std::int64_t id = item->u32("item_id");
        const std::int64_t number = item->u32("number");
        // Items repeated within one record merge just as those from different records do.
        if (ItemCount* merged = hasAward_ingot_id(items, id)) merged->number += number;
        else items.push_back({id, number});
    }
}

void addReward(SweepSums& sums, const engine::Dictionary& record) {
    sums.experience += getExperens(record);
    // Widening the first operand makes the addition 64-bit, so two large 32-bit amounts cannot
    // wrap.
    sums.coins += std::int64_t{record.u32("award_coin")} + record.u32("award_random_coin");
    getWuPinNum(sums.items, record);
    sums.skill += std::int64_t{record.u32("award_skill")} + record.u32("award_random_skill");
    // Blessings are not added up; once one is non-zero, later records leave it alone.
    if (sums.bless == 0) sums.bless = record.i16("bless");
}

// itemNames runs parallel to sums.items by index, not by item id. If it is shorter, the remaining
// items still get a label, with an empty name before the count.
std::vector<std::string> resultTexts(const SweepSums& sums, const ValueWords& words,
                                     const std::vector<std::string>& itemNames) {
    std::vector<std::string> texts;
    auto value = [&texts](const std::string& word, std::int64_t v, const char* unit) {
        if (v != 0) texts.push_back(word + "+ " + std::to_string(v) + unit);
    };
    value(words.experience, sums.experience, "");
    value(words.coins, sums.coins, "");
    value(words.skill, sums.skill, "");
    value(words.bless, sums.bless, "%");
    for (std::size_t i = 0; i < sums.items.size(); ++i) {
        const std::string name = i < itemNames.size() ? itemNames[i] : std::string();
        texts.push_back(name + " +" + std::to_string(sums.items[i].number));
    }
    return texts;
}

namespace {
constexpr int kPanelHeight = 396;
constexpr int kLineHeight = 72;
constexpr int kLabelsTop = 138;
}  // namespace

// An odd last label takes a row of its own. 5 labels need 3 * 72 + 138 = 354 and are raised to
// 396; 7 need 426.
int resultHeight(int labels) {
    const int h = (labels / 2 + labels % 2) * kLineHeight + kLabelsTop;
    return std::max(h, kPanelHeight);
}

// The halved index puts labels 0 and 1 on one line. At height 426 they stand at 288, and label 6
// at 72.
int resultLabelY(int height, int index) { return height - (index / 2) * kLineHeight - kLabelsTop; }

// Each reply town is used once, so repeated ids pair off in order: list {4, 4} against reply {4,
// 9, 4} gives {0, 2}.
std::vector<int> pairSweptTowns(const std::vector<std::int64_t>& listTownIds,
                                const std::vector<std::int64_t>& replyTownIds) {
    std::vector<int> pairs;
    std::vector<bool> taken(replyTownIds.size(), false);
    for (std::int64_t id : listTownIds) {
        int found = -1;
        for (std::size_t r = 0; r < replyTownIds.size(); ++r) {
            if (!taken[r] && replyTownIds[r] == id) {
                found = static_cast<int>(r);
                taken[r] = true;
                break;
            }
        }
        pairs.push_back(found);
    }
    return pairs;
}

std::vector<int> getNotSwept(const std::vector<std::int64_t>& missionIds, const std::vector<std::int64_t>& sweptIds) {
    std::vector<int> left;
    for (std::size_t i = 0; i < missionIds.size(); ++i) {
        if (std::find(sweptIds.begin(), sweptIds.end(), missionIds[i]) == sweptIds.end())
            left.push_back(static_cast<int>(i));
    }
    return left;
}

// Both sides are cut to 16 bits, since the buy information holds the id as a signed value: a town
// id of 65535 matches -1 there. Ids that differ by a multiple of 65536 count as equal.
bool sameBuyTown(std::int64_t buyTownId, std::int64_t townId) {
    return static_cast<std::int16_t>(buyTownId) == static_cast<std::int16_t>(townId);
}

}  // namespace missions
