/*
 * Checks the rules behind the assistant's steps: reading and sorting them, deciding whether one
 * can be claimed and which tip to show, and turning counts into ring frames, digit pictures and
 * award texts. Small hand-made step lists go through canClaim and tipsFor with the same arguments,
 * so the two answers are held against each other case by case. The tests share no state.
 */
#include <gtest/gtest.h>

#include "activity/daily/little_assistant/AssistantRules.h"

namespace {

using assistant::Step;
using assistant::Tips;

// Builds steps from pairs of activity and VIP level, numbering the ids from 1 in list order; the
// other fields keep their defaults.
std::vector<Step> steps(std::initializer_list<std::pair<int, int>> degreeAndVip) {
    std::vector<Step> out;
    int id = 1;
    for (auto [degree, vip] : degreeAndVip) out.push_back(Step{id++, degree, vip});
    return out;
}

TEST(AssistantRules, StepsAreReadAfreshAndSortedByActivity) {
    Json::Value rows(Json::arrayValue);
    // The rows come as 60, 20, 40, so finding 20 first and 60 last shows that the result is
    // sorted.
    for (const char* degree : {"60", "20", "40"}) {
        Json::Value row;
        row["id"] = degree;
        row["active_degree"] = degree;
        row["vip"] = "0";
        row["fish_flag"] = "2";
        rows.append(row);
    }
    const auto once = assistant::stepsOf(rows);
    ASSERT_EQ(once.size(), 3u);
    EXPECT_EQ(once[0].activeDegree, 20);
    EXPECT_EQ(once[2].activeDegree, 60);
    EXPECT_EQ(once[0].fishFlag, 2);
    EXPECT_EQ(assistant::stepsOf(rows).size(), 3u);  // reading it again does not double them
    EXPECT_TRUE(assistant::stepsOf(Json::Value()).empty());
    EXPECT_TRUE(assistant::stepsOf(Json::Value(Json::objectValue)).empty());
}

TEST(AssistantRules, ReachedClaimableAndTheTips) {
    const auto three = steps({{20, 0}, {40, 0}, {60, 0}});
    struct Case {
        std::vector<Step> steps;
        int activity;
        int vip;
        int claimed;
        // A zero-based index into the steps, whereas claimed is a count. With claimed 1 and
        // reached 1, the second step is the next to claim.
        int reached;
        bool claimable;
        Tips tips;
    };
    // Missing holds the gap to a later step: 45 with two claimed gives 60 - 45 = 15. In the VIP
    // case 5 is 40 - 35, the gap to the second step, as the first is barred by its level.
    const std::vector<Case> cases = {
        // 35 with steps at 20, 40, 60: the first can be claimed; after it 5 are missing.
        {three, 35, 0, 0, 0, true, {Tips::Claimable, 0}},
        {three, 35, 0, 1, 0, false, {Tips::Missing, 5}},
        {three, 0, 0, 0, 0, false, {Tips::Missing, 20}},
        {three, 45, 0, 1, 1, true, {Tips::Claimable, 0}},
        {three, 45, 0, 2, 1, false, {Tips::Missing, 15}},
        // The last of fewer than fifteen steps reached and claimed: all is done.
        {three, 70, 0, 3, 2, false, {Tips::AllClaimed, 0}},
        // A first step above the player's VIP level cannot be claimed.
        {steps({{20, 5}, {40, 0}}), 35, 3, 0, 0, false, {Tips::Missing, 5}},
        {{}, 35, 0, 0, 0, false, {Tips::Hidden, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(assistant::canClaim(c.steps, c.claimed, c.reached, c.activity, c.vip), c.claimable)
            << c.activity << " " << c.claimed << "/" << c.reached;
        EXPECT_EQ(assistant::tipsFor(c.steps, c.claimed, c.reached, c.activity, c.vip), c.tips)
            << c.activity << " " << c.claimed << "/" << c.reached;
    }
    EXPECT_EQ(assistant::reachedStep(three, 45, 0), 1);
    // Index 0 also comes back when not even the first step is reached, so canClaim needs the
    // activity as well.
    EXPECT_EQ(assistant::reachedStep(three, 10, 0), 0);
    // 70 is enough for all three, but VIP 3 fails the 4 of the second step, and the search does
    // not skip ahead to the third.
    EXPECT_EQ(assistant::reachedStep(steps({{20, 0}, {40, 4}, {60, 0}}), 70, 3), 0);  // the VIP stops it
    EXPECT_EQ(assistant::claimedSteps({1, 0, 1, 1, 0}), 3);
}

TEST(AssistantRules, TheRingTheDigitsAndTheTokenLimit) {
    EXPECT_EQ(assistant::ringFrames(0, 15), 2);
    EXPECT_EQ(assistant::ringFrames(14, 15), 42);
    // A total of 0 is answered with 0 frames.
    EXPECT_EQ(assistant::ringFrames(0, 0), 0);
    EXPECT_EQ(assistant::digitPictures(7), (std::vector<std::string>{"XZS_7.png"}));
    EXPECT_EQ(assistant::digitPictures(120), (std::vector<std::string>{"XZS_1.png", "XZS_2.png", "XZS_0.png"}));
    EXPECT_EQ(assistant::digitPictures(12345).size(), 3u);  // the leading "12" has no picture
    // The sixth field is the step's tokens: 18 + 2 = 20 still fits, 18 + 3 = 21 does not.
    EXPECT_FALSE(assistant::tokensWouldOverflow(Step{1, 0, 0, 0, 0, 2}, 18));
    EXPECT_TRUE(assistant::tokensWouldOverflow(Step{1, 0, 0, 0, 0, 3}, 18));
}

TEST(AssistantRules, TheAwardMessageLeavesOutWhatIsZero) {
    const assistant::AwardWords words{"阅历", "铜钱", "龙鱼令", "黄玉牌", "鱼钩"};
    EXPECT_EQ(assistant::awardMessage(Step{1, 0, 0, 200, 5000, 1, 0, 0, 1}, words),
              "阅历＋200 铜钱＋5000\n龙鱼令＋1 鱼钩＋1\n");
    // The space before an entry stays even when the entry ahead of it is left out, hence the
    // leading blanks. 魔石碎片 is not among the words passed in; awardMessage supplies it.
    EXPECT_EQ(assistant::awardMessage(Step{1, 0, 0, 0, 0, 0, 2, 3, 0}, words), " 黄玉牌＋2\n 魔石碎片＋3\n");
}

}  // namespace
