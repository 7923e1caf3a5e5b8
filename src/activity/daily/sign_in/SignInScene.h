#pragma once
// The monthly sign-in (签到): sign once a day while the activity runs, make up missed days
// for ingots, and see the signed days of each month.

#include "activity/daily/sign_in/CalendarView.h"
#include "scene/bases/HasBottomBaeScene.h"

class SignInScene : public engine::Make<SignInScene, HasBottomBaeScene>, public OnClickListener {
public:
    enum Tag { kMakeUp = 1002, kSign = 1003 };

    bool init() { return HasBottomBaeScene::init(); }
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void onClick(engine::Object* sender) override;

    void get_player_sign_in_info(engine::Dictionary* reply);
    void player_sign_in(engine::Dictionary* reply);
    void player_repair_sign_in(engine::Dictionary* reply);

    CalendarView* calendar() const { return calendar_; }

protected:
    /// What an info reply shows, and what a sign or a make-up shows.
    void showInfo(engine::Dictionary& reply);
    void showSignData(engine::Dictionary& reply);

private:
    void signBtnClick();
    void reSignBtnClick();
    void sendResign(engine::Object*);
    void placeCounts();

    CalendarView* calendar_ = nullptr;  // child
    engine::Label* signedDays_ = nullptr;  // child
    engine::Label* makeUpsLeft_ = nullptr;  // child
    engine::Label* period_ = nullptr;  // child
    std::vector<engine::Label*> countsRow_;  // children: the two captions and their counts
    int repairIngot_ = 0;
};
