/*
 * Puts a background holder into the scene and routes ingot spending through a confirmation dialog.
 * init calls the virtual initView, so a derived view is built during creation. A purchase goes
 * from the balance test to the dialog and then to the caller's action, and the request that action
 * sends is tied to the spend by its serial. addPower feeds the same path with a price from the
 * user model.
 */
#include "scene/bases/QAVBgScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/WidgetRules.h"

using engine::Vec2;

bool QAVBgScene::init() {
    if (!QAVModelScene::init()) return false;
    unused_ = 0;
    initView();
    return true;
}

void QAVBgScene::initView() {
    auto* holder = engine::Node::create();
    holder->setAnchorPoint(Vec2(0, 0));
    holder->setPosition(0, 0);
    addChild(holder, 0, kBackgroundTag);
    setBg1();
}

void QAVBgScene::setBackgroundFile(const std::string& file) {
    engine::Node* holder = getChildByTag(kBackgroundTag);
    if (!holder) return;
    // Emptied before loading, so a picture that cannot be created leaves the holder blank instead
    // of showing the old one.
    holder->removeAllChildren();
    if (auto* picture = engine::Sprite::create(file)) {
        picture->setAnchorPoint(Vec2(0, 0));
        picture->setPosition(0, 0);
        holder->addChild(picture);
    }
}

void QAVBgScene::setBg1() { setBackgroundFile("bg_1.jpg"); }
void QAVBgScene::setBg2() { setBackgroundFile("bg_2.jpg"); }

engine::Label* QAVBgScene::showNoInfo(bool show, const char* text) {
    auto* label = childByTag<engine::Label>(kNoInfoTag);
    // Hiding a label that was never made does not create one, so callers can get null back.
    if (!label) {
        if (!show) return nullptr;
        label = engine::Label::create(language_->getString("message_content_null_data"), "Arial", 34);
        label->setColor(engine::Color3(233, 208, 132));
        const auto& director = engine::Director::shared();
        const engine::Size visible = director.visibleSize();
        label->setPosition(director.visibleOrigin() + Vec2(visible.width / 2, visible.height / 2));
        addChild(label, kNoInfoZ, kNoInfoTag);
    }
    // A null text keeps what the label last showed, be it the default or an earlier caller's text.
    if (text) label->setString(text);
    label->setVisible(show);
    return label;
}

void QAVBgScene::showSpendMesg(int cost, SpendAction action, engine::Object* argument) {
    // A balance equal to the cost passes: 50 ingots cover a cost of 50.
    if (userModel_->getIngot() < cost) {
        showMessage(language_->getString("message_content_INSUFFICIENT_INGOT"));
        return;
    }
    const std::string text = language_->getString("message_content_sepend_tishi1") + std::to_string(cost) +
                             language_->getString("message_content_sepend_tishi2");
    showSpendMesg(text, std::move(action), argument, cost);
}

void QAVBgScene::showSpendMesg(const std::string& text, SpendAction action, engine::Object* argument, int cost) {
    auto* dialog = SpendIgnotTips::create();
    if (!dialog) return;
    dialog->setDelegate(this);
    dialog->setIngot(cost);
    addChild(dialog, kSpendDialogZ);
    // The action is moved into the closure because it runs on confirmation, after this method has
    // returned; `this` must still be alive then.
    auto confirmed = [this, action = std::move(action), cost](engine::Object* argument) {
        PINetwork* link = PINetwork::getInstance();
        // Read before the action runs, so that sentAfter can tell whether the action sent a
        // request; if none is found, no spend is recorded.
        const std::uint64_t before = link->sentCount();
        if (action) action(argument);
        if (const std::optional<SentRequest> sent = link->sentAfter(before))
            userModel_->confirmSpend(-static_cast<std::int32_t>(reportedIngot(cost)), sent->serial);
    };
    dialog->showSpendMesg(text, SpendIgnotTips::GoOn(this, std::move(confirmed)), argument);
}

// Going on already holds the spend for its request; cancelling leaves a spend of a request
// that is still out alone (the server takes those ingots when it agrees).
void QAVBgScene::spendIgnotTipsAction(int, engine::Object*) {}

void QAVBgScene::addPower() {
    // Power of 199 can still be topped up; 200 is refused.
    if (userModel_->getPhysical() > kMaxPowerToBuy) {
        showMessage(language_->getString("message_content_tili_full"));
        return;
    }
    engine::Dictionary* data = userModel_->getBuyPowerData();
    // Missing data counts as no purchases left, so it ends in the same message as a used-up
    // allowance.
    const int left = data ? data->u8("left_buy_times") : 0;
    const int price = data ? data->u16("next_buy_ingot") : 0;
    if (left == 0) {
        showMessage(language_->getString("socket_model_GMTL_FULL_BUY_TIMES"));
        return;
    }
    showSpendMesg(
        price,
        [](engine::Object*) {
            oneRequest(
                nullptr, [] { Module_Mobile::getInstance()->sendBuy_power(); }, "buy_power");
        },
        engine::CocoData<bool>::create(true));
}
