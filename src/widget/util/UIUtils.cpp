/*
 * Builds the controls that screens share and passes messages on. The button helpers all end in the
 * longest createButn, which sets the colours, size, tag, touch priority and press handler, so a
 * change there reaches every titled button. Labels, buttons and snapshots come back without a
 * parent for the caller to attach, while the input row and the badge are added to the node passed
 * in. Messages are only posted as a notification, not drawn here.
 */
#include "widget/util/UIUtils.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Snapshot.h"
#include "engine/graphics/Texture.h"

#include "engine/core/Notifications.h"
#include "widget/util/TouchPriorities.h"

engine::Label* getText(const std::string& text, engine::Color3 colour, int size) {
    auto* label = engine::Label::create(text, "Arial", static_cast<float>(size));
    label->setColor(colour);
    return label;
}

engine::Label* getText(const engine::CocoData<std::string>* text, engine::Color3 colour, int size) {
    // A null box gives a label with the empty text, so callers may pass an optional field
    // directly.
    return getText(text ? text->value : std::string(), colour, size);
}

engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  ButtonHandler onPress, engine::Rect capInsets, engine::Size preferred,
                                  engine::Color3 titleColour, int fontSize) {
    auto* label = engine::Label::create(title, "Arial", static_cast<float>(fontSize));
    label->setColor(titleColour);
    auto* background = engine::NineSliceSprite::create(image, capInsets);
    auto* button = engine::ControlButton::create(label, background);
    // Callers have to expect null, since the button is handed back unattached and unchecked by the
    // shorter overloads.
    if (!button) return nullptr;
    button->setTitleColorForState(titleColour, engine::ControlState::Normal);
    button->setTitleColorForState(look::kDisabledTitle, engine::ControlState::Disabled);
    button->setPreferredSize(preferred);
    button->setPosition(position);
    button->setTag(tag);
    // Lower numbers are asked first, so a modal layer at -1 gets a touch before this button at 1.
    button->setTouchPriority(touch_priority::kButton);
    // The button owns its copy of the handler. Handler checks its owner's lifeline at each call,
    // so a press after the owner is gone does nothing, as does a press with an empty handler.
    button->addHandler(engine::TouchUpInside, [onPress = std::move(onPress)](
                                                  engine::Object* sender, engine::ControlEvent) { onPress(sender); });
    return button;
}

engine::ControlButton* createButn(const std::string& title, const std::string& image, int tag, engine::Vec2 position,
                                  ButtonHandler onPress, engine::Size preferred, int fontSize) {
    // An empty rectangle is passed for the cap insets, and the title takes the pop-up gold.
    return createButn(title, image, tag, position, std::move(onPress), engine::Rect(), preferred, look::kPopupText,
                      fontSize);
}

engine::ControlButton* createActionButton(const std::string& title, ActionLook kind, int tag, engine::Vec2 position,
                                          ButtonHandler onPress, engine::Size preferred) {
    // The look decides the picture alone: an exhausted button gets the same handler as the others
    // and is not disabled here.
    const char* image = kind == ActionLook::Free   ? look::kFreeButton
                        : kind == ActionLook::Paid ? look::kPaidButton
                                                   : look::kExhaustedButton;
    return createButn(title, image, tag, position, std::move(onPress), look::kButtonCaps, preferred, look::kWhiteTitle,
                      look::kTitleSize);
}

namespace {
// Marks the badge among the button's children. No other child may carry this tag, or
// setButtonBadge would remove it.
constexpr int kBadgeTag = 0x0BAD;
}

void setButtonBadge(engine::Node* button, int count) {
    if (!button) return;
    // Removing the old badge first lets repeated calls replace the count instead of stacking
    // badges, and lets a count of 0 or less simply clear it.
    button->removeChildByTag(kBadgeTag);
    if (count <= 0) return;
    auto* badge = engine::Sprite::create("icon_notify.png");
    auto* number = getText(std::to_string(count), look::kWhiteTitle, 24);
    number->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    badge->addChild(number);
    engine::Size size = button->contentSize();
    // The badge stands a quarter of its own size in from the corner: a 40 by 40 badge on a 200 by
    // 80 button is placed at 190, 70.
    badge->setPosition(size.width - badge->contentSize().width / 4, size.height - badge->contentSize().height / 4);
    button->addChild(badge, 10, kBadgeTag);
}

engine::EditBox* createInputLable(engine::Node* parent, int x, int y, const std::string& labelText, int tag,
                                  const char* placeholder, bool isPassword, engine::EditBoxDelegate* delegate,
                                  engine::KeyboardReturnType returnType) {
    auto* label = engine::Label::create(labelText, "Arial-BoldMT", 40);
    // The label hangs down from y by its top left corner, while the frame and the box are centred
    // on y - 25.
    label->setAnchorPoint({0, 1});
    label->setPosition(30, static_cast<float>(y));
    label->setColor({80, 55, 37});
    parent->addChild(label, 1);

    auto* frame = engine::NineSliceSprite::create("input_auth.png");
    frame->setContentSize({496, 100});
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(static_cast<float>(x + 30), static_cast<float>(y - 25));
    parent->addChild(frame, 1);

    auto* box = engine::EditBox::create(engine::Size(470, 100), engine::NineSliceSprite::create("blank.png"));
    box->setDelegate(delegate);
    box->setAnchorPoint({0, 0.5f});
    // The box starts 20 inside the frame and ends 6 before its right edge. For x = 200 the frame
    // spans 230 to 726 and the box 250 to 720, so the widths and offsets have to change together.
    box->setPosition(static_cast<float>(x + 50), static_cast<float>(y - 25));
    box->setFont("Arial", 40);
    box->setMaxLength(200);
    // A null placeholder leaves the box's own setting alone.
    if (placeholder) box->setPlaceHolder(placeholder);
    box->setPassword(isPassword);
    box->setInputMode(isPassword ? engine::EditBoxInputMode::SingleLine : engine::EditBoxInputMode::Any);
    box->setReturnType(returnType);
    // The tag goes to the edit box alone; the label and the frame are added without one.
    parent->addChild(box, 1, tag);
    return box;
}

// The text travels boxed as the notification's object, so whoever observes "showMessage" must read
// it as a string box.
void showMessage(const std::string& text) { engine::post("showMessage", engine::box(text)); }

void showMessage(const engine::CocoData<std::string>* text) { showMessage(text ? text->value : std::string()); }

void setNodeImage(engine::Sprite* sprite, const std::string& file) {
    if (sprite) sprite->setFile(file);
}

engine::Sprite* screenshots(engine::Node* node) {
    const engine::Size window = engine::Director::shared().winSize();
    // The casts drop any fraction, so a window 1136.5 wide is drawn into a picture 1136 wide.
    const engine::Size whole(static_cast<float>(static_cast<int>(window.width)),
                             static_cast<float>(static_cast<int>(window.height)));
    engine::Texture* picture = node ? engine::snapshotNode(*node, whole) : nullptr;
    // A null node or a failed snapshot gives a sprite without a picture instead of null.
    return picture ? engine::Sprite::create(picture) : engine::Sprite::create();
}
