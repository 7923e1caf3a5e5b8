// The five-element draw takes its entry of the function hall and stands on the contact sheet
// as a player reaches it: the reels after a draw, and the bag.

#include "activity/ActivityScenes.h"
#include "activity/daily/five_elements/FiveElementScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kFiveElementEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::FiveElementScene, []() -> BasicScene* { return FiveElementScene::create(); });
}  // namespace

#define COMPANION_FIVE_ELEMENT_ROAD "reach hub\ntap 功能大厅\nwait 1s\ntap icon_WXTY.png\nexpect 我的积分：\nwait 1s\n"
COMPANION_SCREEN_JOURNEY("five_elements", COMPANION_FIVE_ELEMENT_ROAD "tap 转一次\nexpect 获得\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("five_elements_bag", COMPANION_FIVE_ELEMENT_ROAD "tap text_wxbg.png\nexpect 3/50\nwait 1s\n");
