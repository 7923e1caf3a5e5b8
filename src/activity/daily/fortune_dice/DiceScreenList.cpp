// The fortune dice take their entry of the function hall and stand on the contact sheet: the
// idle screen, a throw waiting to be collected and a one-key run's summary.

#include "activity/ActivityScenes.h"
#include "activity/daily/fortune_dice/SmilesOfFortuneScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kDiceEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::SmilesOfFortuneScene, []() -> BasicScene* { return SmilesOfFortuneScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("fortune_dice",
                         "player function.0=open\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_JXGZ.png\n"
                         "expect 今日还可投掷\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("fortune_dice_thrown",
                         "player function.0=open\nreach hub\ntap 功能大厅\nwait 1s\n"
                         "tap icon_JXGZ.png\nexpect 今日还可投掷\nwait 1s\ntap 投掷\n"
                         "expect 免费改运\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("fortune_dice_summary",
                         "player function.0=open\nreach hub\ntap 功能大厅\nwait 1s\n"
                         "tap icon_JXGZ.png\nexpect 今日还可投掷\nwait 1s\n"
                         "tap radio_normal.png\ntap 投掷\nexpect 总计:\nwait 1s\n");
