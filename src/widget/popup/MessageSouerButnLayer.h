#pragma once
// A modal pop-up with a message and one confirm button that closes it; `BetMessageLayer`
// also tells its owner that it was confirmed.

#include <string>

#include "engine/graphics/Label.h"
#include "widget/nodes/BasicCCLayer.h"

class MessageSouerButnLayer : public engine::Make<MessageSouerButnLayer, BasicCCLayer> {
public:
    static constexpr int kConfirmTag = 0;

    bool init();
    void setMessage(const std::string& text);
    engine::Label* message() const { return message_; }
    /// The confirm button's handler: closes the pop-up.
    virtual void action(engine::Object* sender);

    bool onTouchBegan(engine::Touch& touch) override { return true; }

private:
    engine::Label* message_ = nullptr;  // child
};

class BetMessageLayer : public engine::Make<BetMessageLayer, MessageSouerButnLayer> {
public:
    bool init() { return MessageSouerButnLayer::init(); }
    /// Reports (the pop-up's tag, 0, null) to the layer delegate, then closes.
    void action(engine::Object* sender) override;
};
