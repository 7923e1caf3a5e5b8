// The alliance god takes its entry, which the alliance hub opens, and stands on the contact
// sheet through its builder.

#include "activity/ActivityScenes.h"
#include "activity/alliance/incense/GangBurnIncenseScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kAllianceGodEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::GangBurnIncenseScene, []() -> BasicScene* { return GangBurnIncenseScene::create(); });
}  // namespace

COMPANION_SCREEN("alliance_god", [] { return GangBurnIncenseScene::create(); });
