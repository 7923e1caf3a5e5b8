#pragma once
// The screens of player growth that the home hub and the function hall open. Each entry
// makes a new scene, handed to the release pool, which the caller pushes with `pushSenc`
// and the slide animation. A screen that is not built yet opens the page of a function that
// is not open.
//
// The list below is the only place a screen is named: one line makes its enumerator, its
// name for logs and its place in `kGrowthScenes`. A built screen takes its entry from its own
// file (`registerGrowthScene`).

#include <string_view>

class BasicScene;

#define COMPANION_GROWTH_SCENES(SCREEN)                                                \
    SCREEN(BackpackScene) /* the bag (the item screen in its bag mode) */              \
    SCREEN(WarehouseScene) /* the warehouse (the item screen in its warehouse mode) */ \
    SCREEN(MissionListScene) /* the town mission list and its sweeps */                \
    SCREEN(EmbattleScene) /* the formation editor */                                   \
    SCREEN(HerbalGardenGrowList) /* the herbal garden */                               \
    SCREEN(MysteriousBusinessmanScene) /* the mysterious merchant's store */           \
    SCREEN(PetSence) /* pet beast feeding */                                           \
    SCREEN(LingMaiScene) /* the spirit vein */                                         \
    SCREEN(HuntingLifeScene) /* fate hunting */                                        \
    SCREEN(DragonUpScene) /* dragon ball offering */                                   \
    SCREEN(SkillBookScene) /* skill books */                                           \
    SCREEN(Pet_HouseScene) /* the courtyard pet house (replies through processData) */ \
    SCREEN(Pet_TaskScene) /* the courtyard pet quests (replies through processData) */ \
    SCREEN(XianJieStore) /* the cross-server store (the cross-server hub opens it) */  \
    SCREEN(Xianjie_Training_Room) /* the cross-server training rooms (the same hub) */ \
    /* a new screen: one line above this one */

enum class GrowthScene {
#define COMPANION_SCREEN_ENUMERATOR(name) name,
    COMPANION_GROWTH_SCENES(COMPANION_SCREEN_ENUMERATOR)
#undef COMPANION_SCREEN_ENUMERATOR
};

/// A new scene of the screen, or null when its set-up fails.
BasicScene* createGrowthScene(GrowthScene screen);
/// Makes `create` the screen's entry; true, so that a file can keep the answer in a constant.
bool registerGrowthScene(GrowthScene screen, BasicScene* (*create)());
/// True once the screen has taken its entry.
bool isBuilt(GrowthScene screen);
/// The screen's class name, for logs.
std::string_view growthSceneName(GrowthScene screen);
/// Every entry, in the order of the list.
inline constexpr GrowthScene kGrowthScenes[] = {
#define COMPANION_SCREEN_ENTRY(name) GrowthScene::name,
    COMPANION_GROWTH_SCENES(COMPANION_SCREEN_ENTRY)
#undef COMPANION_SCREEN_ENTRY
};
