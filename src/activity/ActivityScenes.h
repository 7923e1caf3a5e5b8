#pragma once
// The screens of the activities, the alliance and the contests that the home hub and the
// function hall open. Each entry makes a new scene, handed to the release pool, which the
// caller pushes with `pushSenc` and the slide animation. Each screen takes its entry from
// its own file when it is built:
//
//     const bool kRegistered = registerActivityScene(ActivityScene::FishScene,
//                                                    []() -> BasicScene* { return FishScene::create(); });
//
// Until then the entry opens the page of a function that is not open.

#include <string_view>

class BasicScene;

enum class ActivityScene {
    FactionActivityScene,          // the alliance activities on the home server (icon hub)
    GoodActivityScene,             // the contests and sign-in activities (icon hub)
    XianJieActionScene,            // the cross-server activities (icon hub)
    ImmortalFactionActivityScene,  // the cross-server alliance; reads LanguageManage::G_UnionLevel
    PickXiantaoScene,              // peach picking
    DukeGuanScene,                 // incense offering
    LittleHelperScene,             // the little assistant
    SmilesOfFortuneScene,          // fortune dice
    HappinessFallingSkyScene,      // the falling-sky draw
    PlutusRuneScene,               // the fortune rune
    HuntingMonsterScene,           // the demon hunt
    CornucopiaScene,               // the cornucopia
    FiveElementScene,              // the five-element slot draw
    ChaoSpaceScene,                // the chaos-void beast hunt
    FishScene,                     // fishing (takes its replies through processData)
};

/// A new scene of the screen, or null when its set-up fails.
BasicScene* createActivityScene(ActivityScene screen);
/// Makes `create` the screen's entry; true, so that a file can keep the answer in a constant.
bool registerActivityScene(ActivityScene screen, BasicScene* (*create)());
/// True once the screen has taken its entry.
bool isBuilt(ActivityScene screen);
/// The screen's class name, for logs.
std::string_view activitySceneName(ActivityScene screen);
/// Every entry, in the order above.
inline constexpr ActivityScene kActivityScenes[] = {
    ActivityScene::FactionActivityScene,     ActivityScene::GoodActivityScene,
    ActivityScene::XianJieActionScene,       ActivityScene::ImmortalFactionActivityScene,
    ActivityScene::PickXiantaoScene,         ActivityScene::DukeGuanScene,
    ActivityScene::LittleHelperScene,        ActivityScene::SmilesOfFortuneScene,
    ActivityScene::HappinessFallingSkyScene, ActivityScene::PlutusRuneScene,
    ActivityScene::HuntingMonsterScene,      ActivityScene::CornucopiaScene,
    ActivityScene::FiveElementScene,         ActivityScene::ChaoSpaceScene,
    ActivityScene::FishScene,
};
