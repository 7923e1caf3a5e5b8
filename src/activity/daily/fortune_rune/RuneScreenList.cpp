// The fortune rune takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/fortune_rune/PlutusRuneScene.h"
#include "engine/runtime/Screens.h"

namespace {
// Registration is a side effect of initialising this constant, so its value needs no reader. The
// scene itself is built when the registered function is called.
const bool kRuneEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::PlutusRuneScene, []() -> BasicScene* { return PlutusRuneScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("fortune_rune",
                         "player vip=6\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_ZCSF.png\n"
                         "expect 剩余招财\nwait 1s\n");
// Unlike the journey above, this one goes on to tap 使用 and waits for a price of 10 ingots.
COMPANION_SCREEN_JOURNEY("fortune_rune_spent",
                         "player vip=5\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_ZCSF.png\n"
                         "expect 剩余招财\ntap 使用\nexpect 花费10元宝\n");
