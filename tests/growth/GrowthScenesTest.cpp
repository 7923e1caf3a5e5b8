// Every growth screen the hubs open makes a scene; the ones not built yet open the page of a
// function that is not open.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/graphics/Director.h"
#include "growth/GrowthScenes.h"
#include "scene/bases/DidNotRealizeScene.h"

TEST(GrowthScenes, EveryEntryIsListedOnceAndOpensAScene) {
    engine::Clock::shared().useFixed();
    std::set<std::string_view> names;
    std::size_t index = 0;
    for (GrowthScene screen : kGrowthScenes) {
        const std::string_view name = growthSceneName(screen);
        // The enumerator's value has to equal its place in the list: a first entry with value 1
        // would fail against index 0.
        EXPECT_EQ(static_cast<std::size_t>(screen), index++) << name;  // every enumerator, in order
        EXPECT_FALSE(name.empty()) << index;
        // The set keeps views, not copies, and `insert` reports false for a name already seen.
        EXPECT_TRUE(names.insert(name).second) << name;
        engine::Ref<BasicScene> scene(createGrowthScene(screen));
        ASSERT_TRUE(scene) << name;
        // A screen with a registered maker may open any scene, so this test holds whether or not
        // the registering test ran before it.
        if (!isBuilt(screen)) {
            EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(scene.get()), nullptr) << name;
        }
    }
    engine::ReleasePool::shared().drain();
}

namespace {
class Built : public engine::Make<Built, BasicScene> {};
}  // namespace

TEST(GrowthScenes, ABuiltScreenTakesItsEntry) {
    // The entry must still be free at this point. Nothing below takes the registration back.
    EXPECT_FALSE(isBuilt(GrowthScene::Pet_TaskScene));
    EXPECT_TRUE(registerGrowthScene(GrowthScene::Pet_TaskScene, []() -> BasicScene* { return Built::create(); }));
    EXPECT_TRUE(isBuilt(GrowthScene::Pet_TaskScene));
    engine::Ref<BasicScene> scene(createGrowthScene(GrowthScene::Pet_TaskScene));
    EXPECT_NE(dynamic_cast<Built*>(scene.get()), nullptr);
    // Registering one screen must leave the others alone, which needs the first listed screen to
    // be a different, unbuilt one.
    engine::Ref<BasicScene> other(createGrowthScene(kGrowthScenes[0]));
    EXPECT_NE(dynamic_cast<DidNotRealizeScene*>(other.get()), nullptr);
    engine::ReleasePool::shared().drain();
}
