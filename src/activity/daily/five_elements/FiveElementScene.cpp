/*
 * Runs the draw screen and the bag screen opened from it. initView builds the nodes,
 * addAllNotification binds the reply names to handlers, and loadSceneData sends the first request
 * and waits for the name templates. A click sends a request through oneRequest; its reply comes
 * back as a notification that refreshes counts_, the score, the buttons, the reels and the reward
 * list. The buttons follow the counts of the last reply and are never counted down locally.
 */
#include "activity/daily/five_elements/FiveElementScene.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_Mobile.h"
#include "records/JsonRead.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using namespace five_elements;

namespace {
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kPackText{233, 208, 132};
constexpr engine::Size kButtonSize{200, 86};
// The vertical space between banner, reels, hint, buttons and list.
constexpr float kGap = 35;
// The names must be the same in whenTemplatesStored and storedTemplate; the bag screen uses the
// equipment one too.
constexpr const char* kScrapTemplate = "laba_award_scrap";
constexpr const char* kEquipTemplate = "five_elements_equip";
/// One draw at a time, of either kind; the exchange has its own.
constexpr const char* kDrawKey = "laba_draw";
constexpr const char* kExchangeKey = "exchange_laba_box";

// The tag is what onClick switches on, so each button needs its own value of Tag.
GHButton* actionButton(const std::string& title, const char* image, int tag, OnClickListener* listener) {
    GHButton* button = GHButton::createWithScaleSprite(title.c_str(), image, look::kButtonCaps, kButtonSize);
    button->setFontSize(look::kTitleSize);
    button->setTag(tag);
    button->setEnableScale(true);
    button->setTarget(listener);
    return button;
}
}  // namespace

std::string FiveElementScene::getTitel() { return language_->getString("WU_XING_TIAN_YI"); }

void FiveElementScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    // The body fills what the title bar and the bottom bar leave, and the positions below count
    // from its lower edge.
    const float height = visible.height - kBarHeight - kBottomBarHeight;
    auto* body = engine::Node::create();
    // The layout goes from top to bottom, each part placed from the lower edge of the one before;
    // the reward list takes the height left over. Moving one part therefore shifts all those under
    // it.
    body->setContentSize({w, height});
    body->setPosition(0, kBottomBarHeight);
    addChild(body, 2);

    // The score and the exchange on the banner.
    auto* banner = engine::Sprite::create("five_element_bg.png");
    banner->setAnchorPoint({0.5f, 1});
    banner->setPosition(w / 2, height);
    body->addChild(banner);
    const engine::Size bannerSize = banner->contentSize();
    engine::Label* caption = getText(language_->getString("WO_DE_JI_FEN"), kYellow, 36);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(15, bannerSize.height / 2);
    banner->addChild(caption);
    score_ = getText("0", kWhite, 27);
    score_->setAnchorPoint({0, 0.5f});
    // The score starts where the caption ends, so it follows the caption's width in any language.
    score_->setPosition(15 + caption->contentSize().width, bannerSize.height / 2);
    banner->addChild(score_);
    exchange_ = actionButton(language_->getString("DUI_HUAN_BAO_XIANG"), look::kFreeButton, kExchange, this);
    exchange_->setPosition(bannerSize.width - 15 - kButtonSize.width / 2, bannerSize.height / 2);
    banner->addChild(exchange_);

    // The three reels, each first on a symbol of its own.
    const float bannerBottom = height - bannerSize.height;
    std::mt19937 random(std::random_device{}());
    // Both ends are included, so the pictures 1 to 7 must exist. The picks are independent and may
    // repeat; they stand only until a draw reply replaces them.
    std::uniform_int_distribution<int> symbol(1, 7);
    float reelBottom = bannerBottom;
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* reel = engine::Sprite::create(reelPicture(symbol(random)));
        auto* frame = engine::Sprite::create("five_element_elementbg.png");
        const float sw = reel->contentSize().width, sh = reel->contentSize().height;
        // Three reels leave four equal gaps. With w 640 and sw 160, g is (640 - 480) / 4 = 40, and
        // the frames start at 40, 240 and 440.
        const int g = static_cast<int>((w - 3 * sw) / 4);
        frame->setAnchorPoint({0, 0.5f});
        frame->setPosition(static_cast<float>(g * (i + 1)) + sw * static_cast<float>(i),
                           static_cast<float>(static_cast<int>(bannerBottom - kGap - sh / 2)));
        reel->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
        frame->addChild(reel);
        body->addChild(frame);
        // Reels are kept from left to right, and laba_draw pairs them by index with the entries of
        // the reply.
        reels_.push_back(reel);
        // The frame's position is its vertical middle, so half its height below that is the edge
        // the hint hangs from.
        reelBottom = frame->position().y - frame->contentSize().height / 2;
    }
    engine::Label* hint = getText(language_->getString("WU_XING_SUI_PIAN_SM"), kWhite, 32);
    const float hintY = reelBottom - kGap - hint->contentSize().height / 2;
    hint->setPosition(w / 2, hintY);
    body->addChild(hint);

    const float buttonY =
        static_cast<float>(static_cast<int>(hintY - hint->contentSize().height / 2 - kGap - kButtonSize.height / 2));
    // The two buttons stand 38 apart around the middle. With w 640 their centres are at 201 and
    // 439, so one ends at 301 and the other begins at 339.
    const float oneX = static_cast<float>(static_cast<int>(w / 2 - 19 - kButtonSize.width / 2));
    oneTurn_ = actionButton(language_->getString("ZHUAN_YI_CI"), look::kFreeButton, kOneTurn, this);
    oneTurn_->setPosition(oneX, buttonY);
    body->addChild(oneTurn_, 1);
    tenTurns_ = actionButton(language_->getString("ZHUAN_SHI_CI"), look::kPaidButton, kTenTurns, this);
    tenTurns_->setPosition(oneX + 38 + kButtonSize.width, buttonY);
    body->addChild(tenTurns_, 1);

    const float listHeight = buttonY - kButtonSize.height / 2 - kGap;
    rewards_ = FiveElementRewardList::create(engine::Size{w, listHeight});
    rewards_->setAnchorPoint({0, 0});
    rewards_->setPosition(0, 0);
    // The list stays hidden until a draw has won something.
    rewards_->setVisible(false);
    body->addChild(rewards_, 1);

    // The bag button sits on the bottom bar, not in the body, so without a bar the screen has no
    // way into the bag.
    if (BottomBarLayer* bar = bottomBar()) {
        if (auto* bag = GHButton::create("text_wxbg.png")) {
            bag->setTag(kBag);
            bag->setEnableScale(true);
            bag->setTarget(this);
            bag->setPosition(w - bag->contentSize().width / 2 - 10, bar->contentSize().height / 2);
            bar->addChild(bag, 2);
        }
    }
}

// The observed names must match those the reply tables post. The laba_draw and exchange handlers
// hear only of success, since failure codes post nothing.
void FiveElementScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "five_element_laba_info", &FiveElementScene::laba_info);
    engine::observe(this, "five_element_laba_draw", &FiveElementScene::laba_draw);
    engine::observe(this, "five_element_exchange_laba_box", &FiveElementScene::exchange_laba_box);
}

void FiveElementScene::loadSceneData() {
    // Sent without waiting for the templates, so counts and buttons can be right before any name
    // is known.
    Module_Mobile::getInstance()->sendLaba_info();
    // The counts need no names; the rows listed before the names came show them once here.
    whenTemplatesStored({kScrapTemplate, kEquipTemplate}, [this] {
        rewards_->setTemplates(storedTemplate(kScrapTemplate), storedTemplate(kEquipTemplate));
        rewards_->tableReload();
    });
}

// This only logs the template; the names reach the list through the callback in loadSceneData.
void FiveElementScene::getTemplateSuccess(TemplateData* tmpl) {
    engine::logf("template %s: %s", tmpl->getType().c_str(), json::styled(tmpl->getJson()).c_str());
}

