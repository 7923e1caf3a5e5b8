/*
 * Turns the counts and lists of a draw reply into plain values the screen can show. The one-turn
 * functions read the same Counts and must keep the same order of free, coin, then ingot, or look,
 * badge and question would disagree. addDraw makes the rows, which amountText and lookUp later put
 * into words.
 */
#include "activity/daily/five_elements/FiveElementRules.h"

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "widget/util/GameTables.h"

namespace five_elements {

// Counts of free 0, coin 0 and ingot 4 give Paid, a badge of 4 and a question first; with ingot 0
// as well, Exhausted and a badge of 0.
Look oneTurnLook(const Counts& c) {
    if (c.free <= 0 && c.coin <= 0 && c.ingot > 0) return Look::Paid;
    if (c.free <= 0 && c.coin <= 0 && c.ingot <= 0) return Look::Exhausted;
    return Look::Free;
}

int oneTurnBadge(const Counts& c) {
    if (c.free > 0) return c.free;
    if (c.coin > 0) return c.coin;
    if (c.ingot > 0) return c.ingot;
    return 0;
}

bool oneTurnAsks(const Counts& c) { return c.free < 1 && c.coin < 1 && c.ingot > 0; }

void addDraw(std::vector<RewardRow>& rows, const std::vector<engine::Dictionary*>& scraps,
             const std::vector<engine::Dictionary*>& equipment) {
    // Inserting at the front reverses each list: scraps A, B and equipment E, F become F, E, B, A,
    // and that block then goes above the earlier rows.
    std::vector<RewardRow> fresh;
    for (engine::Dictionary* s : scraps) {
        // An entry with draw_score 30 becomes a score row of 30, and its scrap_num is not read.
        const int score = static_cast<int>(s->u32("draw_score"));
        fresh.insert(fresh.begin(), score < 1 ? RewardRow{RewardRow::Scrap, s->u8("scrap_id"), s->u8("scrap_num")}
                                              : RewardRow{RewardRow::Score, s->u8("scrap_id"), score});
    }
    for (engine::Dictionary* e : equipment)
        fresh.insert(fresh.begin(), RewardRow{RewardRow::Equipment, e->u8("equip_id"), e->u8("equip_num")});
    rows.insert(rows.begin(), fresh.begin(), fresh.end());
}

std::string amountText(const RewardRow& row) {
    if (row.num <= 0) return {};
    return (row.type == RewardRow::Score ? "+ " : "x ") + std::to_string(row.num);
}

Named lookUp(const Json::Value* rows, int id, int qualityStep) {
    Named named{kUnknownName, engine::Color3{255, 255, 255}};
    if (!rows || !rows->isArray()) return named;
    for (const Json::Value& row : *rows) {  // the last matching row wins
        if (json::number(row, "id") != id) continue;
        named.name = json::text(row, "name");
        // A quality of 1 with a step of 3 takes the colour of quality 4.
        named.colour = getColorByQuality(static_cast<int>(json::number(row, "quality")) + qualityStep);
    }
    return named;
}

std::string reelPicture(int scrapId) { return "five_element_scrapid_" + std::to_string(scrapId) + ".png"; }

std::vector<int> reelsOf(const std::vector<engine::Dictionary*>& drawList) {
    std::vector<int> reels;
    for (engine::Dictionary* d : drawList) {
        // A shorter list gives fewer than three reels, so callers must check the size.
        if (reels.size() == 3) break;
        reels.push_back(d->u8("scrap_id"));
    }
    return reels;
}

}  // namespace five_elements
