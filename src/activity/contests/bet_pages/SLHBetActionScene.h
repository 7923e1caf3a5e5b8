#pragma once
// 双龙会's bet page: teams, four stage rows from the 8-strong to the final. Its 8-strong row
// opens from step 47, and each row opens three steps ahead as well as one.

#include "activity/contests/bet_pages/ActionBetScene.h"

class SLHBetActionScene : public engine::Make<SLHBetActionScene, ActionBetScene> {
public:
    bool init();
    void addAllNotification() override;
    std::string getBiSaiName(std::uint8_t step) override;

    void get_twin_dragons_bet(engine::Dictionary* reply) { showBetState(reply); }

protected:
    void sendBetState() override;
    void sendBet(std::uint32_t id) override;
};
