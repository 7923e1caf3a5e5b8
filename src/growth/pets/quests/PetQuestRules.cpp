/*
 * Holds the decisions of the pet quest screens without touching any nodes: what state a row is in,
 * where figures, slots and heads stand, and which pets may be sent. The layout functions turn
 * counts and sizes into coordinates and keep no state. Assignment is the stateful part, moving
 * pets between numbered slots and a strip of waiting ones. Its methods together keep a pet from
 * standing in both places, and lineUp turns the slots into a list of ids.
 */
#include "growth/pets/quests/PetQuestRules.h"

#include <algorithm>
#include <cstdlib>

#include "records/JsonRead.h"
#include "records/TemplateData.h"
#include "widget/util/Amounts.h"
#include "widget/util/TextFormat.h"

namespace pet_quests {

// The order of the tests decides. A quest that can be entered wins over the other flags, and a
// ready award wins over a quest still marked as under way. Combinations that match nothing become
// kError.
RowState rowState(int isAcceptQuest, int awardFlag, int completeFlag) {
    if (isAcceptQuest == kCanEnter) return kEnter;
    if (awardFlag == kAwardReady) return kCollect;
    if (completeFlag == kUnderWay) return kRunning;
    if (awardFlag == kAwardTaken && completeFlag == 0) return kCollected;
    return kError;
}

// Lets a running row turn collectable as soon as its countdown reaches 0, without waiting for a
// new reply. Other states ignore the time.
RowState shownState(RowState state, std::int64_t secondsLeft) {
    return state == kRunning && secondsLeft <= 0 ? kCollect : state;
}

std::string countdownText(std::int64_t secondsLeft) {
    return "剩于\n" + clockText(std::max<std::int64_t>(0, secondsLeft));
}

std::vector<FigurePlace> figurePlaces(int count, int figureWidth) {
    std::vector<FigurePlace> places;
    // With a figure width of 97 the step is 100. Three figures stand at 2, -102 and 102; two stand
    // at 98 and -98, since the cast cuts 98.5 towards zero on both sides. In even rows the flag
    // marks the figures on the right.
    const double step = figureWidth + 3;
    for (int i = 0; i < count; ++i) {
        const int sign = i % 2 == 0 ? 1 : -1;
        if (count % 2 == 1) {
            const int g = i == 0 ? 0 : i / 3 + 1;
            places.push_back({sign * (2 + g * static_cast<int>(step)), false});
        } else {
            const double x = sign * ((i / 2) * step + figureWidth + 1.5);
            places.push_back({static_cast<int>(x), i % 2 == 0});
        }
    }
    return places;
}

std::string awardCountText(std::int64_t count, std::int64_t bonus, const std::string& wan) {
    const std::int64_t c = count + bonus;
    // A total of exactly kCountInWan is still written in full. Above it the division drops the
    // remainder, so one and a half times that amount reads as 1.
    if (c > kCountInWan) return GameStringFormat("X%lld%s", static_cast<long long>(c / kCountInWan), wan.c_str());
    return GameStringFormat("X%lld", static_cast<long long>(c));
}

namespace {
int shown(int monsters) { return std::clamp(monsters, 0, kMostMonsters); }
int share(double fraction, int width) { return static_cast<int>(fraction * width); }
}  // namespace

std::vector<int> slotXs(int monsters, int width) {
    // At width 640 the base is 172, cut from 172.8. One slot stands at 337, two at 222 and 452,
    // three at 172, 337 and 502, so each layout is centred on 337.
    const int base = share(0.27, width);
    switch (shown(monsters)) {
        case 1: return {165 + base};
        case 2: return {50 + base, 280 + base};
        case 3: return {base, 165 + base, 330 + base};
        default: return {};
    }
}

std::vector<int> monsterXs(int monsters, int width) {
    // At width 640 the base is 128 and the layouts are centred on 348: two monsters stand at 178
    // and 518, three at 108, 348 and 588.
    const int base = share(0.2, width);
    switch (shown(monsters)) {
        case 1: return {220 + base};
        case 2: return {50 + base, 390 + base};
        case 3: return {base - 20, 220 + base, 460 + base};
        default: return {};
    }
}

int slotY(int height) { return 50 + share(0.43, height); }
int monsterY(int height) { return 50 + share(0.63, height); }

// The first head stands at 360, then they alternate right and left. Three heads 80 wide give 360,
// 460 and 260; from four heads on the step grows from 100 to 115.
std::vector<int> rowHeadXs(int count, int headWidth) {
    std::vector<int> xs;
    const int step = headWidth + 20 + (count >= 4 ? 15 : 0);
    for (int i = 0; i < count; ++i) {
        const int away = (i + 1) / 2;
        xs.push_back(360 + (i % 2 == 1 ? away : -away) * step);
    }
    return xs;
}

// Numbers the heads from left to right, starting at 1, while keeping the order of the input: 360,
// 460, 260 gives 2, 3, 1. Equal positions are numbered by index, so no number repeats.
std::vector<int> rowHeadNumbers(const std::vector<int>& xs) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        int leftOf = 0;
        for (std::size_t j = 0; j < xs.size(); ++j)
            if (xs[j] < xs[i] || (xs[j] == xs[i] && j < i)) ++leftOf;
        numbers.push_back(leftOf + 1);
    }
    return numbers;
}

