#pragma once
// The screens of the activities, the alliance and the contests that the home hub and the
// function hall open. Each entry makes a new scene, handed to the release pool, which the
// caller pushes with `pushSenc` and the slide animation. Each screen takes its entry from
// its own file when it is built:
//
//     const bool kRegistered = registerActivityScene(ActivityScene::FishScene,
//                                                    []() -> BasicScene* { return FishScene::create(); });
//
// Until then the entry opens the page of a function that is not open. The list below is the
// only place a screen is named: one line makes its enumerator, its name for logs and its
// place in `kActivityScenes`.

#include <string_view>

class BasicScene;

#define COMPANION_ACTIVITY_SCENES(SCREEN)                                                                    \
    SCREEN(FactionActivityScene) /* the alliance activities on the home server (icon hub) */                 \
    SCREEN(GoodActivityScene) /* the contests and sign-in activities (icon hub) */                           \
    SCREEN(XianJieActionScene) /* the cross-server activities (icon hub) */                                  \
    SCREEN(ImmortalFactionActivityScene) /* the cross-server alliance; reads LanguageManage::G_UnionLevel */ \
    SCREEN(PickXiantaoScene) /* peach picking */                                                             \
    SCREEN(DukeGuanScene) /* incense offering */                                                             \
    SCREEN(LittleHelperScene) /* the little assistant */                                                     \
    SCREEN(SmilesOfFortuneScene) /* fortune dice */                                                          \
    SCREEN(HappinessFallingSkyScene) /* the falling-sky draw */                                              \
    SCREEN(PlutusRuneScene) /* the fortune rune */                                                           \
    SCREEN(HuntingMonsterScene) /* the demon hunt */                                                         \
    SCREEN(CornucopiaScene) /* the cornucopia */                                                             \
    SCREEN(FiveElementScene) /* the five-element slot draw */                                                \
    SCREEN(ChaoSpaceScene) /* the chaos-void beast hunt */                                                   \
    SCREEN(FishScene) /* fishing (takes its replies through processData) */                                  \
    SCREEN(GangBurnIncenseScene) /* incense to the alliance god, opened by the alliance hub */               \
    SCREEN(SealTheMagicScene) /* seal the demon, opened by the alliance hub */                               \
    SCREEN(GangSmilesOfFortuneScene) /* the alliance dice, opened by the alliance hub */                     \
    SCREEN(XmTreeScene) /* the cross-server alliance's tree */                                               \
    SCREEN(DonationScene) /* the cross-server alliance's donation */                                         \
    SCREEN(StoreScene) /* the cross-server alliance's shop */                                                \
    SCREEN(FetchScene) /* the scripture escort, opened by the cross-server hub */                            \
    SCREEN(SMDZScene) /* the gods-and-demons bets, the same hub at status 23 */                              \
    SCREEN(SMJJScene) /* the gods-and-demons arena, the same hub otherwise */                                \
    SCREEN(SMJJRankingScene) /* the arena's group ranking, opened by the arena and the bets */               \
    SCREEN(SignInScene) /* the monthly sign-in, opened by the contest hub */                                 \
    /* a new screen: one line above this one */

enum class ActivityScene {
#define COMPANION_SCREEN_ENUMERATOR(name) name,
    COMPANION_ACTIVITY_SCENES(COMPANION_SCREEN_ENUMERATOR)
#undef COMPANION_SCREEN_ENUMERATOR
};

/// A new scene of the screen, or null when its set-up fails.
BasicScene* createActivityScene(ActivityScene screen);
/// Makes `create` the screen's entry; true, so that a file can keep the answer in a constant.
bool registerActivityScene(ActivityScene screen, BasicScene* (*create)());
/// True once the screen has taken its entry.
bool isBuilt(ActivityScene screen);
/// The screen's class name, for logs.
std::string_view activitySceneName(ActivityScene screen);
/// Every entry, in the order of the list.
inline constexpr ActivityScene kActivityScenes[] = {
#define COMPANION_SCREEN_ENTRY(name) ActivityScene::name,
    COMPANION_ACTIVITY_SCENES(COMPANION_SCREEN_ENTRY)
#undef COMPANION_SCREEN_ENTRY
};
