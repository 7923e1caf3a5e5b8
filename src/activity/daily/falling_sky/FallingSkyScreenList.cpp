// The falling-sky draw takes its entry of the function hall and stands on the contact sheet
// as a player reaches it: a fish drawn, and a one-key run's summary.

#include "activity/ActivityScenes.h"
#include "activity/daily/falling_sky/HappinessFallingSkyScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kFallingSkyEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::HappinessFallingSkyScene, []() -> BasicScene* { return HappinessFallingSkyScene::create(); });
}  // namespace

#define COMPANION_FALLING_SKY_ROAD \
    "player function.1=open\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_XCTJ.png\nexpect 我的龙鱼令\nwait 1s\n"
COMPANION_SCREEN_JOURNEY("falling_sky", COMPANION_FALLING_SKY_ROAD);
COMPANION_SCREEN_JOURNEY("falling_sky_fish", COMPANION_FALLING_SKY_ROAD "tap 画龙鱼\nexpect 见好就收\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("falling_sky_one_key",
                         COMPANION_FALLING_SKY_ROAD "tap radio_normal.png\ntap 画龙鱼\nexpect 总计:\nwait 1s\n");
