// Dragon ball offering takes its entry of the function hall; the offering and the bag stand
// on the contact sheet as a player reaches them.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/dragon_balls/DragonUpScene.h"

namespace {

const bool kDragonBallEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::DragonUpScene, []() -> BasicScene* { return DragonUpScene::create(); });

}  // namespace

COMPANION_SCREEN_JOURNEY("dragon_offering",
                         "reach hub\ntap 功能大厅\ntap icon_slsg.png\nexpect 普通上供\nwait 1s\n"
                         "tap 普通上供\nexpect 青木龙珠\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("dragon_offering_confirm",
                         "reach hub\ntap 功能大厅\ntap icon_slsg.png\nexpect 普通上供\n"
                         "wait 1s\ntap 高级上供\nexpect 铜钱高级上供\n");
COMPANION_SCREEN_JOURNEY("dragon_ball_bag",
                         "reach hub\ntap 功能大厅\ntap icon_slsg.png\nexpect 普通上供\n"
                         "tap text_lzbg.png\nexpect 紫电龙珠\nexpect 3/24\nwait 2s\n");
