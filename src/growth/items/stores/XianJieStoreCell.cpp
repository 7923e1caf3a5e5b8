/*
 * Builds a good's row once and lets the scene refill it whenever the table reuses it. init makes
 * the nodes; the setters then put in stock, quantity, picture and price without making the labels
 * anew. Plus and minus are handled within the cell, which writes the new quantity into the good's
 * dictionary, while the buy button is passed to the delegate together with that dictionary. The
 * stock has to be set before plus is pressed, since it goes into working out the next quantity.
 */
#include "growth/items/stores/XianJieStoreCell.h"

#include <algorithm>

#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kNameColour{241, 7, 233};
constexpr engine::Color3 kStockColour{79, 255, 1};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kPriceColour{255, 255, 0};

// Scales by the longer side, keeping the proportions: a picture of 214 by 100 fitted to 107 gets
// scale 0.5. One with no size keeps its scale, which avoids dividing by zero.
void fit(engine::Sprite* sprite, float side) {
    const engine::Size own = sprite->contentSize();
    const float longest = std::max(own.width, own.height);
    if (longest > 0) sprite->setScale(side / longest);
}
}  // namespace

bool XianJieStoreCell::init() {
    // The base comes first because the title label and the buy button used below belong to it.
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize(kSize);
    LanguageManage* language = LanguageManage::getInstance();
    // Lies behind the other children at z -1; the scene shows it on every second row to set
    // neighbouring rows apart.
    mask_ = engine::ColorLayer::create(engine::Color4(0, 0, 0, 76), kSize.width, kSize.height);
    addChild(mask_, -1);
    icon_ = engine::Sprite::create("icon_XG.png");
    if (icon_) {
        fit(icon_, 107);
        icon_->setPosition(94, 107);
        addChild(icon_, 1);
    }
    auto label = [this](engine::Color3 colour, engine::Vec2 anchor, engine::Vec2 at) {
        engine::Label* l = getText("", colour, 36);
        l->setAnchorPoint(anchor);
        l->setPosition(at);
        addChild(l, 1);
        return l;
    };
    name_ = label(kNameColour, {0, 1}, {160, 161});
    stockText_ = label(kStockColour, {0, 1}, {160, 115});
    engine::Label* title = getCellTitel();
    title->setString(std::string(language->getString("ling_qu_JL_fan_bei1")) + ":");
    title->setPosition(160, 44);
    spendText_ = title;
    // Measured after the title has its text, since its width depends on the language. A title 100
    // wide puts the currency picture at 265 and the price at 334; the 69 between them leaves room
    // for the picture's 63 and a small gap.
    const float afterTitle = 160 + title->contentSize().width + 5;
    currency_ = engine::Sprite::create("icon_DY.png");
    if (currency_) {
        fit(currency_, 63);
        currency_->setAnchorPoint({0, 0.5f});
        currency_->setPosition(afterTitle, 44);
        addChild(currency_, 1);
    }
    priceText_ = label(kPriceColour, {0, 0.5f}, {afterTitle + 69, 44});

    auto small = [this](const char* picture, int tag, float x) {
        engine::ControlButton* b =
            createButn("", picture, tag, {x, 133}, ButtonHandler(this, &XianJieStoreCell::action), {65, 65}, 36);
        // A button that could not be made is left out, and the row works without it.
        if (!b) return;
        b->setTouchPriority(0);
        addChild(b, 1);
    };
    small("btn_minus_XJSD.png", kMinus, 462);
    if (auto* box = engine::NineSliceSprite::create("input_pick.png")) {
        box->setPreferredSize({110, 60});
        box->setPosition(552, 133);
        addChild(box, 1);
    }
    quantityText_ = label(kWhite, {0.5f, 0.5f}, {552, 133});
    quantityText_->setString("0");
    small("btn_add_XJSD.png", kPlus, 642);

    engine::ControlButton* buy = getbtn_118();
    buy->setTitleForState(language->getString("SMSR_gou_mai"), engine::ControlState::Normal);
    buy->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Normal);
    // The title stays white when the button is disabled; canBuy shows the difference by changing
    // the background.
    buy->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Disabled);
    buy->setPosition(553, 49);
    return true;
}

void XianJieStoreCell::setbuyNumber(int n) {
    buyNumber_ = n;
    quantityText_->setString(std::to_string(n));
}

void XianJieStoreCell::butnAction(engine::Node* sender) {
    // Without a sender the tag is 0, which matches none of the Button values, so the store scene
    // ignores the call.
    if (CCTableCellBasicDelegate* delegate = getActionDelegate())
        delegate->cellActionL(sender ? sender->tag() : 0, getData());
}

void XianJieStoreCell::action(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node) return;
    // Any tag other than kPlus counts as a minus, so a third button wired to this handler would
    // lower the quantity.
    const int n =
        node->tag() == kPlus ? stores::quantityAfterPlus(buyNumber_, stock_) : stores::quantityAfterMinus(buyNumber_);
    setbuyNumber(n);
    // The good keeps its quantity: a row reused by scrolling shows each good's own.
    if (engine::Dictionary* good = getData()) good->set("buy_number", engine::boxInt(n));
}

void XianJieStoreCell::setIconImage(const std::string& picture) {
    if (!icon_) return;
    icon_->setVisible(!picture.empty());
    // Only hides the sprite and keeps its old picture; the next good that has one makes it visible
    // again.
    if (picture.empty()) return;
    icon_->setScale(1);
    icon_->setFile(picture);
    // Pictures differ in size, so the scale is worked out anew for each file.
    fit(icon_, 107);
}

void XianJieStoreCell::showPrice(const stores::GoodPrice& price) {
    gold_ = price.ingots;
    daoyuan_ = price.daoyuan;
    // Hidden for a good without a template entry and also for one whose two prices are both 0, so
    // a row never shows a price of 0.
    const bool shown = price.known && (price.ingots != 0 || price.daoyuan != 0);
    priceText_->setVisible(shown);
    if (currency_) currency_->setVisible(shown);
    if (!shown) return;
    // Daoyuan wins when both prices are set: 50 daoyuan and 20 ingots show as 50 with the daoyuan
    // picture. The picture below is chosen by the same test, so figure and currency agree.
    priceText_->setString(std::to_string(price.daoyuan != 0 ? price.daoyuan : price.ingots));
    if (currency_) {
        currency_->setScale(1);
        currency_->setFile(price.daoyuan != 0 ? "icon_DY.png" : "icon_YB.png");
        fit(currency_, 63);
    }
}

void XianJieStoreCell::canBuy(bool buyable) {
    engine::ControlButton* buy = getbtn_118();
    buy->setEnabled(buyable);
    // Replaced on each call, as a reused cell may come from a row in the other state.
    if (auto* background =
            engine::NineSliceSprite::create(buyable ? look::kFreeButton : look::kExhaustedButton, look::kButtonCaps))
        buy->setBackgroundForState(background, engine::ControlState::Normal);
    buy->setPreferredSize(CCTableCellOneButtn::kButtonSize);
}

void XianJieStoreCell::setShengYuNum(int stock) {
    // Kept as a number besides the text, because plus works out the next quantity from it.
    stock_ = stock;
    stockText_->setString(std::string(LanguageManage::getInstance()->getString("SHENG_YU_SHU_LIANG")) +
                          std::to_string(stock));
}
