#pragma once
// The twin-dragons meeting's page (双龙会): a team leader signs the team up while sign-up is
// open; the home-server race and the cross-server one have schedules of their own.

#include "activity/contests/signup/XIDHActivityScene.h"

class SLHActivityScene : public engine::Make<SLHActivityScene, XIDHActivityScene> {
public:
    void baoMingAction(engine::Object* sender) override;
    void initListKuaFu(const std::vector<contests::ScheduleEntry>& entries) override;
    void initListBengaFu(const std::vector<contests::ScheduleEntry>& entries) override;
    void analyzingDaytaBengFu(engine::Dictionary* reply) override;

protected:
    contests::Contest contest() const override { return contests::Contest::TwinDragons; }
};
