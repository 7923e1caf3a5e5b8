#pragma once
// Incense to Lord Guan (拜关公): the offerings of "mars_offerings", a few a day.

#include "activity/daily/incense/IncenseListScene.h"

class DukeGuanScene : public engine::Make<DukeGuanScene, IncenseListScene> {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    void cellActionL(int tag, engine::Object* data) override;
    std::string getZhuFu(int count) override;

    void DukeGuanMessage(engine::Dictionary* reply);
};
