// The little assistant takes its entry of the function hall and stands on the contact sheet
// as a player reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/little_assistant/LittleHelperScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kAssistantEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::LittleHelperScene, []() -> BasicScene* { return LittleHelperScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("little_assistant",
                         "player function.9=open\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_XZS.png\n"
                         "expect 当前可领取奖励\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("little_assistant_claimed",
                         "player function.9=open\nreach hub\ntap 功能大厅\nwait 1s\n"
                         "tap icon_XZS.png\nexpect 当前可领取奖励\ntap 领取\nexpect 还差5活跃度可领取\n");
