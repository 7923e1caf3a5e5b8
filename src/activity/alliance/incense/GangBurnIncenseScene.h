#pragma once
// The alliance god (帮派祭神): the alliance's offerings of "faction_offerings", opened by the
// alliance hub.

#include "activity/daily/incense/IncenseListScene.h"

class GangBurnIncenseScene : public engine::Make<GangBurnIncenseScene, IncenseListScene> {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    void cellActionL(int tag, engine::Object* data) override;

    void OfferingGodMessage(engine::Dictionary* reply);
};
