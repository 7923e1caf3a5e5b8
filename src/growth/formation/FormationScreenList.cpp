// The formation editor takes its entry of the home hub's bottom bar, and stands on the contact
// sheet as a player reaches it: logged in, from the home hub, against the sandbox's formation.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/formation/EmbattleScene.h"

namespace {

const bool kFormationEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::EmbattleScene, []() -> BasicScene* { return EmbattleScene::create(); });

}  // namespace

COMPANION_SCREEN_JOURNEY("formation", "reach hub\ntap 布阵\nexpect 替补\nexpect 太乙散人\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("formation_substitutes",
                         "reach hub\ntap 布阵\nexpect 太乙散人\ntap btn_drop_list.png\nexpect 赤炎真人\nwait 1s\n");
