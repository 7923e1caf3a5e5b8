#pragma once
// The panels of the sweep page: the settings (all stamina or a number of rounds), the
// countdown of the rounds left, and the bottom with the auto-sale switch, the buy-stamina
// button and the start button. The page is the delegate of each.

#include <string>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/choice/RadioButton.h"
#include "widget/nodes/BasicNode.h"

/// The bottom's state, and the action code it sends the page.
enum MissionPageAction : int {
    kMissionReady = 0,  // ready to start
    kMissionSweeping = 1,  // a sweep runs
    kMissionFinished = 2,  // finished: continue offered
    kMissionBuyPower = 3,  // buy stamina
    kMissionAutoSale = 4,  // the auto-sale switch changed
};

class MissionPageBottomDelegate {
public:
    virtual ~MissionPageBottomDelegate() = default;
    virtual void MissionPageBottomAction(MissionPageAction action, int value) = 0;
};

class MissionSetDelegate {
public:
    virtual ~MissionSetDelegate() = default;
    /// 0: the rounds picker was asked for.
    virtual void missionSetDelegate(int what) = 0;
};

class MissionCountdownDelegate {
public:
    virtual ~MissionCountdownDelegate() = default;
    /// The count reached its end.
    virtual void missionCountdownDelegate(int what) = 0;
};

/// The bottom panel: the auto-sale switch, "购买体力" and the start button.
class MissionPageBottom : public engine::Make<MissionPageBottom, BasicNode>, public RadioButtonDelegate {
public:
    static constexpr float kHeight = 580;
    enum Tag : int { kStartButton = 3, kBuyButton = 4 };

    bool init();

    virtual MissionPageBottomDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MissionPageBottomDelegate* d) { delegate_ = d; }
    virtual MissionPageAction getnowAction() const { return nowAction_; }
    virtual void setnowAction(MissionPageAction a) { nowAction_ = a; }
    void radioAciont(bool selected, int radioId, RadioButton* radio) override;

    void setMissionPageState(MissionPageAction state);
    void butnAction(engine::Object* sender);

    engine::ControlButton* startButton() const { return start_; }
    engine::ControlButton* buyButton() const { return buy_; }
    RadioButton* autoSale() const { return autoSale_; }

private:
    MissionPageBottomDelegate* delegate_ = nullptr;  // not owned
    MissionPageAction nowAction_ = kMissionReady;
    engine::ControlButton* start_ = nullptr;  // a child
    engine::ControlButton* buy_ = nullptr;  // a child
    RadioButton* autoSale_ = nullptr;  // a child
};

/// The settings: spend all stamina, or a number of rounds picked from 1 to 10.
class MissionSet : public engine::Make<MissionSet, BasicNode>, public RadioButtonDelegate {
public:
    static constexpr float kHeight = 396;
    enum Choice : int { kAllStaminaChoice = 0, kRoundsChoice = 1 };

    bool init();

    virtual MissionSetDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MissionSetDelegate* d) { delegate_ = d; }
    void radioAciont(bool selected, int radioId, RadioButton* radio) override;

    /// The chosen rounds, or -1 while all stamina is chosen.
    int getRoundsNumber() const;
    void setRoundsNumber(int rounds);
    /// true: only the all-stamina choice shows (the hero page).
    void isHideRound(bool hide);
    /// The picker button.
    void butnAction(engine::Object* sender);

    int choice() const { return choice_; }
    void choose(int choice);

private:
    MissionSetDelegate* delegate_ = nullptr;  // not owned
    int choice_ = kAllStaminaChoice;
    int rounds_ = 7;
    RadioButton* radios_[2] = {nullptr, nullptr};  // children
    engine::ControlButton* roundsLabel_ = nullptr;  // a child: "扫荡" beside the second radio
    engine::ControlButton* picker_ = nullptr;  // a child
    engine::Label* cost_ = nullptr;  // a child
};

/// The countdown: "剩余 n 轮", one round a second.
class MissionCountdown : public engine::Make<MissionCountdown, BasicNode> {
public:
    static constexpr float kHeight = 396;

    bool init();
    ~MissionCountdown() override;

    virtual MissionCountdownDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(MissionCountdownDelegate* d) { delegate_ = d; }
    void onExit() override;

    /// Starts counting `rounds` rounds down.
    void setRoundsNumber(int rounds);
    void upTimer();
    /// Stops the count, showing 0 rounds left.
    void stopTime();

    int roundsLeft() const { return total_ - done_; }

private:
    void showLeft(int left);
    MissionCountdownDelegate* delegate_ = nullptr;  // not owned
    int total_ = 0;
    int done_ = 0;
    engine::Label* left_ = nullptr;  // a child
};