int frameOfQuality(int quality) { return quality >= 5 && quality <= 7 ? quality - 4 : quality; }

// No value means the template has no usable row for the pet, while 0 means the row's quality is
// not a number.
std::optional<int> templateQuality(const Json::Value& petTemplate, std::int64_t petId) {
    const Json::Value* row = templateRow(petTemplate, petId);
    if (!row || !row->isObject()) return std::nullopt;
    return std::atoi(json::text(*row, "quality").c_str());
}

bool isOffered(const ListedPet& pet, const Json::Value& petTemplate) {
    if (pet.isOnQuest != kPetFree) return false;
    // A pet unknown to the template counts as quality 0 and is therefore offered if it is free.
    const int quality = templateQuality(petTemplate, pet.id).value_or(0);
    return quality < 5 || quality > 7;
}

// --- one assignment ------------------------------------------------------------------------------

Assignment::Assignment(int slots) : slots_(static_cast<std::size_t>(std::max(0, slots))) {}

const std::optional<Pet>& Assignment::slot(int i) const {
    static const std::optional<Pet> none;
    return i >= 0 && i < slotCount() ? slots_[static_cast<std::size_t>(i)] : none;
}

// Pets standing in slots before the call are dropped, not returned to the strip, so an offer has
// to follow to bring them back. Pets beyond the last slot are ignored.
void Assignment::preset(const std::vector<Pet>& pets) {
    for (auto& s : slots_) s.reset();
    for (std::size_t i = 0; i < pets.size() && i < slots_.size(); ++i) {
        slots_[i] = pets[i];
        removeFromStrip(pets[i].id);
    }
}

void Assignment::offer(const std::vector<Pet>& offered) {
    for (const Pet& pet : offered)
        if (!inSlot(pet.id)) addToStrip(pet);
}

bool Assignment::placeFromStrip(std::uint32_t petId, int target) {
    if (target < 0 || target >= slotCount()) return false;
    auto it = std::find_if(strip_.begin(), strip_.end(), [&](const Pet& p) { return p.id == petId; });
    if (it == strip_.end()) return false;
    // Copied because the strip changes below, which invalidates the iterator. With 7 and 8 on the
    // strip and 3 in the slot, placing 7 leaves 8 and 3 on the strip.
    const Pet pet = *it;
    auto& slot = slots_[static_cast<std::size_t>(target)];
    if (slot) addToStrip(*slot);
    removeFromStrip(pet.id);
    slot = pet;
    return true;
}

bool Assignment::move(int from, int target) {
    if (from < 0 || from >= slotCount() || !slots_[static_cast<std::size_t>(from)]) return false;
    auto& home = slots_[static_cast<std::size_t>(from)];
    // A target outside the slots means the pet was taken off, so it returns to the strip.
    // Otherwise the two slots swap, which also covers an empty target.
    if (target < 0 || target >= slotCount()) {
        addToStrip(*home);
        home.reset();
        return true;
    }
    std::swap(home, slots_[static_cast<std::size_t>(target)]);
    return true;
}

// Empty slots give 0 rather than being skipped, so positions survive: 7, nothing, 9 becomes 7, 0,
// 9.
std::vector<std::uint32_t> Assignment::lineUp() const {
    std::vector<std::uint32_t> ids;
    for (const auto& s : slots_) ids.push_back(s ? s->id : 0);
    return ids;
}

void Assignment::addToStrip(const Pet& pet) {
    if (std::none_of(strip_.begin(), strip_.end(), [&](const Pet& p) { return p.id == pet.id; })) strip_.push_back(pet);
}

void Assignment::removeFromStrip(std::uint32_t petId) {
    strip_.erase(std::remove_if(strip_.begin(), strip_.end(), [&](const Pet& p) { return p.id == petId; }),
                 strip_.end());
}

bool Assignment::inSlot(std::uint32_t petId) const {
    return std::any_of(slots_.begin(), slots_.end(), [&](const auto& s) { return s && s->id == petId; });
}

}  // namespace pet_quests
