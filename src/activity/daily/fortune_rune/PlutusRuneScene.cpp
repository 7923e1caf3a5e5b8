/*
 * Shows how many runes are left and what the next use costs and yields, and sends the uses the
 * player confirms. init builds empty boxes and hidden buttons, and loadSceneData asks for the
 * numbers. Each reply goes through upData, which stores the figures and redraws both boxes and the
 * buttons. A press runs from action to confirmUse, and the request goes out only from the dialog's
 * callback. The scene never works out counts or prices itself; it waits for the next reply.
 */
#include "activity/daily/fortune_rune/PlutusRuneScene.h"

#include "activity/daily/fortune_rune/RuneRules.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr engine::Color3 kHint{233, 208, 132};
constexpr engine::Color3 kPrice{241, 145, 73};
constexpr engine::Color3 kCount{0, 255, 0};
constexpr engine::Color3 kPlain{255, 255, 255};
constexpr engine::Size kButtonSize{200, 86};
constexpr engine::Rect kSpentCaps{23, 0, 1, 1};

// Switches touch and picture together. If the picture cannot be created the button keeps its old
// one, but the enabled state has changed already.
void setLook(engine::ControlButton* button, bool live) {
    if (!button) return;
    button->setEnabled(live);
    if (auto* background = live ? engine::NineSliceSprite::create(look::kPaidButton, look::kButtonCaps)
                                : engine::NineSliceSprite::create(look::kExhaustedButton, kSpentCaps))
        button->setBackgroundForState(background, engine::ControlState::Normal);
}
}  // namespace

bool PlutusRuneScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("ZCSF_tietl"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    // Base line just under the top bar, cut to whole pixels; the boxes, the hint and the buttons
    // are all placed down from it.
    const float b = static_cast<float>(static_cast<int>(visible.height - kBarHeight - 46 - 18));
    timesBox_ = engine::Node::create();
    timesBox_->setPosition(0, b);
    addChild(timesBox_, 1);
    spendBox_ = engine::Node::create();
    spendBox_->setPosition(0, b - 636);
    addChild(spendBox_, 1);
    if (auto* mark = engine::Sprite::create("shuiyin_ZCSF.png")) {
        mark->setPosition(visible.width / 2, b - 280);
        addChild(mark, 1);
    }
    auto* hint = getText(language_->getString("ZCSF_tips"), kHint, look::kTitleSize);
    hint->setPosition(visible.width / 2, b - 584);
    addChild(hint, 1);
    // The two buttons are 200 wide with centres 110 to either side of the middle, which leaves 20
    // between them. At a width of 720 the centres are 250 and 470.
    use_ = createActionButton(language_->getString("ZCSF_use"), ActionLook::Paid, kUse,
                              Vec2(static_cast<float>(static_cast<int>(visible.width / 2 - 100 - 10)), b - 733),
                              ButtonHandler(this, &PlutusRuneScene::action), kButtonSize);
    batch_ = createActionButton(language_->getString("ZCSF_use2"), ActionLook::Paid, kBatch,
                                Vec2(static_cast<float>(static_cast<int>(100 + visible.width / 2 + 10)), b - 733),
                                ButtonHandler(this, &PlutusRuneScene::action), kButtonSize);
    for (engine::ControlButton* button : {use_.get(), batch_.get()}) {
        // Both stay hidden until upTimes runs for the first reply, as there is no price to confirm
        // before that.
        button->setVisible(false);
        addChild(button, 1);
    }
    return true;
}

void PlutusRuneScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "rune_list", &PlutusRuneScene::rune_list);
    engine::observe(this, "rune_use", &PlutusRuneScene::rune_use);
    // A batch's result may come under either name.
    engine::observe(this, "batch_rune_use", &PlutusRuneScene::batch_rune_use);
}

void PlutusRuneScene::loadSceneData() { Module_Mobile::getInstance()->sendRune_list(); }

long long PlutusRuneScene::playerVip() const {
    Dictionary* info = userModel_->getGameUserInfo();
    // Without user info the level counts as 0, which keeps the batch closed.
    return info ? info->number("vip_level") : 0;
}

void PlutusRuneScene::upData(Dictionary* reply) {
    if (!reply) return;
    // These fields describe the next use, so they must be stored before the player can press
    // again; the dialogs quote them.
    runesLeft_ = reply->u16("remain_rune_count");
    price_ = reply->u16("next_rune_ingot");
    coins_ = reply->u32("next_rune_coins");
    batchPrice_ = reply->u16("batch_rune_ingot");
    batchCoins_ = reply->u32("batch_rune_coins");
    upSpendCoins(price_, coins_);
    upTimes(runesLeft_);
}

void PlutusRuneScene::rune_use(Dictionary* reply) {
    if (!reply) return;
    // The coins in the reply are those just gained, while upData reads the terms of the next use
    // from the same reply. Batch results take this path too.
    showMessage(language_->getString("ju_bao_peng_huo_de") + std::to_string(reply->u32("coins")) +
                language_->getString("user_coin"));
    upData(reply);
}

void PlutusRuneScene::upTimes(int runesLeft) {
    timesBox_->removeAllChildren();
    engine::Node* row = labelRow({{language_->getString("ZCSF_sheng_yu"), kPlain},
                                  {std::to_string(runesLeft), kCount},
                                  {language_->getString("ju_bao_peng_chi"), kPlain}},
                                 look::kTitleSize, RowAlign::Centre);
    row->setPosition(engine::Director::shared().visibleSize().width / 2, 18);
    timesBox_->addChild(row);
    // The level is read afresh on each redraw. With 3 runes left at VIP 5 the single use is live
    // and the batch greyed; with none left both are greyed.
    const rune::Buttons buttons = rune::buttonsFor(runesLeft, playerVip());
    use_->setVisible(true);
    batch_->setVisible(true);
    setLook(use_, buttons.useLive);
    setLook(batch_, buttons.batchLive);
}

void PlutusRuneScene::upSpendCoins(int ingots, long long coins) {
    spendBox_->removeAllChildren();
    auto* line = getText(language_->getString("ZCSF_xiaohao") + std::to_string(ingots) +
                             language_->getString("ZCSF_spend_tips") + std::to_string(coins),
                         kPrice, look::kTitleSize);
    line->setPosition(360, 0);
    spendBox_->addChild(line);
}

// The price goes into the text and also to showSpendMesg as a number, so both must come from the
// same use. send is a plain function pointer, so the callers' lambdas cannot capture the scene.
void PlutusRuneScene::confirmUse(int price, long long coins, void (*send)()) {
    const std::string text = language_->getString("ling_qu_JL_fan_bei1") + std::to_string(price) +
                             language_->getString("ling_qu_JL_fan_bei2") + "," +
                             language_->getString("ju_bao_peng_huo_de") + std::to_string(coins) +
                             language_->getString("user_coin") + "?";
    showSpendMesg(
        text, [send](engine::Object*) { send(); }, nullptr, price);
}

void PlutusRuneScene::action(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives 0, which matches neither button, so nothing happens.
    const int tag = node ? node->tag() : 0;
    if (tag == kUse) {
        confirmUse(price_, coins_, [] { Module_Mobile::getInstance()->sendRune_use(); });
    } else if (tag == kBatch) {
        // Checks the current level again instead of relying on how the button was last drawn.
        // Level 5 gets the message and no dialog.
        if (!rune::batchAllowed(playerVip())) {
            showMessage(language_->getString("message_content_NOT_ENOUGH_VIP_LEVEL"));
            return;
        }
        confirmUse(batchPrice_, batchCoins_, [] { Module_Mobile::getInstance()->sendBatch_rune_use(); });
    }
}
