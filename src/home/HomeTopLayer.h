#pragma once
// The home hub's top bar: avatar, level, nickname, VIP level, power bar, ingots, coins, the
// buff icons, and the add-power, sign-out and mail buttons. A tap anywhere else on the bar
// opens the player information panel.

#include <cstdint>

#include "engine/controls/ControlButton.h"
#include "engine/core/Value.h"
#include "home/HomeDelegates.h"
#include "widget/popup/TouchLayer.h"

class HomeTopLayer : public engine::Make<HomeTopLayer, TouchLayer> {
public:
    static constexpr float kHeight = 265;
    // Children's tags.
    static constexpr int kAvatarTag = 0;
    static constexpr int kLevelTag = 1;
    static constexpr int kNicknameTag = 2;
    static constexpr int kIngotTag = 3;
    static constexpr int kCoinTag = 4;
    static constexpr int kPowerTextTag = 5;
    static constexpr int kPowerBarTag = 6;
    static constexpr int kVipBoxTag = 8;
    static constexpr int kVipFrameTag = 1;  // in the VIP box
    static constexpr int kVipWordTag = 2;  // in the VIP box
    static constexpr int kAddPowerTag = 9;
    static constexpr int kSignOutTag = 10;
    static constexpr int kMailTag = 2;
    // What the bar reports.
    static constexpr int kReportAddPower = 9;
    static constexpr int kReportSignOut = 10;
    static constexpr int kReportBarTap = 11;
    static constexpr int kReportMail = 12;

    ~HomeTopLayer() override { delegate_ = nullptr; }
    bool init();

    void setDelegate(HomeTopDelegate* delegate) { delegate_ = delegate; }
    HomeTopDelegate* delegate() const { return delegate_; }
    virtual engine::Node* getAdditionBox() const { return additionBox_; }
    virtual void setAdditionBox(engine::Node* box) { additionBox_ = box; }

    /// The player's level, coins, nickname, avatar and VIP level from a get_player_info reply.
    void upUserInfo(engine::Dictionary* info);
    /// The ingot count; a negative count shows 0.
    void upIngnot(std::int64_t ingots);
    void upprogress(int current, int maximum);
    void upVIPLevel(int level);
    void analysis(engine::Node* box, int level);
    /// The buff icons of a buff list (none: an empty box).
    void upAddition(engine::Dictionary* list);

    engine::ControlButton* mailButton() const { return mailButton_; }

    void action(engine::Object* button);
    void emailAction(engine::Object* sender);
    void onTouchEnded(engine::Touch& touch) override;

private:
    HomeTopDelegate* delegate_ = nullptr;  // not owned
    engine::Node* additionBox_ = nullptr;  // a child
    engine::ControlButton* mailButton_ = nullptr;  // a child
};
