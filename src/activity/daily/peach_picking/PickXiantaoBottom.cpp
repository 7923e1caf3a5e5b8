/*
 * Builds a fixed panel of 720 by 270 from labels, one button and a top line, and offers methods
 * that change the numbers on it. Values stand to the right of their captions, so their x is
 * measured from the caption's width, which depends on the language text. PickXiantaoScene sets
 * itself as delegate and feeds in the level and counts from its replies; the summon press goes
 * back to it through action(), and the panel sends no request itself.
 */
#include "activity/daily/peach_picking/PickXiantaoBottom.h"

#include "activity/daily/peach_picking/PeachRules.h"
#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kSpendColour{243, 151, 0};
constexpr engine::Color3 kCaptionColour{233, 208, 132};
constexpr std::uint8_t kShadeOpacity = 109;
constexpr engine::Size kSummonSize{154, 86};
}  // namespace

bool PickXiantaoBottom::init() {
    if (!BasicNode::init()) return false;
    setContentSize(kSize);
    LanguageManage* language = LanguageManage::getInstance();
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, kShadeOpacity), kSize.width, kSize.height), 0);

    spend_ = getText("", kSpendColour, look::kTitleSize);
    spend_->setAnchorPoint(Vec2(0, 0.5f));
    spend_->setPosition(17, 202);
    addChild(spend_, 1);

    summon_ = createActionButton(language->getString("zahi_xian_tao_zhao_huan"), ActionLook::Paid, kSummonTag,
                                 Vec2(626, 202), ButtonHandler(this, &PickXiantaoBottom::action), kSummonSize);
    addChild(summon_, 1);

    // The caption is made first because its measured width places what follows: a width of 120
    // puts the value at 142 and the next caption at 237, which leaves the value 95 units.
    engine::Label* deployedCaption = addCaption(language->getString("zahi_xian_tao_ren_shu"), 17, 136);
    deployed_ = getText("0", look::kWhiteTitle, look::kTitleSize);
    deployed_->setAnchorPoint(Vec2(0, 0.5f));
    deployed_->setPosition(17 + deployedCaption->contentSize().width + 5, 136);
    addChild(deployed_, 1);
    const float monkeyX = 17 + deployedCaption->contentSize().width + 100;
    engine::Label* monkeyCaption = addCaption(language->getString("zahi_xian_tao_da_sheng"), monkeyX, 136);
    monkeys_ = getText("0", look::kWhiteTitle, look::kTitleSize);
    monkeys_->setAnchorPoint(Vec2(0, 0.5f));
    monkeys_->setPosition(monkeyX + monkeyCaption->contentSize().width + 5, 136);
    addChild(monkeys_, 1);

    engine::Label* levelCaption = addCaption(language->getString("zahi_xian_tao_xiao_leve1"), 17, 70);
    level_ = getText("0", look::kWhiteTitle, look::kTitleSize);
    level_->setAnchorPoint(Vec2(0, 0.5f));
    level_->setPosition(17 + levelCaption->contentSize().width, 70);
    addChild(level_, 1);
    // The x of 0 is a start value; upTaoshuLeve() moves the unit behind the number, so both labels
    // must exist before it is called.
    levelUnit_ = addCaption(language->getString("zahi_xian_tao_xiao_leve2"), 0, 70);
    upTaoshuLeve(0);

    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setContentSize(engine::Size(kSize.width, 4));
        line->setAnchorPoint(Vec2(0, 0));
        // With the anchor at the lower left corner, a y of 266 makes the line cover the top 4
        // units of the panel.
        line->setPosition(0, kSize.height - 4);
        addChild(line, 1);
    }
    upSpend(peach::kSummonIngots);
    return true;
}

engine::Label* PickXiantaoBottom::addCaption(const std::string& text, float x, float y) {
    engine::Label* label = getText(text, kCaptionColour, look::kTitleSize);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(x, y);
    addChild(label, 1);
    return label;
}

void PickXiantaoBottom::upTaoshuLeve(int level) {
    level_->setString(std::to_string(peach::shownTreeLevel(level)));
    // Measured after the text is set, since the number's width changes: level 5 shows 95, level 6
    // shows 100.
    levelUnit_->setPositionX(level_->position().x + level_->contentSize().width + 2);
}

void PickXiantaoBottom::upSpend(int ingots) {
    LanguageManage* language = LanguageManage::getInstance();
    spend_->setString(language->getString("ZCSF_xiaohao") + std::to_string(ingots) +
                      language->getString("zahi_xian_tao_zhao_huan_da_sheng"));
}

void PickXiantaoBottom::upRengShu(int deployed, int monkeys) {
    deployed_->setString(std::to_string(deployed));
    monkeys_->setString(std::to_string(monkeys));
}

void PickXiantaoBottom::action(engine::Object*) {
    // Without a delegate a press does nothing.
    if (delegate_) delegate_->pickXiantaoBottom();
}
