// The arena takes its entry for the cross-server hub and stands on the contact sheet as a
// player reaches it: without a cooldown, and counting one down after a challenge.

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/arena/SMJJScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kArenaEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::SMJJScene, []() -> BasicScene* { return SMJJScene::create(); });
}  // namespace

#define ARENA_ROAD                                                                               \
    "player function.15=open function.16=open\nreach hub\nswipe up\nwait 1s\ntap 仙界活动\n" \
    "tap icon_SMJJ.png\nexpect 今日还可以挑战\nexpect 碧瑶\n"

COMPANION_SCREEN_JOURNEY("arena", ARENA_ROAD "expect 00:59:5\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("arena_cooldown", ARENA_ROAD "tap 挑战\nexpect 挑战成功\nexpect btn_cd.png\nwait 2s\n");
