// Every activity screen the hubs open makes a scene; the ones not built yet open the page of a
// function that is not open.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/graphics/Director.h"
#include "activity/ActivityScenes.h"
#include "scene/bases/DidNotRealizeScene.h"

TEST(ActivityScenes, EveryEntryOpensAScene) {
    engine::Clock::shared().useFixed();
    std::set<std::string_view> names;
    for (ActivityScene screen : kActivityScenes) {
        engine::Ref<BasicScene> scene(createActivityScene(screen));
        ASSERT_TRUE(scene) << activitySceneName(screen);
        EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(scene.get()), nullptr) << activitySceneName(screen);
        EXPECT_TRUE(names.insert(activitySceneName(screen)).second) << activitySceneName(screen);
    }
    EXPECT_EQ(names.size(), 15u);
    EXPECT_TRUE(names.count("FishScene"));
    engine::ReleasePool::shared().drain();
}

namespace {
class Built : public engine::Make<Built, BasicScene> {};
}  // namespace

TEST(ActivityScenes, ABuiltScreenTakesItsEntry) {
    EXPECT_FALSE(isBuilt(ActivityScene::FishScene));
    EXPECT_TRUE(registerActivityScene(ActivityScene::FishScene, []() -> BasicScene* { return Built::create(); }));
    EXPECT_TRUE(isBuilt(ActivityScene::FishScene));
    engine::Ref<BasicScene> scene(createActivityScene(ActivityScene::FishScene));
    EXPECT_NE(dynamic_cast<Built*>(scene.get()), nullptr);
    engine::Ref<BasicScene> other(createActivityScene(kActivityScenes[0]));
    EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(other.get()), nullptr);
    engine::ReleasePool::shared().drain();
}
