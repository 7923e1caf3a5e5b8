#pragma once
// The demon hunt (猎妖): free hunts first, then hunts for copper coins, and hunts for
// ingots confirmed at their price; the awards of the last hunt stand in two columns.

#include "engine/controls/ControlButton.h"
#include "scene/bases/HasBottomBaeScene.h"

class HuntingMonsterScene : public engine::Make<HuntingMonsterScene, HasBottomBaeScene> {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;

    void butnAction(engine::Object* sender);
    void upHuntingTimesData(engine::Dictionary* reply);
    void UpawardList(engine::Dictionary* reply);

    void open_hunt_demon(engine::Dictionary* reply);
    void hunt_demon(engine::Dictionary* reply);

    engine::ControlButton* leftButton() const { return left_; }
    engine::ControlButton* rightButton() const { return right_; }
    engine::Node* awardNode() const { return awards_; }

private:
    engine::Node* awards_ = nullptr;  // child
    engine::ControlButton* left_ = nullptr;  // child
    engine::ControlButton* right_ = nullptr;  // child
    int ingotPrice_ = 0;
};
