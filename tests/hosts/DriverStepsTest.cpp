// The driver's steps act as a player's hand would: a tap or the back key on a screen that is
// still sliding in waits until it has arrived (a screen takes nothing while it slides).

#include "support/Journey.h"

#include "engine/graphics/Director.h"

namespace {

class DriverSteps : public journey::Journey {};

TEST_F(DriverSteps, ATapOrTheBackKeyRightAfterAPushWaitsForTheSlideAndActs) {
    reachHub();
    settle();
    auto& director = engine::Director::shared();
    engine::Scene* hub = director.runningScene();
    for (const char* leave : {"tap 返回", "back"}) {
        SCOPED_TRACE(leave);
        ASSERT_TRUE(play(std::string("tap 功能大厅\n") + leave));
        settle();
        EXPECT_EQ(director.runningScene(), hub);
    }
}

}  // namespace
