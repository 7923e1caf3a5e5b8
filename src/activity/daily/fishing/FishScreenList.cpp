// Fishing takes its entry of the function hall and stands on the contact sheet as a player
// reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/fishing/FishScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kFishEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::FishScene, []() -> BasicScene* { return FishScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("fishing",
                         "reach hub\ntap 功能大厅\nwait 1s\nswipe up\nwait 1s\nswipe up\nwait 1s\ntap "
                         "icon_fish.png\nexpect 钓一钓\ntap 钓一钓\n"
                         "expect 仙灵果+2\nwait 2s\n");
