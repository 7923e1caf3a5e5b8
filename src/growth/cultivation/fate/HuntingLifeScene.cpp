/*
 * Runs fate hunting: it joins the controls, the result list and the bottom bar, sends the hunt and
 * shows what it brought. Loading waits for the fate template and then asks for the tellers, whose
 * reply fills the coin menu and the free hunts. A tap on start comes through layerActionDelegate,
 * which sends the chosen coins and merge quality. The hunt's reply fills the result list and asks
 * for the tellers again, so the free hunts follow each hunt that brought fates.
 */
#include "growth/cultivation/fate/HuntingLifeScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/fate/HuntingLifePackScene.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {

constexpr engine::Color3 kCoinText{225, 225, 0};
constexpr float kIngotIconX = 17;
constexpr float kIconSide = 64;
constexpr float kCoinIconX = 360;

}  // namespace

bool HuntingLifeScene::init() { return HasBottomBaeScene::init(); }

std::string HuntingLifeScene::getTitel() { return language_->getString("lie_ming_titel"); }

void HuntingLifeScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();

    hunting_ = HuntingLifeLayer::create();
    hunting_->setLayerDelegate(this);
    // Has to come before the result list is sized, because startButtonY is 0 until the controls
    // are laid out.
    hunting_->initView();
    hunting_->setPosition(0, 0);
    addChild(hunting_, 1);

    result_ = HuntingLifeResultLayer::create();
    result_->setIgnoreAnchorForPosition(false);
    result_->setAnchorPoint({0, 0});
    // The list stands on the bottom bar, so its top lies 80 below the button's centre whatever the
    // bar's height: with the button at 612 it ends at 532.
    result_->setContentSize(
        {visible.width, static_cast<float>(static_cast<int>(hunting_->startButtonY() - 80 - kBottomBarHeight))});
    result_->setPosition(0, kBottomBarHeight);
    result_->initTableView();
    // Hidden until a hunt brings fates; auto_appoint_fate_npc shows it.
    result_->setVisible(false);
    addChild(result_, 1);

    BottomBarLayer* bar = bottomBar();
    // Everything from here on belongs to the bar, so without one the scene is already complete.
    if (!bar) return;
    const float y = bar->contentSize().height / 2;
    auto* coinIcon = engine::Sprite::create("icon_TQ.png");
    coinIcon->setPosition(kCoinIconX, y);
    bar->addChild(coinIcon, 1, kCoinIconTag);
    engine::Dictionary* player = userModel_->getGameUserInfo();
    // Without a player record the bar shows 0 coins.
    engine::Label* coins =
        getText(amountText(static_cast<std::int64_t>(player ? player->u64("coins") : 0)), kCoinText, 36);
    coins->setAnchorPoint({0, 0.5f});
    // The icon is placed by its centre, so half its width leads to its right edge, and 3 more
    // leave a small gap.
    coins->setPosition(kCoinIconX + coinIcon->contentSize().width / 2 + 3, y);
    bar->addChild(coins, 1, kCoinTextTag);
    engine::ControlButton* bag = createButn("", "text_MGBB.png", kFateBagTag, {visible.width - 85, y},
                                            ButtonHandler(this, &HuntingLifeScene::action), {136, 40}, 36);
    bar->addChild(bag, 1);
    placeBar();
}

// The ingot icon and its amount are found by tag, and a missing one is skipped. The icon goes to
// 17 and the amount to 17 + 64 = 81, which leaves the space from 360 on to the coins.
void HuntingLifeScene::placeBar() {
    BottomBarLayer* bar = bottomBar();
    if (!bar) return;
    const float y = bar->contentSize().height / 2;
    if (engine::Node* icon = bar->getChildByTag(BottomBarLayer::kIngotIcon)) {
        icon->setPosition(kIngotIconX, y);
        if (engine::Node* amount = bar->getChildByTag(BottomBarLayer::kIngotCount))
            amount->setPosition(kIngotIconX + kIconSide, y);
    }
}

void HuntingLifeScene::upUserIngot(engine::CCUInt* ingots) {
    HasBottomBaeScene::upUserIngot(ingots);
    placeBar();  // the bar centres the ingots again on every refresh
}

