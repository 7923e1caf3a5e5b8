#pragma once
// The message box every scene shows its short messages in, and its titled variant. A box
// that is visible claims touches inside it; a touch elsewhere hides it and goes on.

#include <string>

#include "engine/controls/Touch.h"
#include "engine/graphics/Label.h"
#include "widget/nodes/BasicNode.h"

class MessageLayer : public engine::Make<MessageLayer, BasicNode>, public engine::TouchTarget {
public:
    /// The box's size and the touch priority that puts it before every other handler.
    static constexpr engine::Size kSize{566, 238};
    static constexpr int kTouchPriority = -128;
    static constexpr int kMessageLabelTag = 1;

    ~MessageLayer() override;
    bool init();

    void setMessage(const std::string& text);
    std::string message() const;
    /// Registers (or withdraws) the box with the touch dispatcher.
    void setTouchEnable(bool enable);
    bool hasVisibleParents() const;
    bool isTouchInside(const engine::Touch& touch) const;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    engine::Label* messageLabel() const { return label_; }

private:
    engine::Label* label_ = nullptr;  // a child
    bool touchRegistered_ = false;
};

class MessageTitleLayer : public engine::Make<MessageTitleLayer, MessageLayer> {
public:
    bool init();
    void setShowMessageWith(const std::string& title, const std::string& content);
    std::string title() const;

private:
    engine::Label* title_ = nullptr;  // a child
};
