/*
 * Checks, without a scene, which icons the cross-server hub shows for two function flags and a
 * contest status. Each case goes through cross::hubIcons and the whole vector is compared, so
 * order counts as well as content. Status 23 selects the bets icon, while 22 and 0 select the
 * arena.
 */
#include "activity/contests/cross/CrossRules.h"

#include <gtest/gtest.h>

namespace {

using cross::HubIcon;

struct Case {
    const char* name;
    bool escort, contest;
    int status;
    std::vector<HubIcon> icons;
};

const HubIcon kEscort{1, "icon_HSQJ.png"}, kBets{2, "icon_SMDZ.png"}, kArena{3, "icon_SMJJ.png"},
    kStore{4, "icon_XJSD.png"}, kTraining{5, "icon_practice.png"};

TEST(CrossHubIcons, FollowTheFunctionStatesAndTheStatus) {
    const Case cases[] = {
        {"all open, arena status", true, true, 22, {kEscort, kArena, kStore, kTraining}},
        {"all open, status 23", true, true, 23, {kEscort, kBets, kStore, kTraining}},
        {"no reply read as 0", true, true, 0, {kEscort, kArena, kStore, kTraining}},
        {"contests off", true, false, 23, {kEscort, kStore, kTraining}},
        {"escort off", false, true, 23, {kBets, kStore, kTraining}},
        {"both off", false, false, 22, {kStore, kTraining}},
    };
    // The case name is printed on failure, as the loop gives no other hint.
    for (const Case& c : cases) EXPECT_EQ(cross::hubIcons(c.escort, c.contest, c.status), c.icons) << c.name;
}

}  // namespace