// --- asking -------------------------------------------------------------------------------

void HuntingLifeScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    // The names have to match those the reply tables post under, or the reply never gets here.
    engine::observe(this, "get_fate_npc", &HuntingLifeScene::get_fate_npc);
    engine::observe(this, "auto_appoint_fate_npc", &HuntingLifeScene::auto_appoint_fate_npc);
}

void HuntingLifeScene::loadSceneData() {
    // The tellers' reply fills the coin menu from the template: ask once it is here.
    whenTemplatesStored({fate::kFateTemplate}, [this] { Module_Mobile::getInstance()->sendGet_fate_npc(); });
}

TemplateData* HuntingLifeScene::fateTemplate() { return storedTemplate(fate::kFateTemplate); }

// --- the buttons --------------------------------------------------------------------------

void HuntingLifeScene::layerActionDelegate(int, int, engine::Object*) {
    TemplateData* tmpl = fateTemplate();
    if (!tmpl) {
        // A tap without the template only asks for it; the hunt is not remembered, and the player
        // has to tap again.
        requestTemplateData(fate::kFateTemplate);
        return;
    }
    // A coin row the template's list does not have (an empty list, or one that has shrunk
    // under the chosen row) names no amount: nothing goes out.
    const auto coins = fate::coinNumber(tmpl->getJson(), hunting_->getmenu()->getselectid());
    if (!coins) return;
    // Like the coin row, the merge row is read at the tap, so the request carries what the menus
    // show at that moment.
    const int merge = fate::mergeType(hunting_->getcolorMenu()->getselectid());
    // The key is the one HuntingLifeLayer checks before it enables the button, so both must use
    // kHuntRequest.
    oneRequest(
        hunting_->getbutn(),
        [coins, merge] {
            Module_Mobile::getInstance()->sendAuto_appoint_fate_npc(
                engine::CocoData<int>::create(static_cast<int>(*coins)),
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(merge)));
        },
        HuntingLifeLayer::kHuntRequest);
}

void HuntingLifeScene::action(engine::Object*) {
    if (BasicScene* bag = HuntingLifePackScene::create()) pushSenc(bag, true);
}

// --- the answers --------------------------------------------------------------------------

void HuntingLifeScene::get_fate_npc(Dictionary* reply) {
    if (!reply) return;
    // The coin choices come from the template; until it is stored the menu stays as it is.
    if (TemplateData* tmpl = fateTemplate())
        hunting_->getmenu()->setList(fate::coinChoices(tmpl->getJson(), language_->getString("dan_ge_wan")));
    freeHunts_ = reply->u8("free_appoint_times");
    // Replaces the count shown since initView with the server's.
    hunting_->upTadyTimes(freeHunts_);
    std::vector<fate::Teller> tellers;
    for (const Dictionary* npc : reply->list("fate_npc"))
        tellers.push_back({npc->u8("fate_npc_id"), npc->u8("status")});
    // Picked before the list is moved away in the next line, after which tellers no longer holds
    // the rows.
    teller_ = fate::getnpc(tellers);
    setnpclist(std::move(tellers));
}

void HuntingLifeScene::auto_appoint_fate_npc(Dictionary* reply) {
    if (!reply) return;
    std::vector<int> fateIds;
    // Repeated ids are kept, because huntResult counts them to show how many of a fate were found.
    for (const Dictionary* found : reply->list("fate_list")) fateIds.push_back(found->u16("fate_id"));
    // A reply without fates leaves the earlier result on screen and sends no new request for the
    // tellers.
    if (fateIds.empty()) return;
    static const Json::Value none;
    TemplateData* tmpl = fateTemplate();
    const fate::Fate sales = fate::getEndItem(language_->getString("lie_ming_ti_shi_1"), reply->u32("sell_coin"));
    result_->setVisible(true);
    // Without the template no fate can be recognised as grey, so all are listed, by their ids.
    result_->setList(fate::huntResult(tmpl ? tmpl->getJson() : none, fateIds, sales));
    // The hunt's reply is not read for the free hunts; they come with the tellers' reply, which
    // get_fate_npc handles.
    Module_Mobile::getInstance()->sendGet_fate_npc();
}
