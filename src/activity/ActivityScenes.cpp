#include "activity/ActivityScenes.h"

#include "scene/bases/DidNotRealizeScene.h"

namespace {

BasicScene* notOpenYet() { return DidNotRealizeScene::create(); }

struct Entry {
    ActivityScene screen;
    std::string_view name;
    BasicScene* (*create)();
};

// Each screen takes its own line here when it is built.
constexpr Entry kEntries[] = {
    {ActivityScene::FactionActivityScene, "FactionActivityScene", notOpenYet},
    {ActivityScene::GoodActivityScene, "GoodActivityScene", notOpenYet},
    {ActivityScene::XianJieActionScene, "XianJieActionScene", notOpenYet},
    {ActivityScene::ImmortalFactionActivityScene, "ImmortalFactionActivityScene", notOpenYet},
    {ActivityScene::PickXiantaoScene, "PickXiantaoScene", notOpenYet},
    {ActivityScene::DukeGuanScene, "DukeGuanScene", notOpenYet},
    {ActivityScene::LittleHelperScene, "LittleHelperScene", notOpenYet},
    {ActivityScene::SmilesOfFortuneScene, "SmilesOfFortuneScene", notOpenYet},
    {ActivityScene::HappinessFallingSkyScene, "HappinessFallingSkyScene", notOpenYet},
    {ActivityScene::PlutusRuneScene, "PlutusRuneScene", notOpenYet},
    {ActivityScene::HuntingMonsterScene, "HuntingMonsterScene", notOpenYet},
    {ActivityScene::CornucopiaScene, "CornucopiaScene", notOpenYet},
    {ActivityScene::FiveElementScene, "FiveElementScene", notOpenYet},
    {ActivityScene::ChaoSpaceScene, "ChaoSpaceScene", notOpenYet},
    {ActivityScene::FishScene, "FishScene", notOpenYet},
};

const Entry* find(ActivityScene screen) {
    for (const Entry& e : kEntries) {
        if (e.screen == screen) return &e;
    }
    return nullptr;
}

}  // namespace

BasicScene* createActivityScene(ActivityScene screen) {
    const Entry* e = find(screen);
    return e ? e->create() : notOpenYet();
}

std::string_view activitySceneName(ActivityScene screen) {
    const Entry* e = find(screen);
    return e ? e->name : std::string_view();
}
