#pragma once
// The screens of player growth that the home hub and the function hall open. Each entry
// makes a new scene, handed to the release pool, which the caller pushes with `pushSenc`
// and the slide animation. A screen that is not built yet opens the page of a function that
// is not open.

#include <string_view>

class BasicScene;

enum class GrowthScene {
    BackpackScene,               // the bag (the item screen in its bag mode)
    WarehouseScene,              // the warehouse (the item screen in its warehouse mode)
    MissionListScene,            // the town mission list and its sweeps
    EmbattleScene,               // the formation editor
    HerbalGardenGrowList,        // the herbal garden
    MysteriousBusinessmanScene,  // the mysterious merchant's store
    PetSence,                    // pet beast feeding
    LingMaiScene,                // the spirit vein
    HuntingLifeScene,            // fate hunting
    DragonUpScene,               // dragon ball offering
    SkillBookScene,              // skill books
    Pet_HouseScene,              // the courtyard pet house (takes its replies through processData)
    Pet_TaskScene,               // the courtyard pet quests (takes its replies through processData)
};

/// A new scene of the screen, or null when its set-up fails.
BasicScene* createGrowthScene(GrowthScene screen);
/// Makes `create` the screen's entry; true, so that a file can keep the answer in a constant.
bool registerGrowthScene(GrowthScene screen, BasicScene* (*create)());
/// True once the screen has taken its entry.
bool isBuilt(GrowthScene screen);
/// The screen's class name, for logs.
std::string_view growthSceneName(GrowthScene screen);
/// Every entry, in the order above.
inline constexpr GrowthScene kGrowthScenes[] = {
    GrowthScene::BackpackScene,    GrowthScene::WarehouseScene,       GrowthScene::MissionListScene,
    GrowthScene::EmbattleScene,    GrowthScene::HerbalGardenGrowList, GrowthScene::MysteriousBusinessmanScene,
    GrowthScene::PetSence,         GrowthScene::LingMaiScene,         GrowthScene::HuntingLifeScene,
    GrowthScene::DragonUpScene,    GrowthScene::SkillBookScene,       GrowthScene::Pet_HouseScene,
    GrowthScene::Pet_TaskScene,
};
