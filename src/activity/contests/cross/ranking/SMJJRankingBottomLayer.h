#pragma once
// The arena ranking's award bar: 排行奖励领取倒计时, the countdown to the award and 领取. The
// button is usable once the award is due (the server says so, or the countdown ends).

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/lists/Countdown.h"
#include "widget/nodes/BasicCCLayer.h"

class SMJJRankingBottomLayer : public engine::Make<SMJJRankingBottomLayer, BasicCCLayer> {
public:
    static constexpr engine::Size kSize{720, 108};
    /// What the claim button reports to the layer delegate: (0, kClaim, the layer).
    static constexpr int kClaim = 1;

    ~SMJJRankingBottomLayer() override;
    bool init();

    virtual engine::ControlButton* getbutn() const { return butn_; }
    virtual void setbutn(engine::ControlButton* button) { butn_ = button; }
    /// Counts `seconds` down on the application's clock; 0 or less makes the button usable at once.
    virtual void startTimer(int seconds);
    /// Stops the count and shows 00:00:00.
    virtual void stopTimer();
    /// The award is due: the claim button becomes usable.
    virtual void endTimer();
    /// Shows `seconds` as HH:MM:SS.
    virtual void setTimer(int seconds);

    /// The claim button is unusable (before the award is due, or after a claim).
    void closeClaim();
    bool claimIsUsable() const;
    bool isCounting() const;
    engine::Label* timeLabel() const { return timeLabel_; }

    /// The claim button's handler.
    void action(engine::Object* sender);
    /// The tick.
    void upTime();

    void onEnter() override;
    void onExit() override;

private:
    void scheduleTick();

    engine::Label* timeLabel_ = nullptr;  // a child
    engine::ControlButton* butn_ = nullptr;  // a child
    Deadline end_;
    int total_ = 0;
    bool counting_ = false;
};
