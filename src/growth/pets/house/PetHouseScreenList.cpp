// The pet house takes its entry of the function hall; the house and its handbook stand on the
// contact sheet as a player reaches them.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/pets/house/Pet_HandBookScene.h"
#include "growth/pets/house/Pet_HouseScene.h"

namespace {

const bool kPetHouseEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::Pet_HouseScene, []() -> BasicScene* { return Pet_HouseScene::create(); });

}  // namespace
