#pragma once
// 仙道会's bet page: players, five stage rows from the 16-strong to the final. Its title
// names the home-server or the cross-server race once the race type is set.

#include "activity/contests/bet_pages/ActionBetScene.h"

class XDHBetScene : public engine::Make<XDHBetScene, ActionBetScene> {
public:
    bool init();
    void addAllNotification() override;
    void setRaceType(std::uint8_t type) override;

    void get_server_war_bet(engine::Dictionary* reply) { showBetState(reply); }

protected:
    void sendBetState() override;
    void sendBet(std::uint32_t id) override;
};
