// Dragon ball offering takes its entry of the function hall; the offering and the bag stand
// on the contact sheet as a player reaches them.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/dragon_balls/DragonUpScene.h"

namespace {

const bool kDragonBallEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::DragonUpScene, []() -> BasicScene* { return DragonUpScene::create(); });

}  // namespace
