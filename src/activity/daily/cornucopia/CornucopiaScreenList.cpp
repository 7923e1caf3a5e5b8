// The cornucopia takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/cornucopia/CornucopiaScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kCornucopiaEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::CornucopiaScene, []() -> BasicScene* { return CornucopiaScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("cornucopia",
                         "reach hub\ntap 功能大厅\nwait 1s\ntap icon_JBP.png\nexpect 今日还可聚宝\n"
                         "expect 12万\nwait 1s\n");
