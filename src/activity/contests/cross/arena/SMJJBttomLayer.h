#pragma once
// The arena's bar under the list: the challenges left today with the button that buys one
// more, and the countdown to the next free refresh with the button that refreshes now.

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/lists/Countdown.h"
#include "widget/nodes/BasicCCLayer.h"

class SMJJBttomLayer : public engine::Make<SMJJBttomLayer, BasicCCLayer> {
public:
    static constexpr engine::Size kSize{720, 216};

    bool init();
    ~SMJJBttomLayer() override;

    virtual engine::ControlButton* getaddButn() const { return addButn_; }
    virtual void setaddButn(engine::ControlButton* b) { addButn_ = b; }
    virtual engine::ControlButton* getrefreshButn() const { return refreshButn_; }
    virtual void setrefreshButn(engine::ControlButton* b) { refreshButn_ = b; }
    /// Counts `seconds` down from now (`countDownTo(Deadline::in(seconds))`).
    virtual void startTimer(int seconds);
    /// Stops the tick.
    virtual void stopTimer();
    /// The countdown ended: the arena hears it as the bar's report 2.
    virtual void endTimer();
    /// Shows `seconds` as HH:MM:SS on the countdown label.
    virtual void setTimer(int seconds);

    /// Counts down to `end`, which stays the same however often it is given again. With no
    /// deadline (the server said 0) the label keeps its text and the end is reported at once.
    /// The tick runs while the bar is on the stage and picks up again when it comes back.
    void countDownTo(Deadline end);
    /// "今日还可以挑战" n "次".
    void upTiaozhanTiems(int n);
    /// Both buttons: reported to the arena with their tags.
    void action(engine::Object* sender);
    /// One second of the countdown.
    void upTime();

    engine::Label* timeLabel() const { return timeLabel_; }
    bool isCounting() const;

    void onEnter() override;
    void onExit() override;

private:
    void scheduleTick();

    engine::Node* timesNode_ = nullptr;  // a child
    engine::Label* timeLabel_ = nullptr;  // a child
    engine::ControlButton* addButn_ = nullptr;  // a child
    engine::ControlButton* refreshButn_ = nullptr;  // a child
    int total_ = 0;  // the countdown's seconds when it was given
    int elapsed_ = 0;  // seconds gone since
    Deadline end_;
    bool ended_ = true;  // the end was reported for this deadline (or there is none)
};
