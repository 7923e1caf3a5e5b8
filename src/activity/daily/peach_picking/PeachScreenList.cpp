// Peach picking takes its entry of the function hall and stands on the contact sheet as a
// player reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/peach_picking/PickXiantaoScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kPeachEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::PickXiantaoScene, []() -> BasicScene* { return PickXiantaoScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("peach_picking",
                         "reach hub\ntap 功能大厅\nwait 1s\ntap icon_ZXT.png\nexpect 仙桃5\n"
                         "expect (经验＋12万)\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("peach_summon",
                         "reach hub\ntap 功能大厅\nwait 1s\ntap icon_ZXT.png\nexpect 仙桃5\ntap 召唤\n"
                         "expect 是否继续\n");
