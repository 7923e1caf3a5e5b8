#pragma once
// What the five-element draw decides, free of nodes: the one-turn button's look, badge and
// question, the reward rows a draw adds and how a row reads.

#include <string>
#include <vector>

#include <json/json.h>
#include "engine/core/Value.h"
#include "engine/graphics/Geometry.h"

namespace five_elements {

/// The draws left of each kind, as "laba_info" and "laba_draw" report them.
struct Counts {
    int free = 0, coin = 0, ingot = 0, ten = 0;
};

enum class Look { Free, Paid, Exhausted };
/// Paid when only ingot draws are left, exhausted when none is.
Look oneTurnLook(const Counts& c);
/// The one-turn badge: free draws, else coin draws, else ingot draws; 0 hides it.
int oneTurnBadge(const Counts& c);
/// Only an ingot draw asks first; a free or coin draw (and one before any count came) goes at once.
bool oneTurnAsks(const Counts& c);
inline int tenTurnBadge(const Counts& c) { return c.ten > 0 ? c.ten : 0; }

/// A row of what was won: equipment (0), scraps (1) or score (2).
struct RewardRow {
    enum Type { Equipment = 0, Scrap = 1, Score = 2 };
    int type = Scrap, id = 0, num = 0;
    bool operator==(const RewardRow&) const = default;
};
/// Puts a draw's rows on top of `rows`: its equipment in reverse reply order, then its scrap
/// and score rows in reverse reply order, then the earlier rows. A scrap entry with a score
/// is a score row.
void addDraw(std::vector<RewardRow>& rows, const std::vector<engine::Dictionary*>& scraps,
             const std::vector<engine::Dictionary*>& equipment);

/// "x 3" for items, "+ 30" for score; the amount shows only when above 0.
std::string amountText(const RewardRow& row);

/// The name and quality of the last row of `rows` (a template's array) whose "id" is `id`.
struct Named {
    std::string name;
    engine::Color3 colour;
};
/// Unknown ids and a missing template give "未知" in white; known ones their name in the
/// colour of their quality raised by `qualityStep` (3 for equipment, 2 for scraps).
Named lookUp(const Json::Value* rows, int id, int qualityStep);

/// The reel picture of a scrap id.
std::string reelPicture(int scrapId);
/// The reels a draw turns: the first three entries of its "draw_list".
std::vector<int> reelsOf(const std::vector<engine::Dictionary*>& drawList);

inline constexpr int kOneDraw = 222;
inline constexpr int kTenDraws = 223;

}  // namespace five_elements
