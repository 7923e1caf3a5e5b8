// The alliance dice take their entry, which the alliance hub opens, and stand on the contact
// sheet with their ranking, each filled with an alliance's answers.

#include "activity/ActivityScenes.h"
#include "activity/alliance/dice/GangRankingScene.h"
#include "activity/alliance/dice/GangSmilesOfFortuneScene.h"
#include "engine/runtime/Screens.h"
#include "model/JsonRead.h"
#include "model/UserinfoModel.h"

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

// A reply as the link decodes it: records and lists are dictionaries, numbers and texts boxes.
engine::Object* decoded(const Json::Value& v) {
    if (v.isObject() || v.isArray()) {
        auto* dict = engine::Dictionary::create();
        if (v.isArray()) {
            for (Json::ArrayIndex i = 0; i < v.size(); ++i) dict->set(engine::indexKey(i), decoded(v[i]));
        } else {
            for (const std::string& key : v.getMemberNames()) dict->set(key, decoded(v[key]));
        }
        return dict;
    }
    if (v.isString()) return engine::box(v.asString());
    return engine::boxInt(v.asInt());
}

engine::Dictionary* reply(const char* json) {
    Json::Value value;
    json::parse(json, value);
    return dynamic_cast<engine::Dictionary*>(decoded(value));
}

// Logged in (a journey), a screen asks the server; on the contact sheet, with no game link,
// it shows an alliance's answers instead of asking.
bool offline() { return !UserinfoModel::getInstanceModel()->getIsInGame(); }
}  // namespace

COMPANION_SCREEN("alliance_dice", [] {
    GangSmilesOfFortuneScene* scene = GangSmilesOfFortuneScene::create();
    if (scene && offline()) {
        scene->setIsLoadSceneData(true);
        scene->faction_roll_cake_info(reply(kInfo));
        scene->roll_cake(reply(kThrow));
    }
    return scene;
}, 60);  // the changed dice have slid in
COMPANION_SCREEN("alliance_dice_ranking", [] {
    GangRankingScene* scene = GangRankingScene::create();
    if (scene && offline()) {
        scene->setIsLoadSceneData(true);
        scene->faction_roll_cake_info(reply(kInfo));
    }
    return scene;
});
