/*
 * Forwards creation, registration and lookup of the growth screens to the shared scene registry,
 * keyed by GrowthScene, and expands the header's screen list into the table that pairs each
 * enumerator with its name as text.
 */
#include "growth/GrowthScenes.h"

#include "scene/bases/SceneRegistry.h"

namespace {

constexpr std::pair<GrowthScene, std::string_view> kNames[] = {
#define COMPANION_SCREEN_NAME(name) {GrowthScene::name, #name},
    COMPANION_GROWTH_SCENES(COMPANION_SCREEN_NAME)
#undef COMPANION_SCREEN_NAME
};

using Registry = SceneRegistry<GrowthScene>;

}  // namespace

BasicScene* createGrowthScene(GrowthScene screen) { return Registry::create(screen); }

bool registerGrowthScene(GrowthScene screen, BasicScene* (*create)()) { return Registry::add(screen, create); }

bool isBuilt(GrowthScene screen) { return Registry::isBuilt(screen); }

std::string_view growthSceneName(GrowthScene screen) { return Registry::nameOf(kNames, screen); }
