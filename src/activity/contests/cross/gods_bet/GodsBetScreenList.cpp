// The championship bet takes its entry, which the cross-server hub opens at status 23, and
// stands on the contact sheet open, under its confirmation, backed and ended.

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/gods_bet/SMDZScene.h"
#include "engine/runtime/Screens.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

namespace {
const bool kGodsBetEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::SMDZScene, []() -> BasicScene* { return SMDZScene::create(); });

constexpr const char* kEnded = R"({ "cur_race_step": 57, "next_race_time": 0, "is_bet": 59,
  "nickname": "凌霄子", "stage_name": "一区", "server_name": "凌霄殿" })";
constexpr const char* kWinnings =
    R"({ "result": [ { "race_step": 57, "group": 32, "bet_result": 1, "win_coin": 120000 } ] })";

// The road a player takes: the cross-server hub logs in, and at status 23 its contest icon
// opens the page.
constexpr const char* kRoad =
    "player function.15=open championship=23\nreach hub\nswipe up\nwait 1s\n"
    "tap 仙界活动\ntap icon_SMDZ.png\nexpect 总冠军\nexpect 将进行16强赛\nwait 1s\n";
}  // namespace

COMPANION_SCREEN_JOURNEY("gods_bet", std::string(kRoad) + "tap btn_drop_list.png\nexpect 凌霄子\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("gods_bet_confirm", std::string(kRoad) +
                                                 "tap btn_drop_list.png\ntap 赤炎尊者\ntap 支持\n"
                                                 "expect 是否支持 赤炎尊者\n");
COMPANION_SCREEN_JOURNEY("gods_bet_backed", std::string(kRoad) +
                                                "tap btn_drop_list.png\ntap 赤炎尊者\ntap 支持\n"
                                                "tap 确认\nexpect 已支持\nwait 2s\n");
// The championship over: shown with its answers, as the page gets them at step 57.
COMPANION_SCREEN("gods_bet_ended", [] {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    const bool offline = !user->getIsInGame();
    if (offline) sample::player();  // the player a logged-in page would show in its ingot bar
    SMDZScene* scene = SMDZScene::create();
    if (scene && offline) {
        scene->setIsLoadSceneData(true);
        scene->showRaceBet(json::sampleReply(kEnded));
        scene->get_stss_player_bet(json::sampleReply(kWinnings));
    }
    return scene;
});
