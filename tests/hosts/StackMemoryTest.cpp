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
    void pushAndPop(int times) {
        auto* stack = SceneControl::getInstance();
        for (int i = 0; i < times; ++i) {
            stack->pushSenc(DidNotRealizeScene::create(), true);
            app.frames(3);
            stack->popSence(true);
            app.frames(3);
        }
    }
};

TEST_F(SceneStackMemory, AThousandPushesAndPopsLeaveNoObjectBehind) {
    engine::Director::shared().setFrameInterval(0.15);  // each slide in two frames
    auto* root = engine::Director::shared().runningScene();
    pushAndPop(10);
    const auto after10 = engine::liveObjectCount();
    pushAndPop(1000);
    EXPECT_EQ(engine::liveObjectCount(), after10);
    EXPECT_EQ(engine::Director::shared().runningScene(), root);
}

}  // namespace
