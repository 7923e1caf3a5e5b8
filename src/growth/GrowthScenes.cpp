#include "growth/GrowthScenes.h"

#include <map>

#include "scene/bases/DidNotRealizeScene.h"

namespace {

constexpr std::pair<GrowthScene, std::string_view> kNames[] = {
    {GrowthScene::BackpackScene, "BackpackScene"},
    {GrowthScene::WarehouseScene, "WarehouseScene"},
    {GrowthScene::MissionListScene, "MissionListScene"},
    {GrowthScene::EmbattleScene, "EmbattleScene"},
    {GrowthScene::HerbalGardenGrowList, "HerbalGardenGrowList"},
    {GrowthScene::MysteriousBusinessmanScene, "MysteriousBusinessmanScene"},
    {GrowthScene::PetSence, "PetSence"},
    {GrowthScene::LingMaiScene, "LingMaiScene"},
    {GrowthScene::HuntingLifeScene, "HuntingLifeScene"},
    {GrowthScene::DragonUpScene, "DragonUpScene"},
    {GrowthScene::SkillBookScene, "SkillBookScene"},
    {GrowthScene::Pet_HouseScene, "Pet_HouseScene"},
    {GrowthScene::Pet_TaskScene, "Pet_TaskScene"},
};

/// The entries the screens have taken; made on first use, so that screens may register
/// while the program starts.
std::map<GrowthScene, BasicScene* (*)()>& entries() {
    static std::map<GrowthScene, BasicScene* (*)()> taken;
    return taken;
}

}  // namespace

BasicScene* createGrowthScene(GrowthScene screen) {
    auto it = entries().find(screen);
    if (it == entries().end() || !it->second) return DidNotRealizeScene::create();
    return it->second();
}

bool registerGrowthScene(GrowthScene screen, BasicScene* (*create)()) {
    entries()[screen] = create;
    return true;
}

bool isBuilt(GrowthScene screen) { return entries().count(screen) != 0; }

std::string_view growthSceneName(GrowthScene screen) {
    for (const auto& [s, name] : kNames) {
        if (s == screen) return name;
    }
    return {};
}
