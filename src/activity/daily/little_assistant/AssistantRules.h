#pragma once
// What the little assistant decides, free of nodes: the award steps, which of them the
// day's activity reaches, what can be claimed and what the ring and the digits show.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace assistant {

/// The steps the reply's flags cover.
inline constexpr int kFlags = 15;
/// Frames of the ring when every step is reached.
inline constexpr int kRingFrames = 42;
/// Dragon-fish tokens a player may hold.
inline constexpr int kMaxTokens = 20;

/// An award step of "assistant_award".
struct Step {
    std::int64_t id = 0;
    std::int64_t activeDegree = 0;
    std::int64_t vip = 0;
    std::int64_t skill = 0;
    std::int64_t coin = 0;
    std::int64_t fishFlag = 0;  // dragon-fish tokens
    std::int64_t cardNum = 0;  // topaz tablets
    std::int64_t jewelScrap = 0;  // demon-stone scraps
    std::int64_t fishhook = 0;
};

/// The template's rows as steps, by the activity they need, ascending; built afresh each
/// time (a template read twice gives the same steps).
std::vector<Step> stepsOf(const Json::Value& awardTemplate);

/// The index of the last step reached: counting from the first, the steps before the first
/// one that needs more activity or a higher VIP level than the player has; 0 when none is.
int reachedStep(const std::vector<Step>& steps, std::int64_t activity, std::int64_t vip);

/// The claimed steps among the reply's flags "assistant_award_id1" … (1 = claimed).
int claimedSteps(const std::vector<int>& flags);

/// Whether the next step can be claimed. With nothing claimed or reached the first step
/// counts only when both its activity and its VIP level are met.
bool canClaim(const std::vector<Step>& steps, int claimed, int reached, std::int64_t activity, std::int64_t vip);

/// What the line above the claim button says.
struct Tips {
    enum Kind { Hidden, Claimable, AllClaimed, Missing } kind = Hidden;
    std::int64_t missing = 0;  // for Missing
    bool operator==(const Tips&) const = default;
};
Tips tipsFor(const std::vector<Step>& steps, int claimed, int reached, std::int64_t activity, std::int64_t vip);

/// Frames of the ring: int((reached + 1) / steps × 42) in real numbers; none without steps.
int ringFrames(int reached, std::size_t steps);

/// A claim that would take the tokens above 20 is refused on the screen.
bool tokensWouldOverflow(const Step& step, std::int64_t tokens);

/// The pictures of the activity's digits ("XZS_n.png"), leading digit first; a leading
/// "digit" above 9 (10000 and more) has none.
std::vector<std::string> digitPictures(std::int64_t activity);

/// The texts an award message is made of.
struct AwardWords {
    std::string skill, coin, tokens, tablets, hooks;
};
/// The claimed step's rewards in one message; rewards of 0 are left out.
std::string awardMessage(const Step& step, const AwardWords& words);

}  // namespace assistant
