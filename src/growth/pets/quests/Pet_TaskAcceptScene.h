#pragma once
// A pet quest's assignment (宠物任务): the player chooses the pets that go on the quest the list
// below was entered for, sees the success rate the server works out, and starts the quest.

#include "growth/pets/quests/PetTaskLayer.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/GHButton.h"
#include "widget/nodes/LayerActionDelegate.h"

class Pet_TaskAcceptScene : public engine::Make<Pet_TaskAcceptScene, NavigationScene>,
                            public OnClickListener,
                            public LayerActionDelegate {
public:
    static constexpr const char* kTemplates[] = {"courtyard_pet_quest", "courtyard_pet_quest_monster", "courtyard_pet"};
    /// The tag of the start of the earlier assignment view, which no button of this screen has.
    static constexpr int kEarlierStartTag = 120;

    bool init();

    void initView() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;
    void onClick(engine::Object* sender) override;
    void layerActionDelegate(int, int, engine::Object*) override {}

    /// The list's pet information, passed on but not read.
    void setPetInfoFunction(engine::Dictionary* info) { petInfo_ = info; }
    /// Lays the assignment out from the quest the list below was entered for.
    void initData();
    /// Drops a pet id from the earlier view's used pets.
    void removeUsedPet(engine::Object* petId);

    PetTaskLayer* layer() const { return layer_; }
    engine::Array* usedPets() const { return usedPets_.get(); }

private:
    const Json::Value* templateJson(const char* name);
    void accepted(engine::Dictionary* reply);

    PetTaskLayer* layer_ = nullptr;  // child
    engine::Ref<engine::Dictionary> petInfo_;
    engine::Ref<engine::Array> usedPets_;
    engine::Ref<engine::Array> spare_;
    std::uint16_t questId_ = 1;
};
