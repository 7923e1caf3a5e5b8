/*
 * Builds a bet row and turns its two inputs into reports. The support button arrives through
 * action() and the drop-down head through layerActionDelegate(); both end in report(), which hands
 * the row itself to the page. Hiding and showing the state and name labels is left to the owner,
 * since both start hidden.
 */
#include "activity/contests/bets/BetItem.h"

#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr int kFontSize = 36;
constexpr float kStageX = 17, kStateX = 702, kNameX = 360;

void setSupportLook(engine::ControlButton* button, const char* image) {
    // If the picture cannot be made, the button keeps the background it had.
    if (auto* background = engine::NineSliceSprite::create(image, look::kButtonCaps))
        button->setBackgroundForState(background, engine::ControlState::Normal);
}
}  // namespace

bool BetItem::init() {
    if (!CCTableCellText::init()) return false;
    // A virtual call: a GoodActionBetItem gets its own override here, so its middle line is 108 /
    // 2 = 54 and not 82.5.
    creatView(kHeight);
    return true;
}

void BetItem::creatView(int height) {
    const LanguageManage* language = LanguageManage::getInstance();
    const float middle = static_cast<float>(height) / 2;
    setContentSize({720, static_cast<float>(height)});

    text_ = getText("", {255, 255, 255}, kFontSize);
    text_->setAnchorPoint({0, 0.5f});
    text_->setPosition(kStageX, middle);

    bar_ = DropDownTopButn::create();
    bar_->initView(static_cast<int>(kHeadWidth));
    bar_->setLayerDelegate(this);
    bar_->setPosition(kHeadX, middle);
    if (engine::Label* head = bar_->gettitel()) head->setString(language->getString("WEI_XUAN_ZE_DUI_XIANG"));

    betButn_ = createButn(language->getString("ZHI_CHI"), look::kFreeButton, kSupportButtonTag, {kSupportX, middle},
                          this, &BetItem::action, look::kButtonCaps, kSupportSize, look::kWhiteTitle, kFontSize);

    // Shares the right end of the row with the button: its right edge is at 702, the button's at
    // 644 + 118 / 2 = 703.
    titel_ = getText(language->getString("YI_ZHI_CHI"), kBackedColour, kFontSize);
    titel_->setAnchorPoint({1, 0.5f});
    titel_->setPosition(kStateX, middle);
    titel_->setVisible(false);

    if (engine::Label* name = getCellTitel()) {
        name->setColor(kNameColour);
        name->setAnchorPoint({0.5f, 0.5f});
        name->setPosition(kNameX, middle);
        name->setVisible(false);
    }

    addChild(text_);
    addChild(bar_);
    if (betButn_) addChild(betButn_);
    addChild(titel_);
}

// The head's own tags are dropped, as the row has a single head and the page tells rows apart by
// the object.
void BetItem::layerActionDelegate(int, int, engine::Object*) { report(kDropDownPressed); }

void BetItem::action(engine::Object*) { report(kSupportPressed); }

void BetItem::report(int what) {
    if (layerDelegate_) layerDelegate_->layerActionDelegate(0, what, this);
}

// Touches and picture change together; the name, the state label and the button's title are left
// alone.
void BetItem::canBet(bool on) {
    if (betButn_) {
        betButn_->setTouchEnabled(on);
        setSupportLook(betButn_, on ? look::kFreeButton : look::kExhaustedButton);
    }
    if (bar_)
        if (engine::ControlButton* drop = bar_->getbutn()) drop->setTouchEnabled(on);
}

void GoodActionBetItem::creatView(int) { BetItem::creatView(kHeight); }
