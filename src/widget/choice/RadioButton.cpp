/*
 * Implements a two-state toggle from two overlaid buttons, of which one is visible at a time, and
 * a captioned box built around it. A press reaches `radioAction`, which derives the new state from
 * the button pressed, applies it through `setSelect` and then tells the delegate. Both buttons are
 * made in `init`, so the state and size setters rely on it having succeeded.
 */
#include "widget/choice/RadioButton.h"

#include "engine/graphics/Texture.h"

#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {

engine::ControlButton* toggleButton(const std::string& picture, int tag, RadioButton* radio) {
    auto* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    button->setTag(tag);
    button->setZoomOnTouchDown(false);
    button->setTouchPriority(touch_priority::kButton);
    ButtonHandler onPress(radio, &RadioButton::radioAction);
    button->addHandler(engine::TouchUpInside,
                       [onPress](engine::Object* sender, engine::ControlEvent) { onPress(sender); });
    return button;
}

}  // namespace

bool RadioButton::init(const std::string& offPicture, const std::string& onPicture) {
    if (!engine::Node::init()) return false;
    offPicture_ = offPicture;
    onPicture_ = onPicture;
    offButton_ = toggleButton(offPicture_, kOffTag, this);
    onButton_ = toggleButton(onPicture_, kOnTag, this);
    if (!offButton_ || !onButton_) return false;
    // The node itself has no size: the box stays centred on the toggle's position whatever
    // anchor its owner gives it, level with a caption placed at the same height.
    addChild(onButton_, 0, kOnTag);
    addChild(offButton_, 0, kOffTag);
    onButton_->setPosition(0, 0);
    offButton_->setPosition(0, 0);
    setSelect(false);
    return true;
}

RadioButton::~RadioButton() { delegate_ = nullptr; }

// Does not call the delegate, so an owner can set the state from code without getting a report
// back; just a press reports.
void RadioButton::setSelect(bool on) {
    selected_ = on;
    onButton_->setVisible(on);
    offButton_->setVisible(!on);
}

void RadioButton::setPreferredSize(engine::Size size) {
    offButton_->setPreferredSize(size);
    onButton_->setPreferredSize(size);
}

void RadioButton::radioAction(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The state comes from the sender's tag, not from flipping `selected_`: the off button (tag 0)
    // gives true, the on button (tag 1) false, and a null sender also false.
    bool next = node && node->tag() == kOffTag;
    setSelect(next);
    if (delegate_) delegate_->radioAciont(selected_, radioId_, this);
}

bool CheckBoxWithText::init() {
    if (!BasicNode::init()) return false;
    radio_ = RadioButton::create("radio_normal.png", "radio_select.png");
    if (!radio_) return false;
    radio_->setPreferredSize({60, 60});
    // The 60-wide box is centred at 30 and covers 0 to 60, which leaves a gap of 10 before the
    // caption at 70.
    radio_->setPosition(30, 0);
    addChild(radio_);
    caption_ = getText("", {241, 145, 73}, 36);
    caption_->setHorizontalAlignment(engine::TextAlign::Left);
    addChild(caption_);
    return true;
}

void CheckBoxWithText::setTitel(const std::string& text) {
    caption_->setString(text);
    caption_->setAnchorPoint({0, 0.5f});
    caption_->setPosition(70, 0);
    // The width depends on the new text, so it is set after the string: a caption 144 wide gives
    // 214.
    setContentSize({caption_->contentSize().width + 70, 60});
}
