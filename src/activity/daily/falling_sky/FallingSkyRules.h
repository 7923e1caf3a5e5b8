#pragma once
// What the falling-sky draw decides, free of nodes: a fish's title and blow price, which
// buttons a fish offers, the award lines and the one-key run's next step.

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

namespace falling_sky {

/// Ingots of one blow for a fish of `stage`: 50 at stages 1 and 2, 100 at 3, 200 at 4; any
/// other stage keeps `previous`.
int blowPrice(int stage, int previous);

/// "一阶绿色龙鱼": the stage's word and the colour's; empty when there is no fish (image 0).
std::string fishTitle(int stage, int image);
/// The fish picture of an image id, and whether it is the faint "no fish" one.
const char* fishPicture(int image);
inline bool fishPictureIsFaint(int image) { return image == 0; }

/// The fame, experience, cultivation and state points a reply carries.
struct Award {
    long long fame = 0, skill = 0, xiuWei = 0, statePoint = 0;
    bool any() const { return fame != 0 || skill != 0 || xiuWei != 0 || statePoint != 0; }
    bool operator==(const Award&) const = default;
};
/// The award a reply carries: its record "return_award" when it has one, else its own fields.
Award awardOf(const engine::Dictionary& reply);
/// The award one entry of a run adds to the totals: "last_award", else "return_award", else
/// the entry's own fields.
Award runAwardOf(const engine::Dictionary& entry);
Award sum(const std::vector<Award>& awards);

/// "声望+5", "阅历+100", "境界+2", "仙令+3", each only when above 0, in that order.
std::vector<std::string> awardLines(const Award& award);
/// The collect message: "声望+5 阅历+100\n境界+2 仙令+3", each part only when not 0.
std::string collectMessage(const Award& award);

/// What the button row offers for a reply.
enum class Offer { Draw, BlowOrCollect, FullHarvest, SmallHarvest };
Offer offerFor(int image, int stage, bool pendingAward);

/// The blows a one-key run allows on a gold fish: the chosen row of the drop-down (0 to 4).
int blowsForRow(int row);

/// What a one-key run does with a fish in hand.
enum class Step { Blow, Collect };
/// A gold fish below stage 5 is blown while blows and ingots last; everything else is
/// collected (a stage-5 fish is never blown: no blow is offered there).
Step nextStep(int image, int stage, int blowsLeft, long long ingots, int price);

inline constexpr int kGoldImage = 4;
inline constexpr int kLastStage = 5;

}  // namespace falling_sky
