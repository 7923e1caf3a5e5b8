// The chaos-void hunt takes its entry of the function hall and stands on the contact sheet
// as a player reaches it: a beast found, and the beast bag.

#include "activity/ActivityScenes.h"
#include "activity/daily/chaos_void/ChaoSpaceScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kChaosVoidEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::ChaoSpaceScene, []() -> BasicScene* { return ChaoSpaceScene::create(); });
}  // namespace

#define COMPANION_CHAOS_VOID_ROAD \
    "reach hub\ntap 功能大厅\nwait 1s\nswipe up\nwait 1s\ntap icon_hdxk.png\nexpect 12%\nwait 1s\n"
COMPANION_SCREEN_JOURNEY("chaos_void", COMPANION_CHAOS_VOID_ROAD "tap 寻找异兽\nexpect 桃夭\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("chaos_void_catch", COMPANION_CHAOS_VOID_ROAD
                         "tap 寻找异兽\nexpect 桃夭\nwait 1s\ntap 抓捕\n"
                         "expect 虚空炎碎片+10\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("chaos_void_bag", COMPANION_CHAOS_VOID_ROAD "tap text_ystj.png\nexpect 120/200\nwait 1s\n");
