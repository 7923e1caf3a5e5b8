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

// The player reaches the house through the function hall's icon.
COMPANION_SCREEN_JOURNEY(
    "pet_house", "reach hub\ntap 功能大厅\nswipe up\nwait 1s\ntap icon_pet_house.png\nexpect 灵符召唤\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("pet_house_summoned",
                         "reach hub\ntap 功能大厅\nswipe up\nwait 1s\ntap icon_pet_house.png\nexpect 灵符召唤\n"
                         "wait 1s\ntap 灵符召唤\nexpect 斑斓虎\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("pet_handbook",
                         "reach hub\ntap 功能大厅\nswipe up\nwait 1s\ntap icon_pet_house.png\nexpect 灵符召唤\n"
                         "tap chongwuanniu.png\nexpect 宠物图鉴\nexpect 小白狐\nwait 2s\n");
