#pragma once
// The rules of the herbal garden (药园), free of nodes: what a plot shows, what ending a
// cooldown costs, what the dew bar allows, which plot a reply belongs to, what a planting
// yields, who may be planted and how the role pages turn.

#include <json/json.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace garden {

/// The three trees: the "type" of plots, plantings and harvests.
enum PlantKind : int {
    kExperienceTree = 123,  // planted from the planting screen in mode 1; brings experience
    kFortuneTree = 124,  // mode 2; needs one dew; brings coins; no cooldown after it
    kTokenTree = 125,  // planted at once, without a role; brings one immortal token
};

/// "is_plant" of a plot.
inline constexpr int kPlanted = 121;
inline constexpr int kFree = 122;

/// Result codes of the garden's replies.
enum GardenResult : int {
    kDone = 6,
    kTooFewIngotsForSeed = 10,
    kSeedAtTopStar = 129,
    kSeedIsTop = 130,
    kNoDew = 131,
    kNoTokenSeed = 132,
    kTooFewIngots = 139,
    kNoPurchasesLeft = 150,
};

/// The functions that gate parts of the garden.
inline constexpr int kGardenFunction = 15;
inline constexpr int kTokenTreeFunction = 6;
inline constexpr int kFortuneTreeFunction = 43;

/// The buttons' tags in a plot's row and their x positions.
enum PlotButton : int {
    kTokenButton = 2,
    kHarvestButton = 3,
    kClearButton = 4,
    kFortuneButton = 5,
    kExperienceButton = 6
};
inline constexpr float kExperienceX = 297, kFortuneX = 461, kTokenX = 625;

/// Ingots per started quarter hour of cooldown.
inline constexpr int kClearPricePerStep = 5;
inline constexpr int kClearStepSeconds = 900;

/// Ingots that end a cooldown of `secondsLeft` now: 5 for every started 900 s; 0 when none is left.
int clearCooldownPrice(std::int64_t secondsLeft);

/// What a plot's row shows.
struct PlotLook {
    enum class State { Planted, Cooling, Free, Other };
    State state = State::Other;
    bool harvest = false;
    bool clear = false;  // the clear-cooldown button, with the countdown running
    bool experience = false;
    bool fortune = false;
    bool token = false;
    float experienceX = kExperienceX;
    float fortuneX = kFortuneX;
};
/// The row of a plot of "is_plant" `isPlant` with `secondsLeft` of cooldown, when the token
/// tree is open or not. Without the token tree the two other trees move one place right.
PlotLook plotLook(int isPlant, std::int64_t secondsLeft, bool tokenTreeOpen);

/// A row's title: "地块N" while nothing counts down, "地块" + eight blanks + HH:MM:SS while it does.
std::string plotTitle(const std::string& plotWord, int number);
std::string countdownTitle(const std::string& plotWord, std::int64_t secondsLeft);

/// The dew bar for `remainingPurchases` purchases left today.
struct DewBarLook {
    bool buyTakesTouches = false;
    bool priceShown = false;
    const char* buttonImage = "btn_none_2.png";
};
DewBarLook dewBarLook(int remainingPurchases);
/// The price label's x: clear of the buy button at the bar's right end.
float priceLabelX(float labelWidth, float buyButtonWidth);

/// What pressing the buy button does.
enum class DewPurchase { Confirm, NoneLeft };
DewPurchase dewPurchase(int remainingPurchases);

/// What pressing the fortune tree does.
enum class FortunePlanting { Open, NoDew };
FortunePlanting fortunePlanting(int dew);

/// The plots whose harvest or clearing is out, in the order the requests left: a reply
/// answers the oldest one still out. The replies carry no plot, so this is how each finds
/// its own.
class PendingPlots {
public:
    void sent(std::int64_t farmlandId) { ids_.push_back(farmlandId); }
    /// The plot the next reply answers, taken off the list; none when nothing is out.
    std::optional<std::int64_t> answered();
    bool empty() const { return ids_.empty(); }
    std::size_t size() const { return ids_.size(); }
    void clear() { ids_.clear(); }

private:
    std::deque<std::int64_t> ids_;
};

/// The cooldown a plot starts after its harvest reply: the reply's "cd", except after a
/// fortune tree, which leaves the plot free at once.
std::int64_t cooldownAfterHarvest(int harvestType, std::int64_t replyCd);

// --- the planting screen ------------------------------------------------------------------

/// The planting screen's modes.
inline constexpr int kExperienceMode = 1;
inline constexpr int kFortuneMode = 2;
/// The plant type each request of a mode carries.
int plantType(int mode);
/// The "herbs" template member that holds a mode's seeds: "1" or "2".
std::string seedTableName(int mode);

inline constexpr int kTopStar = 5;
inline constexpr int kTopSeedVip = 5;
inline constexpr int kTopSeedPrice = 100;

/// The farmland factor: 0.2 on farmland level 2, 0.4 on 3, else 0.
float farmlandFactor(std::int64_t farmlandLevel);

/// The star level (1..5) of seed `seedId` in the seed rows `list`, or -1 when no row has it.
int seedStarLevel(std::int64_t seedId, const Json::Value& list);
/// The last seed row of `seedId`, or null.
const Json::Value* seedRow(std::int64_t seedId, const Json::Value& list);
/// The seed icon that shows as chosen for a star level: its tag (101..105), or none for a
/// level outside 1..5.
std::optional<int> chosenSeedIcon(int starLevel);
inline constexpr int kSeedIconTagBase = 100;
/// The quality text key of a star level; empty outside 1..5.
const char* qualityKey(int starLevel);
/// A seed icon's picture.
std::string seedIconPicture(int mode, int quality, bool chosen);

/// What a planting of `seedRow` brings: experience in mode 1, coins in mode 2 (with the
/// role's level); none without a seed row, and none for a zero yield, which leaves the line
/// as it was.
std::optional<std::int64_t> plantingYield(int mode, const Json::Value* seedRow, std::int64_t roleLevel,
                                          std::int64_t farmlandLevel);

/// Whether a role may be planted: any role for a fortune tree; for an experience tree only
/// one below the player's own level.
bool mayPlant(int mode, std::int64_t roleLevel, std::int64_t playerLevel);

/// A role page's experience line, from the "经验" word: a/b below the player's level, else
/// 0/-1(0%).
std::string experienceLine(const std::string& experienceWord, std::int64_t roleLevel, std::int64_t playerLevel,
                           std::uint64_t experience, std::uint64_t maxExperience);

/// The page an arrow turns to: the left arrow (tag 1) shows the next role, the right arrow
/// (tag 2) the previous one; within 1..pages.
inline constexpr int kLeftArrow = 1;
inline constexpr int kRightArrow = 2;
int pageAfterArrow(int page, int arrowTag, int pages);
int clampPage(int page, int pages);

/// What the top-seed and refresh buttons do.
enum class SeedUpgrade { AlreadyTop, VipTooLow, Confirm };
SeedUpgrade topSeed(int starLevel, std::int64_t vipLevel);
SeedUpgrade refreshSeed(int starLevel);

}  // namespace garden
