// The pet quest list takes its entry of the function hall.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/pets/quests/Pet_TaskScene.h"

namespace {

const bool kPetQuestEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::Pet_TaskScene, []() -> BasicScene* { return Pet_TaskScene::create(); });

}  // namespace
