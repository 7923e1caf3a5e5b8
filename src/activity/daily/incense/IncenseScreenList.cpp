// Lord Guan takes his entry of the function hall; the Buddha offering, which nothing opens,
// stands on the contact sheet through its builder.

#include "activity/ActivityScenes.h"
#include "activity/daily/incense/BuddhaListSence.h"
#include "activity/daily/incense/DukeGuanScene.h"
#include "engine/runtime/Screens.h"
#include "model/Samples.h"
#include "records/JsonRead.h"

namespace {
const bool kDukeGuanEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::DukeGuanScene, []() -> BasicScene* { return DukeGuanScene::create(); });

// The offerings a player's screen reads from its template.
constexpr const char* kRulai = R"({
  "attr": [ { "level": "1", "lift_fame_prob_1": "5", "lift_fame_prob_2": "10", "lift_fame_prob_3": "20" } ],
  "offerings": [
    { "id": "1", "name": "心香", "incense": "1", "ingot": "0", "skill": "500", "fame": "10", "vip_level": "0" },
    { "id": "2", "name": "宝香", "incense": "2", "ingot": "20", "skill": "0", "fame": "30", "vip_level": "0" },
    { "id": "3", "name": "佛香", "incense": "3", "ingot": "50", "skill": "0", "fame": "60", "vip_level": "2" } ] })";
}  // namespace

// Shown with a player who has not offered today, as the server would answer him.
COMPANION_SCREEN("buddha_offering", [] {
    sample::player();
    sample::storeTemplate("rulai", kRulai);
    BuddhaListSence* scene = BuddhaListSence::create();
    if (scene) {
        scene->setIsLoadSceneData(true);
        scene->get_player_incense_type(json::sampleReply(R"({ "incense_type": 0, "rulai_level": 1 })"));
    }
    return scene;
});
COMPANION_SCREEN_JOURNEY("lord_guan",
                         "player function.4=open\nreach hub\ntap 功能大厅\nwait 1s\ntap icon_BGG.png\n"
                         "expect (需200阅历)\nwait 1s\n");
