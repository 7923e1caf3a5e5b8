#pragma once
// 帮派活动: the alliance activities of the home server (incense, seal the demon, the dice),
// each behind a gate on the player's alliance level.

#include "scene/table/FunctionIconListScene.h"

class FactionActivityScene : public engine::Make<FactionActivityScene, FunctionIconListScene> {
public:
    bool init();
    void addAllNotification() override;
    void loadSceneData() override;
    void iconButtonAction(int index, engine::Dictionary* item, engine::Node* icon) override;

    void player_faction_level(engine::Dictionary* reply);
    void is_new_faction_member(engine::Dictionary* reply);

    int factionLevel() const { return factionLevel_; }
    bool mayTakePart() const { return mayTakePart_; }

private:
    int factionLevel_ = 0;
    bool mayTakePart_ = false;
};
