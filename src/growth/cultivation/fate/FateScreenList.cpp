// Fate hunting takes its entry of the function hall, and stands on the contact sheet as a
// player reaches it: a player of level 92 on the hub, the function hall, the hunting icon, a
// hunt; and the fate bag from the hunting screen's bar.

#include <string>

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/fate/HuntingLifeScene.h"

namespace {

const bool kFateHuntingEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::HuntingLifeScene, []() -> BasicScene* { return HuntingLifeScene::create(); });

constexpr const char* kToFateHunting =
    "player level=92 coins=3560000\n"
    "reach hub\n"
    "tap 功能大厅\n"
    "wait 2s\n"
    "tap icon_lieming.png\n"
    "expect 今日还可免费猎命\n"
    "expect 10万\n";

}  // namespace

COMPANION_SCREEN_JOURNEY("fate_hunting", std::string(kToFateHunting) + "tap 开始猎命\nexpect x3\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("fate_bag", std::string(kToFateHunting) +
                                         "tap text_MGBB.png\nexpect Lv.3\nexpect 猎命背包2/20\nwait 1s\n");
