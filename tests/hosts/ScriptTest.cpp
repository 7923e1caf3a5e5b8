// The driver's step language: what each line means, and the lines it refuses.

#include <gtest/gtest.h>

#include "hosts/headless/Sandbox.h"
#include "hosts/headless/Script.h"

namespace {

using hosts::Step;

TEST(Script, EachStepAndItsArguments) {
    std::string error;
    auto steps = hosts::parseScript(
        "# a journey\n"
        "tap 背包\n"
        "\n"
        "type 账号 lingxiao@yunximen.cn\n"
        "type \"user name\" two words\n"
        "swipe left\n"
        "back\n"
        "expect 背包 1/20\n"
        "wait 2s\n"
        "wait 500ms\n"
        "wait 1.5\n"
        "shot bag\n"
        "open SealTheMagicScene\n"
        "tap 购买 in 灵芝 仙草\n"
        "tap 三区 紫霞洞\n",
        &error);
    ASSERT_EQ(error, "");
    struct Want {
        Step::Kind kind;
        const char* a;
        const char* b;
        double seconds;
        int line;
    };
    const Want want[] = {
        {Step::Kind::Tap, "背包", "", 0, 2},
        {Step::Kind::Type, "账号", "lingxiao@yunximen.cn", 0, 4},
        {Step::Kind::Type, "user name", "two words", 0, 5},
        {Step::Kind::Swipe, "left", "", 0, 6},
        {Step::Kind::Back, "", "", 0, 7},
        {Step::Kind::Expect, "背包 1/20", "", 0, 8},
        {Step::Kind::Wait, "", "", 2, 9},
        {Step::Kind::Wait, "", "", 0.5, 10},
        {Step::Kind::Wait, "", "", 1.5, 11},
        {Step::Kind::Shot, "bag", "", 0, 12},
        {Step::Kind::Open, "SealTheMagicScene", "", 0, 13},
        {Step::Kind::Tap, "购买", "灵芝 仙草", 0, 14},
        {Step::Kind::Tap, "三区 紫霞洞", "", 0, 15},
    };
    ASSERT_EQ(steps.size(), std::size(want));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].source);
        EXPECT_EQ(steps[i].kind, want[i].kind);
        EXPECT_EQ(steps[i].a, want[i].a);
        EXPECT_EQ(steps[i].b, want[i].b);
        EXPECT_DOUBLE_EQ(steps[i].seconds, want[i].seconds);
        EXPECT_EQ(steps[i].line, want[i].line);
    }
}

TEST(Script, ALineThatIsNoStepIsRefusedByNumber) {
    const char* bad[] = {"click 背包",
                         "tap",
                         "swipe sideways",
                         "wait soon",
                         "wait -1s",
                         "back now",
                         "type",
                         "type \"unclosed text",
                         "shot ../escape",
                         "expect",
                         "reach",
                         "reach moon",
                         "player",
                         "player level",
                         "player level=high",
                         "player rank=3",
                         "player function.x=open",
                         "player function.12=half",
                         "open"};
    for (const char* line : bad) {
        std::string error;
        auto steps = hosts::parseScript(std::string("tap 背包\n") + line + "\n", &error);
        EXPECT_TRUE(steps.empty()) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
    }
}

TEST(Script, TheRoadToTheHubIsOneLineAndThePlayerOneMore) {
    std::string error;
    auto steps = hosts::parseScript(
        "player level=60 vip=5 coins=1200 ingots=300 lock=200 function.12=open\n"
        "reach hub\n"
        "tap 背包\n",
        &error);
    ASSERT_EQ(error, "");
    ASSERT_GT(steps.size(), 3u);
    EXPECT_EQ(steps.front().kind, Step::Kind::Player);
    EXPECT_EQ(steps.back().a, "背包");
    EXPECT_EQ(steps.back().line, 3);
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].line, 2) << steps[i].source;  // reported under the line that asked for them
        EXPECT_EQ(steps[i].source.rfind("reach hub: ", 0), 0u) << steps[i].source;
    }
    EXPECT_EQ(steps[steps.size() - 2].a, "青云子");  // the road ends on the hub

    auto player = hosts::parsePlayerState(
        "function.9=closed ingots=300 function.12=open function.3=17 coins=9000000000 championship=23", &error);
    ASSERT_TRUE(player) << error;
    EXPECT_EQ(player->ingots, 300);
    EXPECT_EQ(player->championship, 23);
    EXPECT_EQ(player->coins, 9000000000LL);
    EXPECT_FALSE(player->level);
    EXPECT_EQ(player->functions,
              (std::map<int, int>{{3, 17}, {9, hosts::kFunctionClosed}, {12, hosts::kFunctionOpen}}));
}

}  // namespace
