// Pushing and popping a scene a thousand times leaves no object behind (the sanitizer build
// checks the memory itself at exit).

#include "support/Journey.h"

#include "engine/core/Object.h"
#include "engine/graphics/Director.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/stack/SceneControl.h"

namespace {

class SceneStackMemory : public journey::Journey {
protected:
    /// The number of pushes whose scene showed.
    int pushAndPop(int times) {
        auto* stack = SceneControl::getInstance();
        int shown = 0;
        for (int i = 0; i < times; ++i) {
            auto* next = DidNotRealizeScene::create();
            stack->pushSenc(next, true);
            app.frames(3);
            if (engine::Director::shared().runningScene() == next) ++shown;
            stack->popSence(true);
            app.frames(3);
        }
        return shown;
    }
};

TEST_F(SceneStackMemory, AThousandPushesAndPopsLeaveNoObjectBehind) {
    settle();
    engine::Director::shared().setFrameInterval(0.15);  // each slide in two frames
    auto* root = engine::Director::shared().runningScene();
    EXPECT_EQ(pushAndPop(10), 10);
    const auto after10 = engine::liveObjectCount();
    EXPECT_EQ(pushAndPop(1000), 1000);
    EXPECT_EQ(engine::liveObjectCount(), after10);
    EXPECT_EQ(engine::Director::shared().runningScene(), root);
}

}  // namespace
