#pragma once
// The hero sweep page: sweeps a whole town's missions not yet swept today, as many as the
// stamina allows. Its result waits for both the count's end and the server's end report.

#include "growth/missions/MissionPageScene.h"

class MissionHeroPageScene : public engine::Make<MissionHeroPageScene, MissionPageScene> {
public:
    bool init();
    std::string getTitel() override;

    virtual engine::Dictionary* getItem() const { return item_; }
    virtual void setItem(engine::Dictionary* town) { item_ = town; }

    void addAllNotification() override;
    void start_practice() override;
    MissionSet* getMissionSet(MissionSetDelegate* delegate) override;
    using MissionPageScene::getMissionSet;
    MissionEnd* getMissionEnd(TemplateData* items, int roleId) override;
    using MissionPageScene::getMissionEnd;
    /// Back to the hero list, which asks again.
    void goOnMopUp() override;
    void missionCountdownDelegate(int what) override;
    void heroMissionStop() override;
    void hyposthenia() override;

    /// Shows the result once the count has ended and the end report has come.
    void tryShowResult();
    void missionHeroEnd();

private:
    engine::Ref<engine::Dictionary> item_;
    bool countEnded_ = false;
    bool heroEnd_ = false;
};
