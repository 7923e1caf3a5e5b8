// Fate hunting takes its entry of the function hall.

#include "growth/GrowthScenes.h"
#include "growth/cultivation/fate/HuntingLifeScene.h"

namespace {

const bool kFateHuntingEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::HuntingLifeScene, []() -> BasicScene* { return HuntingLifeScene::create(); });

}  // namespace
