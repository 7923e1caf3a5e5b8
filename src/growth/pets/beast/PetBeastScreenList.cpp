// Pet beast feeding takes its entry of the function hall and stands on the contact sheet as
// a player reaches it.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/pets/beast/PetSence.h"

namespace {

const bool kPetBeastEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::PetSence, []() -> BasicScene* { return PetSence::create(); });

}  // namespace
