#pragma once
// The peak duel's page (巅峰对决): a team leader signs the team up for the home-server race;
// the page also stands for the home-server race after sign-up, through its points race.

#include "activity/contests/signup/XIDHActivityScene.h"

class DFDJActivityScene : public engine::Make<DFDJActivityScene, XIDHActivityScene> {
public:
    void baoMingAction(engine::Object* sender) override;
    void initListBengaFu(const std::vector<contests::ScheduleEntry>& entries) override;
    void analyzingDaytaBengFu(engine::Dictionary* reply) override;
    /// The peak duel's cross-server race has no page of its own: nothing to show.
    void analyzingDaytaKuaFu(engine::Dictionary*) override {}

protected:
    contests::Contest contest() const override { return contests::Contest::PeakDuel; }
};
