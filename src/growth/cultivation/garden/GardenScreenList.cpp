// The herbal garden takes its entry of the function hall, and stands on the contact sheet with
// a sample player: the plot list with a planted, a cooling and a free plot, and the planting
// screen in both modes. The pictures are taken without game servers, so the screens here ask
// nothing of the game link: their answers are handed to them as the link would.

#include <json/json.h>

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/garden/HerbalGardenGrowList.h"
#include "growth/cultivation/garden/PlantHerbalGardenScene.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

using engine::Dictionary;

namespace {

const bool kGardenEntry [[maybe_unused]] = registerGrowthScene(
    GrowthScene::HerbalGardenGrowList, []() -> BasicScene* { return HerbalGardenGrowList::create(); });

void samplePlayer() {
    sample::player();
    UserinfoModel::getInstanceModel()->setFunction_list(nullptr);  // every function open
}

const char* const kPlots = R"({ "farminfo_list": [
  { "farmland_id": 1, "player_role_id": 501, "player_role_name": "青云子", "player_role_level": 88, "herbs_id": 203,
    "farmland_level": 1, "is_plant": 121, "type": 123 },
  { "farmland_id": 2, "cd": 5400, "farmland_level": 2, "is_plant": 122, "type": 125 },
  { "farmland_id": 3, "farmland_level": 3, "is_plant": 122 } ] })";

class GardenPicture : public engine::Make<GardenPicture, HerbalGardenGrowList> {
public:
    void loadSceneData() override {
        showPlots(json::sampleReply(kPlots));
        buy_coin_tree_count_info(json::sampleReply(R"({ "coin_tree_count": 3, "remain_buy_times": 5, "ingot": 20 })"));
    }
};

/// The last purchase of the day made, and the token tree not open to the player.
class SpentGardenPicture : public engine::Make<SpentGardenPicture, HerbalGardenGrowList> {
public:
    void loadSceneData() override {
        showPlots(json::sampleReply(kPlots));
        buy_coin_tree_count_info(json::sampleReply(R"({ "coin_tree_count": 0, "remain_buy_times": 0, "ingot": 80 })"));
    }
};

const char* const kSeeds = R"({ "list": [
  { "id": "201", "star_level": "1", "name": "灵草", "experience": "1000", "coin": "500" },
  { "id": "202", "star_level": "2", "name": "紫芝", "experience": "2000", "coin": "1000" },
  { "id": "203", "star_level": "3", "name": "雪莲", "experience": "4000", "coin": "2000" },
  { "id": "204", "star_level": "4", "name": "血参", "experience": "8000", "coin": "4000" },
  { "id": "205", "star_level": "5", "name": "九转仙草", "experience": "16000", "coin": "8000" } ] })";

const char* const kRoles = R"({ "get_player_roleinfo_list": [
  { "player_role_id": 502, "player_role_name": "碧瑶", "player_role_level": 72,
    "player_role_experience": 3400, "max_experience": 90000 },
  { "player_role_id": 501, "player_role_name": "青云子", "player_role_level": 88,
    "player_role_experience": 1250000, "max_experience": 2000000 } ] })";

class PlantingPicture : public engine::Make<PlantingPicture, PlantHerbalGardenScene> {
public:
    void loadSceneData() override {
        addSeedIcons();
        upRefresh(json::sampleReply(R"({ "herbs_id": 203, "refresh_ingot": 10 })"));
        get_player_roleinfo_list(json::sampleReply(kRoles));
    }
};

engine::Scene* buildGarden() {
    samplePlayer();
    return GardenPicture::create();
}

engine::Scene* buildSpentGarden() {
    samplePlayer();
    UserinfoModel::getInstanceModel()->setFunction_list(
        json::sampleReply(R"({ "function_list": [ { "function_id": 6, "function_status": 1, "version": "1" } ] })"));
    return SpentGardenPicture::create();
}

engine::Scene* buildPlanting(int mode) {
    samplePlayer();
    PlantingPicture* scene = PlantingPicture::create();
    Json::Value seeds;
    json::parse(kSeeds, seeds);
    scene->setMode(mode);
    scene->setSeedTable(seeds);
    scene->setData(json::sampleReply(R"({ "farmland_id": 3, "farmland_level": 2, "is_plant": 122 })"));
    return scene;
}

}  // namespace

COMPANION_SCREEN("garden", buildGarden, 60);
COMPANION_SCREEN("garden_spent", buildSpentGarden, 60);
COMPANION_SCREEN(
    "garden_planting_experience", [] { return buildPlanting(1); }, 60);
COMPANION_SCREEN(
    "garden_planting_fortune", [] { return buildPlanting(2); }, 60);
COMPANION_SCREEN_JOURNEY("garden_from_hall",
                         "player function.8=open\nreach hub\ntap 功能大厅\ntap icon_YYZZ.png\n"
                         "expect 药园仙露x2\nexpect 消耗20元宝\nwait 1s\n");
