#pragma once
// The rules of the pet quests (宠物任务), free of nodes: a quest row's state and countdown, the
// monster figures and award counts, where the assignment's slots and monsters stand, which
// pets the strip offers and the line-up that moves of pets make.

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pet_quests {

/// The state of a quest row, as its button shows it.
enum RowState : int { kEnter = 1, kRunning = 2, kCollect = 3, kCollected = 4, kError = 9 };

/// Server flag values of a quest record.
inline constexpr int kCanEnter = 5;  // "is_accept_quest"
inline constexpr int kUnderWay = 231;  // "complete_flag"
inline constexpr int kAwardReady = 4;  // "award_flag"
inline constexpr int kAwardTaken = 5;  // "award_flag", with "complete_flag" 0
/// "is_on_quest" of a pet that is free.
inline constexpr int kPetFree = 5;

/// Result codes of the courtyard pet quest actions.
enum QuestResult : int {
    kQuestDone = 6,
    kQuestFailed = 1,
    kQuestClosed = 15,
    kNoTimesLeft = 109,
    kWrongPetCount = 115,
};

/// The slots (and monsters) an assignment lays out: one to three.
inline constexpr int kMostMonsters = 3;
/// Above this an award count is shown in ten-thousands.
inline constexpr std::int64_t kCountInWan = 10000;

/// The first matching state: enter, collect, running, collected, else an error.
RowState rowState(int isAcceptQuest, int awardFlag, int completeFlag);
/// What a row shows once `secondsLeft` remain: a running quest whose time is up can be
/// collected.
RowState shownState(RowState state, std::int64_t secondsLeft);
/// The countdown of a running row: "剩于", a line break and HH:MM:SS (never below 00:00:00).
std::string countdownText(std::int64_t secondsLeft);

/// Where monster figure `i` of `count` stands beside the difficulty backdrop's middle, and
/// which of its lower corners is anchored there.
struct FigurePlace {
    int x = 0;
    bool rightAnchored = false;
    bool operator==(const FigurePlace&) const = default;
};
std::vector<FigurePlace> figurePlaces(int count, int figureWidth);

/// An award's count as the assignment shows it: "X%d", above ten thousand "X%d万".
std::string awardCountText(std::int64_t count, std::int64_t bonus, const std::string& wan);

/// The slots' and the monsters' x for `monsters` (one to three; more count as three) in a
/// layer `width` wide; their heights.
std::vector<int> slotXs(int monsters, int width);
std::vector<int> monsterXs(int monsters, int width);
int slotY(int height);
int monsterY(int height);

/// The earlier assignment view's rows: the centre x of each of `count` heads `headWidth` wide,
/// laid out from x 360 alternately right and left (steps of the width plus 20, plus 15 more
/// in rows of four or more), in laying order; and each head's number, 1 to n from the left.
std::vector<int> rowHeadXs(int count, int headWidth);
std::vector<int> rowHeadNumbers(const std::vector<int>& xs);

/// The frame number of a pet's quality: 5, 6 and 7 take the frames of 1, 2 and 3.
int frameOfQuality(int quality);

/// The quality the pet template gives a pet (its "quality" text read as a number), or none
/// when the template does not know the pet.
std::optional<int> templateQuality(const Json::Value& petTemplate, std::int64_t petId);

/// A pet of the strip or of a slot.
struct Pet {
    std::uint32_t id = 0;
    int quality = 0;
    bool operator==(const Pet&) const = default;
};

/// A pet of the free-pet reply.
struct ListedPet {
    std::uint32_t id = 0;
    int quality = 0;
    int isOnQuest = 0;
};

/// Whether the strip offers a listed pet: free, and not of the template qualities 5 to 7.
bool isOffered(const ListedPet& pet, const Json::Value& petTemplate);

/// The pets of one assignment: a slot per monster, each empty or holding a pet, and the strip
/// of free pets in display order. A pet is never in two places.
class Assignment {
public:
    explicit Assignment(int slots = 0);

    int slotCount() const { return static_cast<int>(slots_.size()); }
    const std::optional<Pet>& slot(int i) const;
    const std::vector<Pet>& strip() const { return strip_; }

    /// The quest's own pets, the first to the first slot; extra ones are left out.
    void preset(const std::vector<Pet>& pets);
    /// A free-pet reply: the offered pets join the strip (once each) unless a slot holds them.
    void offer(const std::vector<Pet>& offered);
    /// A strip pet onto slot `target`: its occupant goes back to the strip. False when the
    /// pet is not in the strip or the slot does not exist.
    bool placeFromStrip(std::uint32_t petId, int target);
    /// A slot's pet onto another slot (the two change places; its own slot keeps it), or
    /// back to the strip with `target` -1. False when `from` holds no pet.
    bool move(int from, int target);
    /// The pet id of each slot, 0 for an empty one.
    std::vector<std::uint32_t> lineUp() const;
    /// Takes every entry of the pet out of the strip.
    void removeFromStrip(std::uint32_t petId);

private:
    void addToStrip(const Pet& pet);
    bool inSlot(std::uint32_t petId) const;

    std::vector<std::optional<Pet>> slots_;
    std::vector<Pet> strip_;
};

}  // namespace pet_quests
