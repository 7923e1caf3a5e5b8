/*
 * Draws one merchant offer. Initialisation builds the button, bought label, icon and price once
 * and places them from the screen width; the scene then refills them through upSpend and
 * showOnSale whenever it binds the cell to an offer, so both calls are needed for a reused cell to
 * lose its previous state.
 */
#include "growth/items/stores/MysteriousBusinessmanCell.h"

#include <algorithm>

#include "engine/graphics/Director.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr float kRowY = 63;
constexpr engine::Color3 kBoughtColour{0, 255, 0};
constexpr engine::Color3 kIngotColour{255, 255, 0};
constexpr engine::Color3 kCoinColour{255, 255, 255};
/// Scales a picture to fit a square of `side` points.
void fit(engine::Sprite* sprite, float side) {
    const engine::Size own = sprite->contentSize();
    const float longest = std::max(own.width, own.height);
    // A 128 by 64 picture with a side of 64 gets scale 0.5 and shows as 64 by 32. An empty picture
    // keeps its scale, which avoids dividing by zero.
    if (longest > 0) sprite->setScale(side / longest);
}
}  // namespace

bool MysteriousBusinessmanCell::init() {
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize(kSize);
    const float width = engine::Director::shared().visibleSize().width;
    getCellTitel()->setPosition(17, kRowY);
    if (engine::Node* line = getLine()) line->setPosition(0, 2);
    engine::ControlButton* buy = getbtn_118();
    buy->setTitleForState(LanguageManage::getInstance()->getString("SMSR_gou_mai"), engine::ControlState::Normal);
    buy->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Normal);
    buy->setPosition(width - 76, kRowY);
    buy->setVisible(false);
    bought_ = getText(LanguageManage::getInstance()->getString("SMSR_yi_gou_mai"), kBoughtColour, 36);
    bought_->setPosition(width - 76, kRowY);
    addChild(bought_, 1);
    currency_ = engine::Sprite::create("icon_YB.png");
    if (currency_) {
        fit(currency_, 64);
        currency_->setPosition(width / 2, kRowY);
        addChild(currency_, 1);
    }
    price_ = getText("", kCoinColour, 36);
    // Anchored at its left edge, the price grows to the right, away from the icon.
    price_->setAnchorPoint({0, 0.5f});
    price_->setPosition(width / 2 + 42, kRowY);
    addChild(price_, 1);
    return true;
}

void MysteriousBusinessmanCell::upSpend(bool shown, bool ingots, int amount) {
    if (currency_) {
        currency_->setVisible(shown);
        currency_->setFile(ingots ? "icon_YB.png" : "icon_TQ.png");
        // The two icons may differ in size, so the scale is worked out again after the file
        // changes.
        fit(currency_, 64);
    }
    price_->setVisible(shown);
    price_->setColor(ingots ? kIngotColour : kCoinColour);
    price_->setString(std::to_string(amount));
}

void MysteriousBusinessmanCell::showOnSale(bool onSale, bool bought) {
    // The flags are independent: with both false, neither the button nor the label shows.
    getbtn_118()->setVisible(onSale);
    bought_->setVisible(bought);
}
