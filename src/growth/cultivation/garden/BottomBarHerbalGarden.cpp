/*
 * Builds the garden's dew bar and keeps its labels and buy button in step with the numbers its
 * owner passes in. The dew count, the price and the remaining purchases come through separate
 * setters, and the last two also realign the price label beside the button. A press hands the
 * stored price to the delegate; the bar itself neither buys nor counts anything.
 */
#include "growth/cultivation/garden/BottomBarHerbalGarden.h"

#include "engine/graphics/Texture.h"
#include "growth/cultivation/garden/GardenRules.h"
#include "text/LanguageManage.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kDewColour{233, 208, 132};
constexpr engine::Color3 kPriceColour{243, 151, 0};
constexpr engine::Size kBuySize{154, 86};
constexpr float kBarY = 62;
}  // namespace

bool BottomBarHerbalGarden::init() {
    if (!BasicNode::init()) return false;
    setContentSize({720, kHeight});
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 109), 720, kHeight));

    dew_ = getText("", kDewColour, 36);
    dew_->setAnchorPoint({0, 0.5f});
    dew_->setPosition(17, kBarY);
    addChild(dew_, 1);

    LanguageManage* language = LanguageManage::getInstance();
    // Made before the price label is filled, because upSpendIngot places that label by the
    // button's width and height.
    buy_ = createButn(language->getString("SMSR_gou_mai"), "btn_buy.png", kBuyTag, {625, kBarY},
                      ButtonHandler(this, &BottomBarHerbalGarden::action), look::kButtonCaps, kBuySize,
                      look::kWhiteTitle, look::kTitleSize);
    if (!buy_) return false;
    // The grey picture says it is spent; the title stays white to be read on it.
    buy_->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Disabled);
    addChild(buy_, 1);

    spend_ = getText("", kPriceColour, 36);
    addChild(spend_, 1);
    upXianlu(0);
    upSpendIngot(0);
    return true;
}

void BottomBarHerbalGarden::upXianlu(int dew) {
    dew_->setString(GameStringFormat("%sx%d", LanguageManage::getInstance()->getString("YYZZ_yao_tuan_xian_lu"), dew));
}

void BottomBarHerbalGarden::upSpendIngot(int price) {
    // Kept as a number because action passes it on; the label holds only formatted text.
    price_ = price;
    LanguageManage* language = LanguageManage::getInstance();
    spend_->setString(GameStringFormat("%s%d%s", language->getString("ZCSF_xiaohao"), price,
                                       language->getString("ling_qu_JL_fan_bei2")));
    placePrice();
}

// The label is placed by its centre, so a longer price has to move it left. This runs again after
// each change of text or button size.
void BottomBarHerbalGarden::placePrice() {
    spend_->setPosition(garden::priceLabelX(spend_->contentSize().width, buy_->contentSize().width),
                        buy_->position().y);
}

void BottomBarHerbalGarden::upRemainingPurchases(int remaining) {
    const garden::DewBarLook look = garden::dewBarLook(remaining);
    buy_->setEnabled(look.buyTakesTouches);
    spend_->setVisible(look.priceShown);
    // If the picture can't be made, the previous background stays.
    if (auto* background = engine::NineSliceSprite::create(look.buttonImage, look::kButtonCaps))
        buy_->setBackgroundForState(background, engine::ControlState::Normal);
    buy_->setPreferredSize(kBuySize);
    placePrice();
}

void BottomBarHerbalGarden::action(engine::Object*) {
    if (delegate_) delegate_->buyXianLu(price_);
}
