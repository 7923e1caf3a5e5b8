// The alliance dice take their entry, which the alliance hub opens, and stand on the contact
// sheet with their ranking, each filled with an alliance's answers.

#include "activity/ActivityScenes.h"
#include "activity/alliance/dice/GangRankingScene.h"
#include "activity/alliance/dice/GangSmilesOfFortuneScene.h"
#include "engine/runtime/Screens.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

namespace {
const bool kAllianceDiceEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::GangSmilesOfFortuneScene, []() -> BasicScene* { return GangSmilesOfFortuneScene::create(); });

constexpr const char* kInfo = R"({ "week_best_score": 860, "today_best_score": 95, "remain_times": 3,
  "faction_score": 14980, "faction_member_score": [
    { "player_id": 20311, "nickname": "紫霞仙子", "score": 860 },
    { "player_id": 0, "nickname": "青云子", "score": 640 },
    { "player_id": 20857, "nickname": "玄冥真人", "score": 410 } ] })";
constexpr const char* kThrow = R"({ "result": 6, "type": 2, "score": 40, "today_score": 135, "week_best_score": 860,
  "faction_score": 15020, "number_list": [ { "number": 3 }, { "number": 3 }, { "number": 6 }, { "number": 3 },
  { "number": 3 }, { "number": 1 } ] })";

// Logged in (a journey), a screen asks the server; on the contact sheet, with no game link,
// it shows an alliance's answers instead of asking.
bool offline() { return !UserinfoModel::getInstanceModel()->getIsInGame(); }
}  // namespace

COMPANION_SCREEN(
    "alliance_dice",
    [] {
        if (offline()) sample::player();  // the ingot bar a logged-in member would see
        GangSmilesOfFortuneScene* scene = GangSmilesOfFortuneScene::create();
        if (scene && offline()) {
            scene->setIsLoadSceneData(true);
            scene->faction_roll_cake_info(json::sampleReply(kInfo));
            scene->roll_cake(json::sampleReply(kThrow));
        }
        return scene;
    },
    60);  // the changed dice have slid in
COMPANION_SCREEN("alliance_dice_ranking", [] {
    GangRankingScene* scene = GangRankingScene::create();
    if (scene && offline()) {
        scene->setIsLoadSceneData(true);
        scene->faction_roll_cake_info(json::sampleReply(kInfo));
    }
    return scene;
});
