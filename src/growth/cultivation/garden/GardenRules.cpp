/*
 * Decides what the garden's screens show and allows, from plain numbers and JSON rows. Apart from
 * PendingPlots, which keeps a queue of plot ids, the functions hold no state, so the same input
 * gives the same answer. The plot and dew-bar functions return small look structures for the
 * widgets to apply, while the seed functions search the template rows and plantingYield works on
 * the row found.
 */
#include "growth/cultivation/garden/GardenRules.h"

#include <algorithm>
#include <cstdlib>

#include "widget/util/Amounts.h"

namespace garden {

namespace {

// Template numbers may arrive as text, such as "203", or as JSON numbers. Fractions are cut off,
// and a missing member or another type reads as 0.
std::int64_t decimal(const Json::Value& v) {
    if (v.isString()) return std::atoll(v.asCString());
    if (v.isIntegral()) return v.asInt64();
    if (v.isDouble()) return static_cast<std::int64_t>(v.asDouble());
    return 0;
}

}  // namespace

int clearCooldownPrice(std::int64_t secondsLeft) {
    if (secondsLeft <= 0) return 0;
    // Rounds up to whole steps: 901 s is 2 steps and costs 10, 5400 s is exactly 6 and costs 30.
    // The sum stays in 64 bits until it is capped to fit an int.
    const std::int64_t steps = secondsLeft / kClearStepSeconds + (secondsLeft % kClearStepSeconds != 0 ? 1 : 0);
    return static_cast<int>(std::min<std::int64_t>(steps * kClearPricePerStep, 0x7fffffff));
}

// A planted plot ignores the cooldown. An unknown `isPlant` keeps State::Other with no buttons.
PlotLook plotLook(int isPlant, std::int64_t secondsLeft, bool tokenTreeOpen) {
    PlotLook look;
    if (isPlant == kPlanted) {
        look.state = PlotLook::State::Planted;
        look.harvest = true;
    } else if (isPlant == kFree && secondsLeft > 0) {
        look.state = PlotLook::State::Cooling;
        look.clear = true;
    } else if (isPlant == kFree) {
        look.state = PlotLook::State::Free;
        look.experience = look.fortune = true;
        look.token = tokenTreeOpen;
        if (!tokenTreeOpen) {
            // The row stays filled to its right end: experience moves from 297 to 461 and fortune
            // from 461 to 625, the token button's place.
            look.experienceX = kFortuneX;
            look.fortuneX = kTokenX;
        }
    }
    return look;
}

std::string plotTitle(const std::string& plotWord, int number) { return plotWord + std::to_string(number); }

std::string countdownTitle(const std::string& plotWord, std::int64_t secondsLeft) {
    return plotWord + "        " + clockText(std::max<std::int64_t>(secondsLeft, 0));
}

DewBarLook dewBarLook(int remainingPurchases) {
    DewBarLook look;
    const bool left = remainingPurchases > 0;
    look.buyTakesTouches = left;
    look.priceShown = left;
    look.buttonImage = left ? "btn_buy_2.png" : "btn_none_2.png";
    return look;
}

// For a centred label this keeps its right edge fixed whatever its width. With a 154-wide button,
// a 100-wide label gets x 486 and ends at 536.
float priceLabelX(float labelWidth, float buyButtonWidth) { return 720 - labelWidth / 2 - 30 - buyButtonWidth; }

DewPurchase dewPurchase(int remainingPurchases) {
    return remainingPurchases > 0 ? DewPurchase::Confirm : DewPurchase::NoneLeft;
}

FortunePlanting fortunePlanting(int dew) { return dew == 0 ? FortunePlanting::NoDew : FortunePlanting::Open; }

std::optional<std::int64_t> PendingPlots::answered() {
    if (ids_.empty()) return std::nullopt;
    const std::int64_t id = ids_.front();
    ids_.pop_front();
    return id;
}

std::int64_t cooldownAfterHarvest(int harvestType, std::int64_t replyCd) {
    return harvestType == kFortuneTree ? 0 : replyCd;
}

int plantType(int mode) { return mode == kExperienceMode ? kExperienceTree : kFortuneTree; }

std::string seedTableName(int mode) { return std::to_string(mode); }

float farmlandFactor(std::int64_t farmlandLevel) {
    switch (farmlandLevel) {
        case 2: return 0.2f;
        case 3: return 0.4f;
        default: return 0.0f;
    }
}

// Takes the first matching row, whereas seedRow takes the last, so the two can differ if an id is
// repeated. A list that isn't an array also gives -1.
int seedStarLevel(std::int64_t seedId, const Json::Value& list) {
    if (!list.isArray()) return -1;
    for (const Json::Value& row : list)
        if (row.isObject() && decimal(row["id"]) == seedId) return static_cast<int>(decimal(row["star_level"]));
    return -1;
}

// The result points into `list`, so it is valid only while that value lives unchanged.
const Json::Value* seedRow(std::int64_t seedId, const Json::Value& list) {
    if (!list.isArray()) return nullptr;
    const Json::Value* found = nullptr;
    for (const Json::Value& row : list)
        if (row.isObject() && decimal(row["id"]) == seedId) found = &row;
    return found;
}

std::optional<int> chosenSeedIcon(int starLevel) {
    if (starLevel < 1 || starLevel > kTopStar) return std::nullopt;
    return kSeedIconTagBase + starLevel;
}

const char* qualityKey(int starLevel) {
    switch (starLevel) {
        case 1: return "YYZZ_putong";
        case 2: return "YYZZ_youxiu";
        case 3: return "YYZZ_jingliang";
        case 4: return "YYZZ_chuanqi";
        case 5: return "YYZZ_shenghua";
        default: return "";
    }
}

// Mode 1, quality 3 gives icon_CY_3.png when chosen and icon_CYB_3.png when not; mode 2 uses the
// FC stems.
std::string seedIconPicture(int mode, int quality, bool chosen) {
    const bool experience = mode == kExperienceMode;
    const char* stem = chosen ? (experience ? "icon_CY_" : "icon_FC_") : (experience ? "icon_CYB_" : "icon_FCB_");
    return stem + std::to_string(quality) + ".png";
}

std::optional<std::int64_t> plantingYield(int mode, const Json::Value* seedRow, std::int64_t roleLevel,
                                          std::int64_t farmlandLevel) {
    if (!seedRow || !seedRow->isObject()) return std::nullopt;
    const float factor = 1.0f + farmlandFactor(farmlandLevel);
    std::int64_t yield = 0;
    if (mode == kFortuneMode) {
        // The role's level counts for coins only: 2000 coins at level 88 make 178000, and farmland
        // level 2 raises that to 213600.
        const float base = static_cast<float>(decimal((*seedRow)["coin"]) + 2000 * roleLevel);
        yield = static_cast<std::int32_t>(base * factor);
    } else {
        yield = static_cast<std::int64_t>(static_cast<float>(decimal((*seedRow)["experience"])) * factor);
    }
    if (yield == 0) return std::nullopt;
    return yield;
}

bool mayPlant(int mode, std::int64_t roleLevel, std::int64_t playerLevel) {
    return mode != kExperienceMode || roleLevel < playerLevel;
}

std::string experienceLine(const std::string& experienceWord, std::int64_t roleLevel, std::int64_t playerLevel,
                           std::uint64_t experience, std::uint64_t maxExperience) {
    // The same strict comparison as mayPlant for experience trees: a role level with the player
    // shows the fixed text, not its real numbers.
    if (roleLevel < playerLevel)
        return experienceWord + ": " + std::to_string(experience) + "/" + std::to_string(maxExperience);
    return experienceWord + ": 0/-1(0%)";
}

// The upper bound is at least 1, since std::clamp needs bounds in order; with no pages the result
// is page 1.
int clampPage(int page, int pages) { return std::clamp(page, 1, std::max(1, pages)); }

// Paging doesn't wrap: the left arrow on page 3 of 3 stays on 3. An unknown tag only clamps the
// page.
int pageAfterArrow(int page, int arrowTag, int pages) {
    if (arrowTag == kLeftArrow) return clampPage(page + 1, pages);
    if (arrowTag == kRightArrow) return clampPage(page - 1, pages);
    return clampPage(page, pages);
}

SeedUpgrade topSeed(int starLevel, std::int64_t vipLevel) {
    // Checked before the VIP level, so a five-star seed reports AlreadyTop to any player.
    if (starLevel == kTopStar) return SeedUpgrade::AlreadyTop;
    if (vipLevel < kTopSeedVip) return SeedUpgrade::VipTooLow;
    return SeedUpgrade::Confirm;
}

SeedUpgrade refreshSeed(int starLevel) {
    return starLevel == kTopStar ? SeedUpgrade::AlreadyTop : SeedUpgrade::Confirm;
}

}  // namespace garden
