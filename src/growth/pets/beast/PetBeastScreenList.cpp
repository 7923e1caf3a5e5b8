// Pet beast feeding takes its entry of the function hall and stands on the contact sheet as
// a player reaches it.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/pets/beast/PetSence.h"

namespace {

const bool kPetBeastEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::PetSence, []() -> BasicScene* { return PetSence::create(); });

}  // namespace

// The sandbox's dragon king stands one rank below the top: a coin feeding lifts it there.
COMPANION_SCREEN_JOURNEY("pet_beast",
                         "reach hub\ntap 功能大厅\ntap icon_YGHL.png\nexpect 龙王经验 2200/2900\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("pet_beast_top",
                         "reach hub\ntap 功能大厅\ntap icon_YGHL.png\nexpect 龙王经验 2200/2900\n"
                         "tap 普通喂养\nexpect 当前龙王已升至最高等级\nwait 2s\n");
