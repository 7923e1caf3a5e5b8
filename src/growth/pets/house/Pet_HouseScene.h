#pragma once
// The pet house (宠物房): summon courtyard pets with talismans or ingots, see the new pet's
// portrait, name, bonuses and skill, and open the handbook from the bottom bar. Its replies
// come through processData.

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"

class Pet_HouseScene : public engine::Make<Pet_HouseScene, HasBottomBaeScene>, public OnClickListener {
public:
    /// The buttons' tags.
    enum Tag : int { kTalismanButton = 1, kAdvancedButton = 2, kConfirmButton = 3, kHandbookButton = 4 };

    void initView() override;
    void loadSceneData() override;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override;
    void onClick(engine::Object* sender) override;

    void setPetInfoVisible(bool show);
    void setPetInfo(int petId);
    void procHandle_get_player_pet_call_info(engine::Dictionary* reply);
    void procHandle_courtyard_pet_call(engine::Dictionary* reply);
    /// The house ignores the pet list.
    void procHandle_get_courtyard_pet_list(engine::Dictionary*) {}

private:
    engine::ControlButton* makeButton(const char* title, int tag, engine::Vec2 at);
    engine::Label* addBadge(engine::ControlButton* button);
    void buttonAction(engine::Object* sender);
    void showSummoning();
    void placeSkillRow();
    void summon(engine::ControlButton* button, int type);

    engine::Sprite* portrait_ = nullptr;  // child of the panel
    engine::Label* talismanCount_ = nullptr;  // child of the panel
    engine::Label* talismanBadge_ = nullptr;  // on button 1
    engine::Label* advancedBadge_ = nullptr;  // on button 2
    engine::ControlButton* talismanButton_ = nullptr;  // child
    engine::ControlButton* advancedButton_ = nullptr;  // child
    engine::ControlButton* confirmButton_ = nullptr;  // child
    engine::Label* petName_ = nullptr;  // child of the panel
    engine::Label* bonus_ = nullptr;  // child of the panel
    engine::Label* skillCaption_ = nullptr;  // child of the panel
    engine::Sprite* skillFrame_ = nullptr;  // child of the panel
    int normalCallCount_ = 0;
    int ingotCallCount_ = 0;
    int ingotCost_ = 0;
};
