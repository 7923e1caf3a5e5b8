#pragma once
// Spirit vein (灵脉): gather spirit energy with the free wooden gourd or, after the spending
// confirmation, the golden gourd; a gather that finds a vein multiplies the next one.

#include <cstdint>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "link/RequestsOut.h"
#include "scene/bases/HasBottomBaeScene.h"

class LingMaiScene : public engine::Make<LingMaiScene, HasBottomBaeScene> {
public:
    /// The badge node on each button, and its parts.
    enum Tag : int { kBadgeTag = 100, kBadgeBackground = 0, kBadgeLabel = 1 };

    bool init();
    void addAllNotification() override;
    void getTemplateSuccess(TemplateData*) override {}
    void loadSceneData() override;

    void nimbus_info(engine::Dictionary* reply);
    void gather_nimbus(engine::Dictionary* reply);
    void upTimesData(engine::Dictionary* reply);
    void upLingMaiBeiShu(int multiplier);
    void geticon_notif(engine::ControlButton* button);
    void butnAction(engine::Object* sender);

private:
    void showGourd(engine::ControlButton* button, int gourd, int left);
    /// Sends a gather with `gourd` and keeps which gourd that request is.
    void sendGather(int gourd);
    /// The gourd of the gather the reply being handled answers.
    int gourdAnswered();

    int goldenPrice_ = 0;
    bool priceKnown_ = false;  // the golden gourd waits for its price
    int lastGourd_ = -1;
    RequestsOut<int> gathers_;  // the gourd of each gather out
    engine::Node* multiplier_ = nullptr;  // child
    engine::Label* energy_ = nullptr;  // child
    engine::ControlButton* wooden_ = nullptr;  // child
    engine::ControlButton* golden_ = nullptr;  // child
};
