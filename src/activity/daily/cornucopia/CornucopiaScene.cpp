#include "activity/daily/cornucopia/CornucopiaScene.h"

#include "activity/daily/cornucopia/CornucopiaRules.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

bool CornucopiaScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("ju_bao_peng_titel"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    layer_ = CornucopiaLayer::create(engine::Size(visible.width, visible.height - kBottomBarHeight));
    if (!layer_) return false;
    layer_->initView();
    layer_->setLayerDelegate(this);
    addChild(layer_, 1);
    return true;
}

void CornucopiaScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "agate_list", &CornucopiaScene::agate_list);
    engine::observe(this, "agate_use", &CornucopiaScene::agate_use);
}

void CornucopiaScene::loadSceneData() { Module_Mobile::getInstance()->sendAgate_list(); }

void CornucopiaScene::upInfo(Dictionary* reply) {
    usesLeft_ = reply->u8("count");
    layer_->upTimes(usesLeft_);
}

void CornucopiaScene::agate_list(Dictionary* reply) {
    if (!reply) return;
    upInfo(reply);
    price_ = reply->u16("ingot");
    layer_->upSpendCoins(price_, cornucopia::coinsText(reply->u32("coins")));
}

void CornucopiaScene::agate_use(Dictionary* reply) {
    if (!reply) return;
    upInfo(reply);
    Module_Mobile::getInstance()->sendGet_player_ingot();
    price_ = reply->u16("ingot");
    layer_->upSpendCoins(price_, cornucopia::coinsText(reply->u32("newcoins")));
    showMessage(cornucopia::gainText(language_->getString("ju_bao_peng_huo_de"), reply->u32("coins"),
                                     language_->getString("user_coin")));
}

void CornucopiaScene::layerActionDelegate(int, int, engine::Object*) {
    if (!cornucopia::canUse(usesLeft_)) {
        showMessage(language_->getString("ju_bao_peng_tims_end"));
        return;
    }
    showSpendMesg(
        price_, [](engine::Object*) { Module_Mobile::getInstance()->sendAgate_use(); }, nullptr);
}