void FiveElementScene::setOneTurnNum(int n) { setButtonBadge(oneTurn_, n); }
void FiveElementScene::setTenTurnNum(int n) { setButtonBadge(tenTurns_, n); }
void FiveElementScene::setScore(int n) { score_->setString(std::to_string(n)); }

// Shared by laba_info and laba_draw, whose replies both carry these five fields. counts_ must be
// replaced before changeNotifyState, which reads it.
void FiveElementScene::handleCountInfoAndScore(Dictionary& reply) {
    counts_ =
        Counts{reply.u8("free_count"), reply.u8("coin_count"), reply.u8("ingot_count"), reply.u8("ten_ingot_count")};
    scoreValue_ = static_cast<int>(reply.u32("score"));
    setScore(scoreValue_);
    changeNotifyState();
}

// Sets the looks and badges of both draw buttons from counts_. It runs only after a reply has
// filled them; run earlier, the zeros counts_ starts with would switch both buttons off for good.
void FiveElementScene::changeNotifyState() {
    const Look one = oneTurnLook(counts_);
    // Once switched off, the button keeps its exhausted image whatever later counts say; only the
    // badge still follows them.
    if (!oneTurnOff_) {
        oneTurn_->changeScaleImage(one == Look::Paid ? look::kPaidButton : look::kFreeButton, look::kButtonCaps,
                                   kButtonSize);
        if (one == Look::Exhausted) {
            oneTurnOff_ = true;  // not enabled again while the screen lives
            oneTurn_->setIsEnable(false);
            oneTurn_->changeScaleImage(look::kExhaustedButton, look::kButtonCaps, kButtonSize);
        }
    }
    setOneTurnNum(oneTurnBadge(counts_));
    // Ten turns have no free or coin kind, so a ten count of 0 alone switches this button off,
    // with the same lasting effect.
    if (!tenTurnsOff_ && tenTurnBadge(counts_) == 0) {
        tenTurnsOff_ = true;
        tenTurns_->setIsEnable(false);
        tenTurns_->changeScaleImage(look::kExhaustedButton, look::kButtonCaps, kButtonSize);
    }
    setTenTurnNum(tenTurnBadge(counts_));
}

// The only reply that sets the prices; a draw reply leaves them alone, so the spend questions go
// on using these.
void FiveElementScene::laba_info(Dictionary* reply) {
    if (!reply) return;
    coinCost_ = static_cast<int>(reply->u32("coin_cost"));
    ingotCost_ = reply->u16("ingot_cost");
    tenCost_ = reply->u16("ten_ingot_cost");
    handleCountInfoAndScore(*reply);
}

// Applies one draw in full: counts and score first, then the winnings, the reels and a request for
// the ingot balance.
void FiveElementScene::laba_draw(Dictionary* reply) {
    if (!reply) return;
    handleCountInfoAndScore(*reply);
    const std::vector<Dictionary*> scraps = reply->list("draw_scrap_list");
    const std::vector<Dictionary*> equipment = reply->list("draw_equip_list");
    // A draw without winnings leaves the list as it was, hidden if nothing has been won yet.
    if (!scraps.empty() || !equipment.empty()) {
        rewards_->addDraw(scraps, equipment);
        rewards_->setVisible(true);
        // The minimum offset is the top of the table, where the new rows are. It has to follow
        // addDraw, because the reload changes the content's height and with it this offset.
        if (engine::TableView* table = rewards_->getTable()) table->setContentOffset(table->minOffset());
    }
    const std::vector<int> reels = reelsOf(reply->list("draw_list"));
    // Both bounds are needed: the reply may name fewer than three reels, and those left over keep
    // their picture.
    for (std::size_t i = 0; i < reels.size() && i < reels_.size(); ++i) setNodeImage(reels_[i], reelPicture(reels[i]));
    Module_Mobile::getInstance()->sendGet_player_ingot();
}

// An exchange changes the score alone, so counts and buttons aren't refreshed here.
void FiveElementScene::exchange_laba_box(Dictionary* reply) {
    if (!reply) return;
    scoreValue_ = static_cast<int>(reply->u32("score"));
    setScore(scoreValue_);
    showMessage(language_->getString("DUI_HUAN_WU_XING"));
}

