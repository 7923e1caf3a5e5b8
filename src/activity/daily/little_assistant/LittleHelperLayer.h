#pragma once
// The little assistant's page: the day's activity in digit pictures inside a ring that
// fills with the steps reached, the line that says what can be claimed, and "领取".

#include <string>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "widget/nodes/BasicCCLayer.h"

class LittleHelperLayer : public engine::Make<LittleHelperLayer, BasicCCLayer> {
public:
    static constexpr float kRingAreaHeight = 696;
    static constexpr float kFrameSeconds = 0.025f;
    static constexpr int kClaimTag = 1;

    bool init(engine::Size size);
    void initView() override;

    virtual engine::Sprite* getprogress() const { return ring_; }
    virtual void setprogress(engine::Sprite* sprite) { ring_ = sprite; }
    virtual engine::Node* getnumberBox() const { return numberBox_; }
    virtual void setnumberBox(engine::Node* node) { numberBox_ = node; }
    virtual engine::Label* gettips() const { return tips_; }
    virtual void settips(engine::Label* label) { tips_ = label; }
    virtual engine::ControlButton* getobtainButn() const { return claim_; }
    virtual void setobtainButn(engine::ControlButton* button) { claim_ = button; }

    /// Plays the ring from its first frame to frame `frames` (none for 0).
    void palyTo(int frames);
    /// The activity in digit pictures, centred.
    void upNumber(long long activity);
    /// Shows the button and the tips, the button live or dead.
    void upObtainButnBG(bool enabled);
    void action(engine::Object* sender);

    /// The frame the ring shows now (0 before any).
    int ringFrame() const { return ringFrame_; }

private:
    void initAnimationView(float y);
    void initBottomView(float y);
    void setSitAction(const std::vector<std::string>& digits);
    void showFrame(int frame);

    engine::Sprite* ring_ = nullptr;  // child
    engine::Node* numberBox_ = nullptr;  // child
    engine::Label* tips_ = nullptr;  // child
    engine::ControlButton* claim_ = nullptr;  // child
    int ringFrame_ = 0;
};
