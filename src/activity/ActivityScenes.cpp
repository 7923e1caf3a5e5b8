/*
 * Forwards the creating, registering and naming of activity screens to the scene registry
 * instantiated for ActivityScene.
 */
#include "activity/ActivityScenes.h"

#include "scene/bases/SceneRegistry.h"

namespace {

// Expands the header's list into pairs, FishScene giving {ActivityScene::FishScene, "FishScene"},
// so a new screen needs no edit here.
constexpr std::pair<ActivityScene, std::string_view> kNames[] = {
#define COMPANION_SCREEN_NAME(name) {ActivityScene::name, #name},
    COMPANION_ACTIVITY_SCENES(COMPANION_SCREEN_NAME)
#undef COMPANION_SCREEN_NAME
};

using Registry = SceneRegistry<ActivityScene>;

}  // namespace

BasicScene* createActivityScene(ActivityScene screen) { return Registry::create(screen); }

bool registerActivityScene(ActivityScene screen, BasicScene* (*create)()) { return Registry::add(screen, create); }

bool isBuilt(ActivityScene screen) { return Registry::isBuilt(screen); }

std::string_view activitySceneName(ActivityScene screen) { return Registry::nameOf(kNames, screen); }
