#pragma once
// An opponent's row in the arena: name, stage and server, power, and the challenge button, or
// "已挑战", or the cooldown's countdown with the button that ends it for ingots.

#include <string>

#include "activity/contests/cross/arena/ArenaRules.h"
#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/lists/TimerCell.h"

class SMJJCell : public engine::Make<SMJJCell, TimerCell> {
public:
    static constexpr engine::Size kCellSize{720, 136};

    bool init();

    virtual engine::Label* gettishi() const { return tishi_; }
    virtual void settishi(engine::Label* l) { tishi_ = l; }
    /// Kept for the platform's name; nothing sets it.
    virtual engine::Label* getplatformName() const { return platformName_; }
    virtual void setplatformName(engine::Label* l) { platformName_ = l; }
    virtual engine::Label* getzhanLiName() const { return zhanLiName_; }
    virtual void setzhanLiName(engine::Label* l) { zhanLiName_ = l; }
    virtual engine::Label* gettimeText() const { return timeText_; }
    virtual void settimeText(engine::Label* l) { timeText_ = l; }
    virtual engine::ControlButton* gettiaozhan() const { return tiaozhan_; }
    virtual void settiaozhan(engine::ControlButton* b) { tiaozhan_ = b; }
    virtual engine::ControlButton* getTimeButn() const { return timeButn_; }
    virtual void setTimeButn(engine::ControlButton* b) { timeButn_ = b; }

    /// Shows `record` as `look` says; the countdown row counts down to `cooldownEnd`. The
    /// challenge button stays off while its request is out (`challengeOut`).
    void showRecord(engine::Dictionary* record, arena::RowLook look, const Deadline& cooldownEnd, bool challengeOut);

    /// The countdown reached zero: the arena hears it as the row's report 3.
    void endTimer() override;
    /// The countdown's text goes to `timeText`.
    std::string setTimer(int seconds) override;
    /// A button: 1 (challenge) and 2 (end the cooldown) go to the arena with the row's record.
    void action(engine::Object* sender);

private:
    void setChallengeLook(const char* image, bool takesTouches);

    engine::Label* tishi_ = nullptr;  // a child
    engine::Label* platformName_ = nullptr;  // never made
    engine::Label* zhanLiName_ = nullptr;  // a child
    engine::Label* timeText_ = nullptr;  // a child
    engine::Ref<engine::ControlButton> tiaozhan_, timeButn_;
    std::string powerWord_;
};
