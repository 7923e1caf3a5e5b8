// The alliance god takes its entry, which the alliance hub opens, and stands on the contact
// sheet through its builder.

#include "activity/ActivityScenes.h"
#include "activity/alliance/incense/GangBurnIncenseScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kAllianceGodEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::GangBurnIncenseScene, []() -> BasicScene* { return GangBurnIncenseScene::create(); });
}  // namespace

// The alliance hub that opens it is a screen of its own: until it stands, the contact sheet
// opens the entry as the hub would.
COMPANION_SCREEN_JOURNEY("alliance_god", "reach hub\nopen GangBurnIncenseScene\nexpect 沉香\nwait 1s\n");
