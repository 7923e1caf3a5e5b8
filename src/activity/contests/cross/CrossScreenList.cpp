// The cross-server hub takes its entry for the home hub and stands on the contact sheet as a
// player reaches it, with the escort and the contests open.

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/XianJieActionScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kHubEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::XianJieActionScene, []() -> BasicScene* { return XianJieActionScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY(
    "cross_hub", "player function.15=open function.16=open\nreach hub\nswipe up\nwait 1s\ntap 仙界活动\nwait 3s\n");
