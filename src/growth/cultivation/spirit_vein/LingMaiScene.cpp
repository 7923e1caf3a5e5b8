/*
 * Runs the gathering of nimbus with two gourds and redraws the screen from the server's replies.
 * nimbus_info and gather_nimbus each store the golden price and then share upTimesData, which sets
 * the multiplier, the energy and both buttons. A tap reaches butnAction, which sends the wooden
 * gather at once and puts the golden one behind a confirmation. sendGather notes the gourd of each
 * request, and gourdAnswered uses that to tell which gourd a reply is about.
 */
#include "growth/cultivation/spirit_vein/LingMaiScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/spirit_vein/SpiritVeinRules.h"
#include "link/PINetwork.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {

constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Rect kBadgeCaps{29, 0, 1, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kYellow{255, 255, 0};

// The picture of a gourd that still has gathers left; showGourd replaces it once they are spent.
const char* ownPicture(int gourd) { return gourd == vein::kWoodenGourd ? look::kFreeButton : look::kPaidButton; }

// Makes a new sprite on each call, so that every button state gets a picture of its own.
engine::NineSliceSprite* buttonPicture(const char* file) {
    return engine::NineSliceSprite::create(file, look::kButtonCaps, kButtonSize);
}

}  // namespace

bool LingMaiScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("ling_mai_titel"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float vw = visible.width;
    const int y0 = static_cast<int>(visible.height - 202);

    // An empty holder that stays for the life of the screen; upLingMaiBeiShu swaps the row inside
    // it, and gather_nimbus shows or hides it as a whole.
    multiplier_ = engine::Node::create();
    multiplier_->setAnchorPoint({0, 1});
    multiplier_->setPosition(0, static_cast<float>(y0));
    addChild(multiplier_, 1);

    auto* watermark = engine::Sprite::create("shuiyin_LM.png");
    watermark->setAnchorPoint({0.5f, 0});
    watermark->setPosition(vw / 2, static_cast<float>(y0 - 596));
    addChild(watermark, 0);

    energy_ = getText("", kWhite, 36);
    energy_->setPosition(vw / 2, 390);
    addChild(energy_, 1);

    ButtonHandler press(this, &LingMaiScene::butnAction);
    // The gourd's number serves as the button's tag, which is how butnAction tells the two apart.
    // At a width of 640 they stand at 200 and 440, and being 200 wide they leave a gap of 40.
    wooden_ = createActionButton(language_->getString("ling_mai_butn_muhulu"), ActionLook::Free, vein::kWoodenGourd,
                                 {static_cast<float>(static_cast<int>(vw / 2 - 120)), 272}, press, kButtonSize);
    golden_ = createActionButton(language_->getString("ling_mai_butn_jinhulu"), ActionLook::Paid, vein::kGoldenGourd,
                                 {static_cast<float>(static_cast<int>(vw / 2 + 120)), 272}, press, kButtonSize);
    for (engine::ControlButton* button : {wooden_, golden_}) {
        addChild(button, 1);
        // The badge has to be in place before the first reply, as showGourd looks it up by its tag
        // and adds none itself.
        geticon_notif(button);
    }
    golden_->setEnabled(false);  // until its price has come
    return true;
}

void LingMaiScene::geticon_notif(engine::ControlButton* button) {
    if (!button) return;
    auto* badge = engine::Node::create();
    // Close to the top right corner of a button of 200 by 86.
    badge->setPosition(194, 80);
    auto* background = engine::NineSliceSprite::create("icon_notify.png", kBadgeCaps);
    // The background gets its final size in showGourd, once the count it must hold is known.
    badge->addChild(background, 0, kBadgeBackground);
    auto* count = engine::Label::create("0", "Arial", 36);
    count->setColor(kWhite);
    count->setPosition(-3, 4);
    badge->addChild(count, 1, kBadgeLabel);
    button->addChild(badge, 1, kBadgeTag);
}

void LingMaiScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "nimbus_info", &LingMaiScene::nimbus_info);
    engine::observe(this, "gather_nimbus", &LingMaiScene::gather_nimbus);
}

void LingMaiScene::loadSceneData() { Module_Mobile::getInstance()->sendNimbus_info(); }

void LingMaiScene::nimbus_info(Dictionary* reply) {
    if (!reply) return;
    // The price and its flag are set before upTimesData, because showGourd reads the flag to
    // decide whether the golden button may be pressed.
    goldenPrice_ = reply->u16("need_ingot");
    priceKnown_ = true;
    upTimesData(reply);
}

