#include "activity/daily/cornucopia/CornucopiaLayer.h"

#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kCaption{241, 145, 73};
constexpr engine::Color3 kCount{0, 255, 0};
constexpr engine::Color3 kAmount{255, 255, 0};
constexpr engine::Color3 kPlain{255, 255, 255};
constexpr engine::Size kButtonSize{200, 86};
}  // namespace

bool CornucopiaLayer::init(engine::Size size) {
    if (!BasicCCLayer::init()) return false;
    setContentSize(size);
    return true;
}

void CornucopiaLayer::initView() {
    const engine::Size size = contentSize();
    const float a = static_cast<float>(static_cast<int>(size.height - 100));
    usesLine_ = engine::Node::create();
    usesLine_->setPosition(0, a);
    addChild(usesLine_, 1);
    float c = a - 100;
    if (auto* bowl = engine::Sprite::create("shuiyin_JBP.png")) {
        c = static_cast<float>(static_cast<int>(a - (bowl->contentSize().height + 100)));
        bowl->setAnchorPoint(Vec2(0.5f, 0));
        bowl->setPosition(size.width / 2, c);
        addChild(bowl, 0);
    }
    addChild(createActionButton(LanguageManage::getInstance()->getString("ju_bao_peng_zhao_cai_jin_bao"),
                                ActionLook::Paid, kUseTag, Vec2(size.width / 2, c - 86),
                                ButtonHandler(this, &CornucopiaLayer::action), kButtonSize),
             1);
    priceLine_ = engine::Node::create();
    priceLine_->setPosition(0, c - 204);
    addChild(priceLine_, 1);
}

void CornucopiaLayer::upTimes(int usesLeft) {
    LanguageManage* texts = LanguageManage::getInstance();
    usesLine_->removeAllChildren();
    engine::Node* row = labelRow(
        {{texts->getString("ju_bao_peng_taday_times"), kCaption}, {std::to_string(usesLeft), kCount}, {"次", kCaption}},
        look::kTitleSize, RowAlign::Centre);
    row->setPosition(contentSize().width / 2, 18);
    usesLine_->addChild(row);
}

void CornucopiaLayer::upSpendCoins(int ingots, const std::string& coins) {
    LanguageManage* texts = LanguageManage::getInstance();
    priceLine_->removeAllChildren();
    engine::Node* row = labelRow(
        {{texts->getString("ling_qu_JL_fan_bei1"), kPlain},
         {std::to_string(ingots), kAmount},
         {std::string(texts->getString("ling_qu_JL_fan_bei2")) + "," + texts->getString("ju_bao_peng_huo_de"), kPlain},
         {coins, kAmount},
         {texts->getString("user_coin"), kPlain}},
        look::kTitleSize, RowAlign::Centre);
    row->setPosition(contentSize().width / 2, 18);
    priceLine_->addChild(row);
}

void CornucopiaLayer::action(engine::Object*) { report(kUseTag, nullptr); }
