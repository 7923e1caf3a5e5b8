/*
 * Builds a full-screen modal dialog whose two buttons share one handler and are told apart by tag.
 * `showSpendMesg` stores the callback and its argument, and a press then runs the callback (go on
 * only), informs the delegate and removes the dialog, in that order. The delegate and the cost are
 * set separately, before a press needs them.
 */
#include "widget/popup/SpendIgnotTips.h"

#include "engine/graphics/Texture.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"
#include "widget/util/WidgetRules.h"

namespace {
constexpr engine::Size kPopupSize{566, 334};
constexpr engine::Size kButtonSize{156, 86};
constexpr float kMessageWidth = 520;
}  // namespace

bool SpendIgnotTips::init() {
    if (!engine::Layer::init()) return false;
    setTouchPriority(touch_priority::kModal);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    engine::Size win = engine::Director::shared().visibleSize();
    float w = win.width, h = win.height;
    // The layer covers the whole visible area, so the children below are placed in its coordinates
    // around (w / 2, h / 2).
    setContentSize(win);

    auto* shade = engine::NineSliceSprite::create("bg_black.png");
    shade->setAnchorPoint({0, 0});
    shade->setPosition(0, 0);
    shade->setContentSize(win);
    addChild(shade, 0);

    auto* popup = engine::NineSliceSprite::create("popup.png");
    popup->setContentSize(kPopupSize);
    popup->setPosition(w / 2, h / 2);
    addChild(popup, 0);

    // Wrapped inside the pop-up, so that a long message never runs over its edges.
    auto* label =
        engine::Label::create("", "Arial-BoldMT", 36, engine::Size(kMessageWidth, 0), engine::TextAlign::Center);
    label->setColor(look::kPopupText);
    label->setPosition(w / 2, h / 2 + 45);
    addChild(label, 0, kMessageTag);

    // The casts drop fractions to keep the buttons on whole points. In a 720 x 1280 view x is 443
    // and y is 640 - 167 + 63 = 536; go on then sits at 277, so both are 83 from the centre, with
    // a gap of 10 between them.
    float x = static_cast<float>(static_cast<int>(w / 2 + 83));
    float y = static_cast<float>(static_cast<int>(h / 2 - kPopupSize.height / 2 + 63));
    auto* texts = LanguageManage::getInstance();
    cancelButn_ =
        createButn(texts->getString("button_quxiao"), look::kFreeButton, kCancel, {x, y}, this,
                   &SpendIgnotTips::actionHanderl, look::kButtonCaps, kButtonSize, look::kWhiteTitle, look::kTitleSize);
    addChild(cancelButn_, 0);
    cancelButn_->setTouchPriority(touch_priority::kModal);
    goOnButn_ =
        createButn(texts->getString("button_jixu"), look::kPaidButton, kGoOn, {x - 166, y}, this,
                   &SpendIgnotTips::actionHanderl, look::kButtonCaps, kButtonSize, look::kWhiteTitle, look::kTitleSize);
    addChild(goOnButn_, 0);
    goOnButn_->setTouchPriority(touch_priority::kModal);
    return true;
}

engine::Label* SpendIgnotTips::message() const { return childByTag<engine::Label>(kMessageTag); }

void SpendIgnotTips::showSpendMesg(const std::string& text, GoOn onGoOn, engine::Object* data) {
    if (auto* label = message()) label->setString(text);
    setVisible(true);
    // Each call replaces the previous callback and data, so a dialog shown again acts only on its
    // latest request.
    goOn_ = std::move(onGoOn);
    data_ = data;
}

void SpendIgnotTips::actionHanderl(engine::Object* sender) {
    engine::Ref<SpendIgnotTips> keep(this);  // the callbacks may drop the last reference
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gets -1, which matches neither button: no callback runs, but the
    // delegate is still told and the dialog closes.
    int tag = node ? node->tag() : -1;
    if (tag == kGoOn && goOn_) goOn_(data_.get());
    // The cost is read after the callback has run, so a callback that calls `setIngot` changes
    // what is reported.
    if (delegate_) delegate_->spendIgnotTipsAction(tag, engine::CCUInt::create(reportedIngot(ingot_)));
    removeFromParent();
}
