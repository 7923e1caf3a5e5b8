// The two alliance hubs take their entries and stand on the contact sheet.

#include "activity/ActivityScenes.h"
#include "activity/alliance/hubs/FactionActivityScene.h"
#include "activity/alliance/hubs/ImmortalFactionActivityScene.h"
#include "engine/runtime/Screens.h"

namespace {
// Initialising the constant performs the registration; the lambda puts off building the scene
// until the entry is asked for.
const bool kFactionEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::FactionActivityScene, []() -> BasicScene* { return FactionActivityScene::create(); });
const bool kImmortalEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::ImmortalFactionActivityScene,
                          []() -> BasicScene* { return ImmortalFactionActivityScene::create(); });
}  // namespace

// The opened functions 3, 17 and 18 are the states FactionActivityScene::init tests, so the hub is
// shown with all three of its icons.
COMPANION_SCREEN_JOURNEY("alliance_hub",
                         "player function.3=open function.17=open function.18=open\nreach hub\n"
                         "tap 帮派活动\nexpect 帮派活动\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("cross_alliance_hub", "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\nwait 1s\n");
