#pragma once
// 巅峰对决's bet page: teams, four stage rows from the 8-strong to the final.

#include "activity/contests/bet_pages/ActionBetScene.h"

class DFDJBetActionScene : public engine::Make<DFDJBetActionScene, ActionBetScene> {
public:
    bool init();
    void addAllNotification() override;
    std::string getBiSaiName(std::uint8_t step) override;

    void get_new_top_war_bet(engine::Dictionary* reply) { showBetState(reply); }

protected:
    void sendBetState() override;
    void sendBet(std::uint32_t id) override;
};