// One turn and ten turns share a key, so while either request is out the other can't be sent
// beside it.
void FiveElementScene::draw(int type) {
    oneRequest(
        nullptr,
        [type] {
            // The type travels as one byte; 222 and 223 fit below its limit of 255.
            Module_Mobile::getInstance()->sendLaba_draw(
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(type)));
        },
        kDrawKey);
}

void FiveElementScene::sendTurnOneMsg(engine::Object*) { draw(kOneDraw); }
void FiveElementScene::sendTurnTenMsg(engine::Object*) { draw(kTenDraws); }

// Tells the buttons apart by tag. A sender that isn't a node, or has another tag, is ignored.
void FiveElementScene::onClick(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->tag()) {
        case kBag:
            if (BasicScene* bag = FiveElementBagScene::create()) pushSenc(bag, true);
            break;
        case kExchange:
            oneRequest(
                nullptr, [] { Module_Mobile::getInstance()->sendExchange_laba_box(); }, kExchangeKey);
            break;
        case kOneTurn:
            if (requestIsOut(kDrawKey)) return;  // the answer to the last draw decides the next one's price
            // With a free or coin draw left the request goes out at once; otherwise the callback
            // sends it after the question. With free 0, coin 0 and ingot 3, the player is asked
            // about ingotCost_.
            if (oneTurnAsks(counts_))
                showSpendMesg(
                    ingotCost_, [this](engine::Object* o) { sendTurnOneMsg(o); }, nullptr);
            else sendTurnOneMsg(nullptr);
            break;
        case kTenTurns:
            if (requestIsOut(kDrawKey)) return;
            // Ten turns are paid in ingots every time, so the question is always asked.
            showSpendMesg(
                tenCost_, [this](engine::Object* o) { sendTurnTenMsg(o); }, nullptr);
            break;
        default: break;
    }
}

// --- the bag ------------------------------------------------------------------------------

std::string FiveElementBagScene::getTitel() { return language_->getString("WU_XING_BEI_BAO"); }

// pack_ is made only if there is a bottom bar, which is why setPackNum checks it for null.
void FiveElementBagScene::initView() {
    HasBottomBaeScene::initView();
    const engine::Size visible = engine::Director::shared().visibleSize();
    if (BottomBarLayer* bar = bottomBar()) {
        bar->isHowIncon(false);
        pack_ = getText("0", kPackText, 38);
        pack_->setPosition(visible.width / 2, bar->contentSize().height / 2);
        bar->addChild(pack_, 3);
    }
    layer_ =
        FiveElementBagSceneLayer::create(engine::Size{visible.width, visible.height - kBarHeight - kBottomBarHeight});
    layer_->setAnchorPoint({0, 0});
    layer_->setPosition(0, kBottomBarHeight);
    addChild(layer_, 1);
}

void FiveElementBagScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "five_element_get_pack_five_elements_equip_list", &FiveElementBagScene::get_element_bag_list);
}

void FiveElementBagScene::loadSceneData() {
    Module_Mobile::getInstance()->sendGet_pack_five_elements_equip_list();
    whenTemplatesStored({kEquipTemplate}, [this] {
        // The bag looks up equipment names only, so it passes no scrap template.
        layer_->setTemplates(nullptr, storedTemplate(kEquipTemplate));
        layer_->tableReload();
    });
}

void FiveElementBagScene::setPackNum() {
    if (pack_) pack_->setString(std::to_string(cur_) + "/" + std::to_string(max_));
}

// Replaces the whole bag rather than adding to it. The places are written as "3/50" for cur 3 and
// max 50.
void FiveElementBagScene::get_element_bag_list(Dictionary* reply) {
    if (!reply) return;
    cur_ = reply->u16("cur_pack_num");
    max_ = reply->u16("max_pack_num");
    setPackNum();
    std::vector<engine::Ref<Dictionary>> rows;
    // The rows are held by Ref because the list reads them later, whenever the table asks for a
    // cell, and not just during this call.
    for (Dictionary* d : reply->list("equip_list")) rows.emplace_back(d);
    layer_->setBag(std::move(rows));
}
