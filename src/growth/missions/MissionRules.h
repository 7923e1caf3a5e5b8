#pragma once
// The rules of the mission sweeps, free of nodes: which towns and missions the lists show and
// in what order, where an opened town scrolls to, how many rounds a sweep runs and what it
// costs, how the round reports add up, and how the hero list's swept towns pair with its own.

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Dictionary;
}

namespace missions {

/// Stamina one round (one hero mission) costs.
inline constexpr int kStaminaPerRound = 5;
/// The rounds picker offers 1 to this many rounds.
inline constexpr int kMaxRounds = 10;
/// The rounds the settings panel proposes when the page opens.
inline constexpr int kProposedRounds = 10;
/// The choice "spend all remaining stamina", as the settings panel reports it.
inline constexpr int kAllStamina = -1;
/// A row of the mission lists.
inline constexpr int kRowHeight = 104;

/// Result codes of the sweeps.
enum SweepResult : int {
    kSweepAccepted = 6,
    kNoStamina = 7,
    kBagFull = 8,
    kNothingToSweep = 9,
    kTooFewIngots = 10,
    kBuyTimesUsedUp = 85,
};
/// "notify_type" of the hero report push: the end of a hero sweep.
inline constexpr int kHeroSweepEnded = 79;

// --- the lists ------------------------------------------------------------------------------

struct Mission {
    int lock = 0;
    std::string name;
    std::int64_t missionId = 0;
    int type = 0;
};

struct Town {
    std::string name;
    std::int64_t townId = 0;
    int collected = 0;  // towns kept before this one, in template order
    std::vector<Mission> missions;  // lowest lock first
};

/// Whether a mission is an elite one: its name holds `eliteWord` ("精英").
bool isElite(std::string_view missionName, std::string_view eliteWord);

/// The two orderings: towns by descending town id, missions by ascending lock.
bool shortGroup(const Town& a, const Town& b);
bool shortCell(const Mission& a, const Mission& b);

/// The missions of one town's "mission_list" (an array of arrays) that show to a player whose
/// lock is `lock`, lowest lock first.
std::vector<Mission> getitem(const Json::Value& missionList, int lock,
                             const std::function<bool(const std::string& missionName)>& shows);

/// The towns of the "town_mission" template that show a mission to a player whose lock is
/// `lock`: the missions `shows` accepts by name with a lock up to the player's, lowest lock
/// first; towns without such a mission are left out; the towns come in descending town id.
std::vector<Town> shownTowns(const Json::Value& townMission, int lock,
                             const std::function<bool(const std::string& missionName)>& shows);

/// One row of a list: a town (`child` -1) or a child row of the open town.
struct Row {
    int town = 0;
    int child = -1;  // index into the town's children
    bool operator==(const Row&) const = default;
};

/// The rows of the towns (`children[i]` child rows each) with `openTown` open (-1: none):
/// every town is a row, and the open one is followed by its children in reverse order, so
/// that the last (the highest lock) stands first.
std::vector<Row> listRows(const std::vector<int>& children, int openTown);
/// The number of those rows.
std::size_t getTotalNumber(const std::vector<int>& children, int openTown);

/// The content offset that brings the town row `townIndex` to the top of a table of
/// `viewHeight` with `rowCount` rows; when the rows fit, the first row stands at the top. An
/// offset past the last row is held at the last row.
float calculateTableOffset(float viewHeight, int rowCount, int townIndex);

// --- the sweep page -------------------------------------------------------------------------

/// What a sweep sends, or that the page refuses it ("体力不足", nothing sent).
struct SweepPlan {
    bool refused = false;
    int practiceTime = 0;  // stamina committed; 0 spends all
    int rounds = 0;  // the countdown's length
};

/// A start with `rounds` chosen (or kAllStamina) and `stamina` available.
SweepPlan planStart(int rounds, int stamina);
/// A continued sweep: the last sweep's practice time, the stamina now available.
SweepPlan planContinue(int lastPracticeTime, int stamina);
/// A hero sweep of a town with `missionsLeft` missions not swept yet.
SweepPlan planHeroSweep(int missionsLeft, int stamina);

/// Stamina an accepted sweep takes from the player's `stamina`.
int staminaTaken(const SweepPlan& plan, int stamina);

// --- the result panel -----------------------------------------------------------------------

struct ItemCount {
    std::int64_t itemId = 0;
    std::int64_t number = 0;
    bool operator==(const ItemCount&) const = default;
};

struct SweepSums {
    std::int64_t experience = 0;
    std::int64_t coins = 0;
    std::int64_t skill = 0;
    int bless = 0;  // the first blessing that is not 0
    std::vector<ItemCount> items;  // merged by item id, in order of first appearance
    std::int64_t itemTotal() const;
};

/// Adds one round's reward record ("rank_award" element) to the sums.
void addReward(SweepSums& sums, const engine::Dictionary& record);
/// The experience of a record's first experience entry (0 without one).
std::int64_t getExperens(const engine::Dictionary& record);
/// Merges one record's items into `items`.
void getWuPinNum(std::vector<ItemCount>& items, const engine::Dictionary& record);
/// The merged entry of an item id, or null.
ItemCount* hasAward_ingot_id(std::vector<ItemCount>& items, std::int64_t itemId);

/// The words of the four values ("经验", "铜钱", "阅历", "祝福").
struct ValueWords {
    std::string experience, coins, skill, bless;
};

/// The panel's labels in display order: the values that are not 0, then "name +n" for each
/// item; `itemName` names an item id (empty for one the template does not know).
std::vector<std::string> resultTexts(const SweepSums& sums, const ValueWords& words,
                                     const std::vector<std::string>& itemNames);

/// The panel's height for `labels` labels: two a row under the title, never below 396.
int resultHeight(int labels);
/// The y of label `index` in a panel of `height`.
int resultLabelY(int height, int index);

// --- the hero list --------------------------------------------------------------------------

/// For each town of the list (its ids in list order), the index of the reply's town with the
/// same id, or -1 when the reply does not name it.
std::vector<int> pairSweptTowns(const std::vector<std::int64_t>& listTownIds,
                                const std::vector<std::int64_t>& replyTownIds);

/// The indices of `missionIds` not in `sweptIds`, in order.
std::vector<int> getNotSwept(const std::vector<std::int64_t>& missionIds, const std::vector<std::int64_t>& sweptIds);

/// Whether a town id of the buy information (read as a signed 16-bit value) is the town's.
bool sameBuyTown(std::int64_t buyTownId, std::int64_t townId);

}  // namespace missions
