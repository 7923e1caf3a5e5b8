// The driver's step language: what each line means, and the lines it refuses.

#include <gtest/gtest.h>

#include "hosts/headless/Script.h"

namespace {

using hosts::Step;

TEST(Script, EachStepAndItsArguments) {
    std::string error;
    auto steps = hosts::parseScript("# a journey\n"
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
                                    "shot bag\n",
                                    &error);
    ASSERT_EQ(error, "");
    struct Want { Step::Kind kind; const char* a; const char* b; double seconds; int line; };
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
    const char* bad[] = {"click 背包", "tap", "swipe sideways", "wait soon", "wait -1s", "back now",
                         "type", "type \"unclosed text", "shot ../escape", "expect"};
    for (const char* line : bad) {
        std::string error;
        auto steps = hosts::parseScript(std::string("tap 背包\n") + line + "\n", &error);
        EXPECT_TRUE(steps.empty()) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << line << " -> " << error;
    }
}

}  // namespace
