// The spirit vein takes its entry of the function hall and stands on the contact sheet as a
// player reaches it.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/spirit_vein/LingMaiScene.h"

namespace {

const bool kSpiritVeinEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::LingMaiScene, []() -> BasicScene* { return LingMaiScene::create(); });

}  // namespace
