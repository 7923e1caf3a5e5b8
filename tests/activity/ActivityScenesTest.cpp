// Every activity screen the hubs open makes a scene; the ones not built yet open the page of a
// function that is not open.

#include <gtest/gtest.h>

#include <set>

#include "activity/ActivityScenes.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Director.h"
#include "scene/bases/DidNotRealizeScene.h"

TEST(ActivityScenes, EveryEntryIsListedOnceAndOpensAScene) {
    engine::Clock::shared().useFixed();
    std::set<std::string_view> names;
    std::size_t index = 0;
    for (ActivityScene screen : kActivityScenes) {
        const std::string_view name = activitySceneName(screen);
        // The enumerator's value must equal its position in kActivityScenes, so an entry left out
        // of the list or moved within it fails here.
        EXPECT_EQ(static_cast<std::size_t>(screen), index++) << name;  // every enumerator, in order
        EXPECT_FALSE(name.empty()) << index;
        EXPECT_TRUE(names.insert(name).second) << name;
        engine::Ref<BasicScene> scene(createActivityScene(screen));
        ASSERT_TRUE(scene) << name;
        if (!isBuilt(screen)) {
            // Only unbuilt screens must give the placeholder; a registered one may return a scene
            // of its own.
            EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(scene.get()), nullptr) << name;
        }
    }
    engine::ReleasePool::shared().drain();
}

namespace {
class Built : public engine::Make<Built, BasicScene> {};
}  // namespace

// Nothing here takes the registration back. The test above can still run afterwards because it
// asks isBuilt first, but this test needs FishScene to be unregistered when it starts.
TEST(ActivityScenes, ABuiltScreenTakesItsEntry) {
    EXPECT_FALSE(isBuilt(ActivityScene::FishScene));
    EXPECT_TRUE(registerActivityScene(ActivityScene::FishScene, []() -> BasicScene* { return Built::create(); }));
    EXPECT_TRUE(isBuilt(ActivityScene::FishScene));
    engine::Ref<BasicScene> scene(createActivityScene(ActivityScene::FishScene));
    EXPECT_NE(dynamic_cast<Built*>(scene.get()), nullptr);
    // Registering one screen must leave the others alone, so this entry has to be one that is not
    // built.
    engine::Ref<BasicScene> other(createActivityScene(kActivityScenes[0]));
    EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(other.get()), nullptr);
    engine::ReleasePool::shared().drain();
}
