// The contest hub takes its entry for the home hub's middle button and stands on the contact
// sheet as a player reaches it.

#include "activity/ActivityScenes.h"
#include "activity/contests/hub/GoodActivityScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kHubEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::GoodActivityScene, []() -> BasicScene* { return GoodActivityScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("contest_hub", "reach hub\ntap 精彩活动\nexpect icon_XDH_a.png\nwait 1s\n");
