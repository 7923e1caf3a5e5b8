// The spirit vein takes its entry of the function hall and stands on the contact sheet as a
// player reaches it.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/spirit_vein/LingMaiScene.h"

namespace {

const bool kSpiritVeinEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::LingMaiScene, []() -> BasicScene* { return LingMaiScene::create(); });

}  // namespace

COMPANION_SCREEN_JOURNEY("spirit_vein",
                         "reach hub\ntap 功能大厅\ntap icon_LM.png\nexpect 我的灵气 12800\nwait 1s\n"
                         "tap 木葫芦\nexpect 获得灵气 +240\nwait 500ms\n");