void LingMaiScene::gather_nimbus(Dictionary* reply) {
    if (!reply) return;
    // The gourd is taken from the requests out rather than from the last tap, since the other
    // gourd may have been sent before this reply came.
    const vein::GatherMessage message =
        vein::gatherMessage(reply->u32("award_nimbus"), gourdAnswered(), reply->u8("is_lucky"));
    multiplier_->setVisible(message.foundVein);
    showMessage(message.text);
    // A gather's reply carries the price of the following golden gather, in a field other than the
    // one nimbus_info reads.
    goldenPrice_ = reply->u16("need_ingot_next");
    priceKnown_ = true;
    upTimesData(reply);
}

// Both replies must carry these fields, as everything here is overwritten on each call.
void LingMaiScene::upTimesData(Dictionary* reply) {
    upLingMaiBeiShu(reply->u8("buff_time"));
    energy_->setString(vein::energyText(reply->u32("nimbus_num")));
    showGourd(wooden_, vein::kWoodenGourd, reply->u16("p_gather_num"));
    showGourd(golden_, vein::kGoldenGourd, reply->u16("y_gather_num"));
}

void LingMaiScene::showGourd(engine::ControlButton* button, int gourd, int left) {
    engine::Node* badge = button->getChildByTag(kBadgeTag);
    // The button and its badge are first put back to the usable state, so a gourd that was spent
    // recovers when a later reply gives it gathers again. The golden one also needs its price.
    button->setEnabled(gourd != vein::kGoldenGourd || priceKnown_);
    if (badge) badge->setVisible(true);
    const char* picture = ownPicture(gourd);
    if (vein::gourdSpent(left)) {
        button->setEnabled(false);
        if (badge) badge->setVisible(false);
        picture = look::kExhaustedButton;
    } else if (badge) {
        if (auto* count = badge->childByTag<engine::Label>(kBadgeLabel)) count->setString(std::to_string(left));
    }
    // Disabled gets the same picture as Normal, so a golden button that only waits for its price
    // keeps its paid look, and the exhausted picture is left for a spent gourd.
    for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Disabled})
        button->setBackgroundForState(buttonPicture(picture), state);
    button->setPreferredSize(kButtonSize);
    if (!badge) return;
    auto* count = badge->childByTag<engine::Label>(kBadgeLabel);
    // Done after the count's text is set, because the width follows the label's new size.
    if (auto* background = badge->childByTag<engine::NineSliceSprite>(kBadgeBackground))
        background->setPreferredSize(
            {vein::badgeWidth(gourd, count ? count->contentSize().width : 0), vein::kBadgeSide});
}

void LingMaiScene::upLingMaiBeiShu(int multiplier) {
    // The old row goes first, so a multiplier that is not to be shown leaves the holder empty.
    multiplier_->removeAllChildren();
    if (!vein::showsMultiplier(multiplier)) return;
    engine::Node* row = labelRow(
        {{language_->getString("ling_mai_find_next_lingqi"), kWhite}, {"X" + std::to_string(multiplier), kYellow}}, 36,
        RowAlign::Centre);
    row->setPosition(engine::Director::shared().visibleSize().width / 2, 0);
    multiplier_->addChild(row);
}

void LingMaiScene::sendGather(int gourd) {
    lastGourd_ = gourd;
    // Read before the send, since sentSince takes it as the mark after which this gather went out.
    const std::uint64_t before = PINetwork::getInstance()->sentCount();
    Module_Mobile::getInstance()->sendGather_nimbus(
        engine::CocoData<unsigned char>::create(static_cast<unsigned char>(gourd)));
    gathers_.sentSince(before, gourd);
}

// Falls back on the gourd sent last when no gather is on record; that is -1 until the first one is
// sent.
int LingMaiScene::gourdAnswered() {
    // The wooden and the golden gather are one action: a reply answers the oldest one out.
    return gathers_.answered().value_or(lastGourd_);  // a reply that answers no gather of this screen
}

void LingMaiScene::butnAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->tag() == vein::kWoodenGourd) {
        sendGather(vein::kWoodenGourd);
    } else if (button->tag() == vein::kGoldenGourd) {
        // The confirmation names the price, so without one there is nothing to ask.
        if (!priceKnown_) return;
        showSpendMesg(
            goldenPrice_,
            [this](engine::Object* type) {
                // The gourd passed to showSpendMesg comes back here as the argument; if it holds
                // no integer, the golden gourd is used.
                sendGather(static_cast<int>(engine::integerOf(type).value_or(vein::kGoldenGourd)));
            },
            engine::CocoData<unsigned char>::create(vein::kGoldenGourd));
    }
}
