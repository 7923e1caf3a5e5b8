/*
 * Declares the scene that keeps the claim state for the page it holds as a child: replies enter
 * through the three observers, and presses through layerActionDelegate().
 */
#pragma once
// The little assistant (小助手): the day's activity degree and the award steps it reaches;
// "领取" claims the next step.

#include <vector>

#include "activity/daily/little_assistant/AssistantRules.h"
#include "activity/daily/little_assistant/LittleHelperLayer.h"
#include "scene/bases/NavigationScene.h"

class LittleHelperScene : public engine::Make<LittleHelperScene, NavigationScene>, public LayerActionDelegate {
public:
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    /// The claim button.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    void getTempleteData();
    void upMyactive_degree();
    void upNowStep(engine::Dictionary* reply);
    bool canGet() const;
    void upStepState();
    void showAward();

    // The observers.
    void info_assistant(engine::Dictionary* reply);
    void get_xun_xian_ling_number(engine::Dictionary* reply);
    void get_award_assistant_sucess(engine::Dictionary* reply);

    LittleHelperLayer* page() const { return layer_; }
    const std::vector<assistant::Step>& steps() const { return steps_; }
    int claimed() const { return claimed_; }
    int reached() const { return reached_; }

private:
    void startLoading();
    long long playerVip() const;

    LittleHelperLayer* layer_ = nullptr;  // child
    std::vector<assistant::Step> steps_;
    long long activity_ = 0;
    // Counts the claimed steps and so doubles as the index of the next one; set from the reply
    // flags and raised by one after a successful claim.
    int claimed_ = 0;
    int reached_ = 0;
    // Checked against the next award before a claim is sent; raised locally by showAward().
    long long tokens_ = 0;
};
