#pragma once
// The contest hub (精彩活动): the immortal-way meeting, the twin-dragons meeting, the peak duel
// and the monthly sign-in. It keeps each contest's latest sign-up state, asked for on the
// first load and again on every return from a page, and a contest icon opens the contest's
// sign-up page or its bet page by the player's level and the race step.

#include "scene/table/FunctionIconListScene.h"

class BasicScene;

class GoodActivityScene : public engine::Make<GoodActivityScene, FunctionIconListScene> {
public:
    bool init();
    void addAllNotification() override;
    void loadSceneData() override;
    void onEnter() override;
    void iconButtonAction(int index, engine::Dictionary* data, engine::Node* icon) override;

    engine::Dictionary* getXDH() const { return XDH_; }
    void setXDH(engine::Dictionary* reply) { XDH_ = reply; }
    engine::Dictionary* getSLH() const { return SLH_; }
    void setSLH(engine::Dictionary* reply) { SLH_ = reply; }
    engine::Dictionary* getDFDJ() const { return DFDJ_; }
    void setDFDJ(engine::Dictionary* reply) { DFDJ_ = reply; }

    void get_server_war_sign_up_state(engine::Dictionary* reply);
    void get_twin_dragons_sign_up_state(engine::Dictionary* reply);
    void get_new_top_war_sign_up_state(engine::Dictionary* reply);
    /// 0: refused (with its text shown), 1: the activity page, 2: the bet page.
    int canInputAction(engine::Dictionary* reply);

private:
    /// The three sign-up states, always in this order.
    void askStates();
    /// The bet page of the contest of icon `tag`, handed that contest's reply: its "time_list"
    /// as an array (`setsaiChenData`) and, for the immortal-way meeting, its race type.
    BasicScene* betPage(int tag, engine::Dictionary* reply, int raceType);

    engine::Ref<engine::Dictionary> XDH_, SLH_, DFDJ_;
    bool firstEnter_ = true;
};
