/*
 * Works out the little assistant's award steps and what its screen shows of them. stepsOf gives
 * the sorted list the other step functions rely on; reachedStep and claimedSteps reduce the
 * player's state to two numbers, which canClaim and tipsFor compare. The reached number is an
 * index and the claimed number a count, so the count is also the index of the next step to claim.
 */
#include "activity/daily/little_assistant/AssistantRules.h"

#include <algorithm>
#include <cstdlib>

namespace assistant {

namespace {

std::int64_t integerField(const Json::Value& row, const char* key) {
    const Json::Value& v = row[key];
    if (v.isString()) return std::strtoll(v.asCString(), nullptr, 10);
    if (v.isIntegral()) return v.asInt64();
    if (v.isDouble()) return static_cast<std::int64_t>(v.asDouble());
    return 0;
}

}  // namespace

std::vector<Step> stepsOf(const Json::Value& awardTemplate) {
    std::vector<Step> steps;
    if (!awardTemplate.isArray()) return steps;
    for (const Json::Value& row : awardTemplate) {
        if (!row.isObject()) continue;
        steps.push_back(Step{integerField(row, "id"), integerField(row, "active_degree"), integerField(row, "vip"),
                             integerField(row, "skill"), integerField(row, "coin"), integerField(row, "fish_flag"),
                             integerField(row, "card_num"), integerField(row, "jewel_scrap"),
                             integerField(row, "fishhook")});
    }
    // reachedStep stops at the first step out of reach, so the order matters. Steps needing equal
    // activity keep their template order.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& a, const Step& b) { return a.activeDegree < b.activeDegree; });
    return steps;
}

int reachedStep(const std::vector<Step>& steps, std::int64_t activity, std::int64_t vip) {
    int reached = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Ends the search rather than skipping, so a step barred by VIP also bars those after it.
        // With needs of 10, 30 and 60, an activity of 40 and enough VIP, the result is 1.
        if (steps[i].activeDegree > activity || steps[i].vip > vip) break;
        reached = static_cast<int>(i);
    }
    return reached;
}

int claimedSteps(const std::vector<int>& flags) { return static_cast<int>(std::count(flags.begin(), flags.end(), 1)); }

bool canClaim(const std::vector<Step>& steps, int claimed, int reached, std::int64_t activity, std::int64_t vip) {
    if (steps.empty()) return false;
    // With steps 0 to 2 reached, a count of 2 leaves step 2 to claim and a count of 3 leaves
    // nothing. The size check keeps the count usable as an index.
    if (claimed != 0 || reached != 0) return claimed <= reached && static_cast<std::size_t>(claimed) < steps.size();
    // Both numbers are 0 here, which may mean that the first step is reached or that none is, so
    // its conditions are tested directly.
    return activity >= steps.front().activeDegree && vip >= steps.front().vip;
}

Tips tipsFor(const std::vector<Step>& steps, int claimed, int reached, std::int64_t activity, std::int64_t vip) {
    if (canClaim(steps, claimed, reached, activity, vip)) return {Tips::Claimable, 0};
    if (steps.empty()) return {Tips::Hidden, 0};
    // Index 14 is the last of the 15 steps the flags cover.
    if (reached > 13) return {Tips::AllClaimed, 0};
    std::int64_t missing = 0;
    if (reached != 0) {
        // With fewer steps than flags the last one may be reached and claimed: all is done.
        if (static_cast<std::size_t>(reached) + 1 >= steps.size()) return {Tips::AllClaimed, 0};
        // With needs of 10, 30 and 60, an activity of 40 and two steps claimed, reached is 1 and
        // 60 - 40 = 20 is missing.
        missing = steps[static_cast<std::size_t>(reached) + 1].activeDegree - activity;
    } else {
        missing = steps.front().activeDegree - activity;
        // The first need is already met, so the second step's counts: an activity of 15 gives 10 -
        // 15 = -5, then 30 - 15 = 15.
        if (missing <= 0) {
            if (steps.size() < 2) return {Tips::AllClaimed, 0};
            missing = steps[1].activeDegree - activity;
        }
    }
    return {Tips::Missing, missing};
}

int ringFrames(int reached, std::size_t steps) {
    if (steps == 0) return 0;
    // Real division keeps the share from becoming 0 before it is scaled. Index 6 of 15 steps gives
    // 7 / 15 × 42 = 19.6, so 19 frames.
    return static_cast<int>(static_cast<double>(reached + 1) / static_cast<double>(steps) * kRingFrames);
}

// Reaching the limit exactly is allowed: 18 held and 2 awarded passes, 3 awarded doesn't.
bool tokensWouldOverflow(const Step& step, std::int64_t tokens) { return step.fishFlag + tokens > kMaxTokens; }

std::vector<std::string> digitPictures(std::int64_t activity) {
    std::vector<std::string> pictures;
    std::int64_t v = std::max<std::int64_t>(activity, 0);
    // Starts at the highest place in use, so no leading zeros appear while inner ones stay: 105
    // gives 1, 0, 5. A negative activity counts as 0 and shows one zero.
    std::int64_t d = v >= 1000 ? 1000 : v >= 100 ? 100 : v >= 10 ? 10 : 1;
    while (d > 0) {
        const std::int64_t digit = v / d;
        // For 12345 the first quotient is 12 and gets no picture; the remainder 345 still gives 3,
        // 4, 5.
        if (digit <= 9) pictures.push_back("XZS_" + std::to_string(digit) + ".png");
        v %= d;
        d /= 10;
    }
    return pictures;
}

std::string awardMessage(const Step& step, const AwardWords& words) {
    std::string text;
    // Spaces and line breaks belong to the reward they are passed with, so a reward of 0 drops its
    // own separators too.
    auto add = [&text](std::int64_t amount, const std::string& before, const std::string& word,
                       const std::string& after) {
        if (amount != 0) text += before + word + "＋" + std::to_string(amount) + after;
    };
    add(step.skill, "", words.skill, "");
    add(step.coin, " ", words.coin, "\n");
    add(step.fishFlag, "", words.tokens, "");
    add(step.cardNum, " ", words.tablets, "\n");
    add(step.jewelScrap, " ", "魔石碎片", "\n");
    add(step.fishhook, " ", words.hooks, "\n");
    return text;
}

}  // namespace assistant
