// The demon hunt takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/demon_hunt/HuntingMonsterScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kHuntEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::HuntingMonsterScene, []() -> BasicScene* { return HuntingMonsterScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("demon_hunt",
                         "reach hub\ntap 功能大厅\nwait 1s\ntap icon_LY.png\nexpect 免费猎妖\n"
                         "tap 免费猎妖\nexpect 聚灵石 +2\nwait 2s\n");
