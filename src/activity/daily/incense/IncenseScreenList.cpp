// Lord Guan takes his entry of the function hall; the Buddha offering, which nothing opens,
// stands on the contact sheet through its builder.

#include "activity/ActivityScenes.h"
#include "activity/daily/incense/BuddhaListSence.h"
#include "activity/daily/incense/DukeGuanScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kDukeGuanEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::DukeGuanScene, []() -> BasicScene* { return DukeGuanScene::create(); });
}  // namespace

COMPANION_SCREEN("buddha_offering", [] { return BuddhaListSence::create(); });
COMPANION_SCREEN_JOURNEY("lord_guan", "player function.4=open\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_BGG.png\n"
                                      "expect (需200阅历)\nwait 1s\n");
