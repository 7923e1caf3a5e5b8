/*
 * Builds a fixed-size pop-up centred in the visible area, whose layer claims and swallows each
 * touch so that nothing behind it reacts. The confirm button calls the virtual `action`, so the
 * derived pop-up can report to its delegate first and then let the base remove it.
 */
#include "widget/popup/MessageSouerButnLayer.h"

#include "engine/graphics/Texture.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Size kPopupSize{566, 334};
}

bool MessageSouerButnLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize(kPopupSize);
    setTouchPriority(touch_priority::kModal);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    auto* popup = engine::NineSliceSprite::create("popup.png");
    popup->setContentSize(kPopupSize);
    popup->setPosition(283, 167);
    addChild(popup, 0);

    message_ = engine::Label::create("", "Arial", 36, engine::Size(400, 200), engine::TextAlign::Center,
                                     engine::VerticalAlign::Center);
    message_->setColor(look::kPopupText);
    message_->setPosition(283, 212);
    addChild(message_, 0);

    auto* confirm = createButn(LanguageManage::getInstance()->getString("button_quereng"), look::kFreeButton,
                               kConfirmTag, {283, 73}, ButtonHandler(this, &MessageSouerButnLayer::action),
                               look::kButtonCaps, {200, 86}, look::kWhiteTitle, look::kTitleSize);
    // The layer swallows touches at this priority, so a button asked later than the layer would
    // get none.
    confirm->setTouchPriority(touch_priority::kModal);
    addChild(confirm, 0);

    engine::Size win = engine::Director::shared().visibleSize();
    // The anchor is the lower left corner, so half the pop-up's size (283, 167) is taken off the
    // centre: a 720 x 1280 view gives (77, 473).
    setPosition(win.width / 2 - 283, win.height / 2 - 167);
    return true;
}

void MessageSouerButnLayer::setMessage(const std::string& text) { message_->setString(text); }

void MessageSouerButnLayer::action(engine::Object*) { removeFromParent(); }

void BetMessageLayer::action(engine::Object* sender) {
    // The delegate may remove the pop-up during its call; this reference keeps it alive for the
    // base `action` that follows.
    engine::Ref<BetMessageLayer> keep(this);
    if (auto* delegate = getLayerDelegate()) delegate->layerActionDelegate(tag(), 0, nullptr);
    MessageSouerButnLayer::action(sender);
}
