// The pet quest list takes its entry of the function hall, and stands on the contact sheet as a
// player reaches it, with the assignment of a quest of three monsters. The earlier assignment
// view, which no screen opens, stands there with a quest of two assigned and four listed pets.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/pets/quests/Pet_TaskScene.h"
#include "growth/pets/quests/pet_TaskAcceptLayer.h"
#include "records/JsonRead.h"
#include "scene/bases/NavigationScene.h"

namespace {

const bool kPetQuestEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::Pet_TaskScene, []() -> BasicScene* { return Pet_TaskScene::create(); });

constexpr const char* kToTheList =
    "player function.25=open\nreach hub\ntap 功能大厅\nwait 1s\nswipe up\nwait 1s\nswipe up\nwait 1s\ntap "
    "icon_pet_task.png\nexpect 寻找灵草 (2小时)\n";

}  // namespace

COMPANION_SCREEN_JOURNEY("pet_quests", std::string(kToTheList) + "expect 剩于\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("pet_quest_assignment",
                         std::string(kToTheList) + "tap 进入\nexpect 用时6小时\nexpect 九头魔龙 Lv.65\nwait 2s\n");

COMPANION_SCREEN("pet_quest_earlier_view", []() -> engine::Scene* {
    auto* scene = NavigationScene::create();
    auto* view = pet_TaskAcceptLayer::create();
    if (!scene || !view) return scene;
    Json::Value pets;
    json::parse(R"({"21": {"quality": "1"}, "22": {"quality": "2"}, "23": {"quality": "3"}, "25": {"quality": "4"}})",
                pets);
    view->setPetJson(pets);
    view->setUsedPets(engine::Array::create());
    auto* quest = engine::Dictionary::create();
    auto list = [](std::initializer_list<int> ids) {
        auto* l = engine::Dictionary::create();
        int i = 0;
        for (int id : ids) {
            auto* pet = engine::Dictionary::create();
            pet->set("pet_id", engine::CocoData<short>::create(static_cast<short>(id)));
            l->set(std::to_string(i++), pet);
        }
        return l;
    };
    quest->set("quest_id", engine::CocoData<short>::create(101));
    quest->set("pet_list", list({22, 23}));
    quest->set("actual_pet_list", list({21, 22, 23, 25}));
    view->initData(quest);
    scene->addChild(view);
    return scene;
});
