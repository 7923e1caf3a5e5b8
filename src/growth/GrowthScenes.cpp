#include "growth/GrowthScenes.h"

#include "scene/bases/DidNotRealizeScene.h"

namespace {

BasicScene* notOpenYet() { return DidNotRealizeScene::create(); }

struct Entry {
    GrowthScene screen;
    std::string_view name;
    BasicScene* (*create)();
};

// Each screen takes its own line here when it is built.
constexpr Entry kEntries[] = {
    {GrowthScene::BackpackScene, "BackpackScene", notOpenYet},
    {GrowthScene::WarehouseScene, "WarehouseScene", notOpenYet},
    {GrowthScene::MissionListScene, "MissionListScene", notOpenYet},
    {GrowthScene::EmbattleScene, "EmbattleScene", notOpenYet},
    {GrowthScene::HerbalGardenGrowList, "HerbalGardenGrowList", notOpenYet},
    {GrowthScene::MysteriousBusinessmanScene, "MysteriousBusinessmanScene", notOpenYet},
    {GrowthScene::PetSence, "PetSence", notOpenYet},
    {GrowthScene::LingMaiScene, "LingMaiScene", notOpenYet},
    {GrowthScene::HuntingLifeScene, "HuntingLifeScene", notOpenYet},
    {GrowthScene::DragonUpScene, "DragonUpScene", notOpenYet},
    {GrowthScene::SkillBookScene, "SkillBookScene", notOpenYet},
    {GrowthScene::Pet_HouseScene, "Pet_HouseScene", notOpenYet},
    {GrowthScene::Pet_TaskScene, "Pet_TaskScene", notOpenYet},
};

const Entry* find(GrowthScene screen) {
    for (const Entry& e : kEntries) {
        if (e.screen == screen) return &e;
    }
    return nullptr;
}

}  // namespace

BasicScene* createGrowthScene(GrowthScene screen) {
    const Entry* e = find(screen);
    return e ? e->create() : notOpenYet();
}

std::string_view growthSceneName(GrowthScene screen) {
    const Entry* e = find(screen);
    return e ? e->name : std::string_view();
}
