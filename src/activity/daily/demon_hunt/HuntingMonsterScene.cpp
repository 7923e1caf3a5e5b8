#include "activity/daily/demon_hunt/HuntingMonsterScene.h"

#include "activity/daily/demon_hunt/HuntRules.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr const char* kItemTemplate = "item";
constexpr engine::Color3 kAwardColour{255, 255, 0};
constexpr engine::Size kButtonSize{200, 86};

void setBackground(engine::ControlButton* button, const char* image) {
    if (auto* background = engine::NineSliceSprite::create(image, look::kButtonCaps))
        button->setBackgroundForState(background, engine::ControlState::Normal);
}
}  // namespace

bool HuntingMonsterScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("lie_yao_titel"));
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float b = static_cast<float>(static_cast<int>(visible.height - 6 - 590 - 102));
    if (auto* mark = engine::Sprite::create("shuiyin_LY.png")) {
        mark->setAnchorPoint(Vec2(0.5f, 0));
        mark->setPosition(visible.width / 2, b);
        addChild(mark, 1);
    }
    awards_ = engine::Node::create();
    awards_->setAnchorPoint(Vec2(0, 1));
    awards_->setPosition(0, b - 60);
    addChild(awards_, 1);
    left_ = createActionButton(language_->getString("lie_yao_butn1"), ActionLook::Free, hunt::kFree,
                               Vec2(static_cast<float>(static_cast<int>(visible.width / 2 - 10 - 100 - 10)), 229),
                               ButtonHandler(this, &HuntingMonsterScene::butnAction), kButtonSize);
    right_ = createActionButton(language_->getString("lie_yao_butn2"), ActionLook::Paid, hunt::kIngots,
                                Vec2(static_cast<float>(static_cast<int>(10 + visible.width / 2 + 100 + 10)), 229),
                                ButtonHandler(this, &HuntingMonsterScene::butnAction), kButtonSize);
    addChild(left_, 1);
    addChild(right_, 1);
    return true;
}

void HuntingMonsterScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::observe(this, "open_hunt_demon", &HuntingMonsterScene::open_hunt_demon);
    engine::observe(this, "hunt_demon", &HuntingMonsterScene::hunt_demon);
}

void HuntingMonsterScene::loadSceneData() {
    whenTemplatesStored({kItemTemplate}, [] { Module_Mobile::getInstance()->sendOpen_hunt_demon(); });
}

void HuntingMonsterScene::open_hunt_demon(Dictionary* reply) {
    if (!reply) return;
    ingotPrice_ = reply->u16("need_ingot");
    upHuntingTimesData(reply);
}

void HuntingMonsterScene::hunt_demon(Dictionary* reply) {
    if (!reply) return;
    ingotPrice_ = reply->u16("need_ingot_next");
    upHuntingTimesData(reply);
    UpawardList(reply);
}

void HuntingMonsterScene::upHuntingTimesData(Dictionary* reply) {
    const hunt::LeftButton left = hunt::leftButton(reply->u8("free_times"), reply->u8("coin_times"));
    left_->setTitleForState(language_->getString(left.titleKey), engine::ControlState::Normal);
    left_->setTag(left.tag);
    left_->setEnabled(left.live);
    setBackground(left_, left.live ? look::kFreeButton : look::kExhaustedButton);
    setButtonBadge(left_, left.badge);

    const hunt::RightButton right = hunt::rightButton(reply->u8("ingot_times"));
    right_->setEnabled(right.live);
    setBackground(right_, right.live ? look::kPaidButton : look::kExhaustedButton);
    setButtonBadge(right_, right.badge);
}

void HuntingMonsterScene::UpawardList(Dictionary* reply) {
    awards_->removeAllChildren();
    const hunt::AwardWords words{language_->getString("user_coin"), language_->getString("user_skill"),
                                 language_->getString("user_long_yu_ling")};
    std::vector<std::string> awards;
    for (Dictionary* element : reply->list("award_list")) {
        Dictionary* award = element->dict("hunt_demon.award_info");
        if (!award) award = element;  // a record that adds no bytes: the flat shape alike
        const std::int64_t item = award->number("item_id");
        if (auto text = hunt::awardText(award->u8("award_type"), templateName(kItemTemplate, item),
                                        award->number("number"), words))
            awards.push_back(*text);
    }
    const std::string message =
        hunt::awardMessage(awards, reply->u8("is_lucky") != 0 ? language_->getString("lie_yao_message") : "");
    if (!message.empty()) showMessage(message);
    const float width = engine::Director::shared().visibleSize().width;
    for (std::size_t i = 0; i < awards.size(); ++i) {
        auto* label = getText(awards[i], kAwardColour, look::kTitleSize);
        const hunt::Place place = hunt::awardPlace(i, width);
        label->setAnchorPoint(Vec2(place.leftAligned ? 0.f : 1.f, 0.5f));
        label->setPosition(place.x, place.y);
        awards_->addChild(label);
    }
}

void HuntingMonsterScene::butnAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    if (userModel_->packIsFull()) {
        showMessage(language_->getString("BEI_BAO_YI_MANG"));
        return;
    }
    const int kind = button->tag();
    if (kind == hunt::kFree || kind == hunt::kCoins) {
        oneRequest(button, [kind] {
            Module_Mobile::getInstance()->sendHunt_demon(
                engine::CocoData<unsigned char>::create(static_cast<unsigned char>(kind)));
        });
    } else if (kind == hunt::kIngots) {
        showSpendMesg(
            ingotPrice_,
            [](engine::Object*) {
                Module_Mobile::getInstance()->sendHunt_demon(engine::CocoData<unsigned char>::create(hunt::kIngots));
            },
            nullptr);
    }
}
