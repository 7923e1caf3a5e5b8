/*
 * Lays out one incense row with a title and price on the upper line, the reward below and the
 * offering button on the right. init places everything once; the list scenes then fill in the
 * texts, move the price behind the title and pick the button's look for each row they show.
 */
#include "activity/daily/incense/BurnIncenseCell.h"

#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kPriceColour{243, 151, 0};
}  // namespace

bool BurnIncenseCell::init() {
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize(kCellSize);
    getCellTitel()->setPosition(17, 118);
    spend_ = getText("", kPriceColour, look::kTitleSize);
    // With the anchor at the left edge, x is where the text starts, so a longer price grows to the
    // right.
    spend_->setAnchorPoint(Vec2(0, 0.5f));
    spend_->setPosition(147, 118);
    addChild(spend_, 1);
    reward_ = getText("", look::kWhiteTitle, look::kTitleSize);
    reward_->setAnchorPoint(Vec2(0, 0.5f));
    reward_->setPosition(17, 62);
    addChild(reward_, 1);
    engine::ControlButton* button = getbtn_118();
    button->setTitleForState(LanguageManage::getInstance()->getString("bai_guan_butn_shangxiang"),
                             engine::ControlState::Normal);
    button->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Normal);
    button->setPosition(644, 84);
    return true;
}

void BurnIncenseCell::setPaidLook(bool paid) {
    // If the picture can't be made, the button keeps the background it had.
    if (auto* background =
            engine::NineSliceSprite::create(paid ? look::kPaidButton : look::kFreeButton, look::kButtonCaps))
        getbtn_118()->setBackgroundForState(background, engine::ControlState::Normal);
}
