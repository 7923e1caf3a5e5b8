#include "activity/daily/falling_sky/HappinessFallingSkyLayer.h"

#include <algorithm>
#include "engine/core/Log.h"

#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/DragWatch.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;
using engine::Vec2;

namespace {
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kTitle{243, 151, 0};
constexpr engine::Color3 kTotal{0, 255, 0};
constexpr engine::Size kButtonSize{200, 86};
constexpr float kButtonY = -216;
constexpr float kRowStep = 81;
constexpr float kBottomBoxHeight = 346;
constexpr int kMenuWidth = 370;
constexpr int kMenuListHeight = 388;
constexpr int kLineSize = 36;
constexpr std::uint8_t kFaint = 76;

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

engine::Label* line(const std::string& s, engine::Color3 colour, Vec2 anchor) {
    engine::Label* label = getText(s, colour, kLineSize);
    label->setAnchorPoint(anchor);
    return label;
}
}  // namespace

bool HappinessFallingSkyLayer::init(engine::Size size) {
    if (!BasicCCLayer::init()) return false;
    setContentSize(size);
    return true;
}

void HappinessFallingSkyLayer::initView() {
    const float w = contentSize().width, h = contentSize().height;
    const float c = static_cast<float>(static_cast<int>(w / 2));
    fish_ = engine::Sprite::create("shuiyin_XCTJ_1.png");
    fish_->setOpacity(0);
    fish_->setPosition(c, static_cast<float>(static_cast<int>(h - 309)));
    addChild(fish_);

    const float y = fish_->position().y - 364;
    rewardBox_ = engine::Node::create();
    rewardBox_->setContentSize(engine::Size(w, 200));
    rewardBox_->setAnchorPoint(Vec2(0, 0));
    rewardBox_->setPosition(0, y);
    addChild(rewardBox_);

    bottomBox_ = engine::Node::create();
    bottomBox_->setAnchorPoint(Vec2(0, 0));
    bottomBox_->setContentSize(engine::Size(w, kBottomBoxHeight));
    bottomBox_->setPosition(0, y);
    addChild(bottomBox_, 1);
    if (auto* rule = engine::Sprite::create("line_list.png")) {
        rule->setPosition(c, 0);
        bottomBox_->addChild(rule);
    }
    myFishBOX_ = engine::Node::create();
    myFishBOX_->setContentSize(engine::Size(w, 36));
    myFishBOX_->setAnchorPoint(Vec2(0, 0.5f));
    myFishBOX_->setPosition(0, -50);
    bottomBox_->addChild(myFishBOX_);

    auto make = [this, c](const char* key, ActionLook look, int tag, float x) {
        engine::ControlButton* b =
            createActionButton(text(key), look, tag, Vec2(x, kButtonY),
                               ButtonHandler(this, &HappinessFallingSkyLayer::action), kButtonSize);
        (void)c;
        return engine::Ref<engine::ControlButton>(b);
    };
    drowFish_ = make("XCTJT_hualongyu", ActionLook::Free, kDraw, c);
    blowFhis_ = make("XCTJT_chuilongyu", ActionLook::Paid, kBlow, c + 110);
    smallHarvest_ = make("XCTJT_xiaoyoushouhuo", ActionLook::Free, kSmallHarvest, c);
    fullHarvest_ = make("XCTJT_manzhaiergui", ActionLook::Free, kFullHarvest, c);
    charge_ = make("XCTJT_jianhaojiushou", ActionLook::Free, kCharge, c - 110);
    buttonRow_ = engine::Node::create();
    bottomBox_->addChild(buttonRow_, 1);
    for (engine::ControlButton* b :
         {drowFish_.get(), blowFhis_.get(), smallHarvest_.get(), fullHarvest_.get(), charge_.get()})
        buttonRow_->addChild(b);
    showButtons(falling_sky::Offer::Draw);

    // The one-key box and the blow count, between the token line and the buttons.
    oneKeyBox_ = CheckBoxWithText::create();
    oneKeyBox_->setTitel(text("XCTJT_yijian_hualong"));
    const float boxWidth = oneKeyBox_->contentSize().width;
    const float boxX = static_cast<float>(static_cast<int>((w - kMenuWidth - boxWidth) / 2));
    oneKeyBox_->setPosition(boxX, -120);
    bottomBox_->addChild(oneKeyBox_, 2);
    blowChoice_ = DropDownChooseMenu::create();
    blowChoice_->initView(kMenuWidth, kMenuListHeight);
    blowChoice_->setList(
        {text("XCTJT_menu1"), text("XCTJT_menu2"), text("XCTJT_menu3"), text("XCTJT_menu4"), text("XCTJT_menu5")});
    blowChoice_->setLayerId(kMenuLayerId);
    blowChoice_->setPosition(boxX + boxWidth + 10, -120);
    bottomBox_->addChild(blowChoice_, 3);

    tipsFish_ = getText(text("XCTJT_tishi_1"), kWhite, kLineSize);
    tipsFish_->setPosition(c, -314);
    bottomBox_->addChild(tipsFish_);
    // The token line waits for the server's count; until then there is nothing to draw with.
    drowFish_->setEnabled(false);
}

void HappinessFallingSkyLayer::action(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || listWasDragged(button)) return;
    report(button->tag(), nullptr);
}

void HappinessFallingSkyLayer::setButnState(bool on) {
    for (engine::ControlButton* b :
         {drowFish_.get(), blowFhis_.get(), smallHarvest_.get(), fullHarvest_.get(), charge_.get()})
        b->setEnabled(on && (b != drowFish_.get() || tokens_ != 0));
}

void HappinessFallingSkyLayer::hidAllButn() {
    for (engine::ControlButton* b :
         {drowFish_.get(), blowFhis_.get(), smallHarvest_.get(), fullHarvest_.get(), charge_.get()})
        b->setVisible(false);
}

void HappinessFallingSkyLayer::showButtons(falling_sky::Offer offer) {
    hidAllButn();
    switch (offer) {
        case falling_sky::Offer::Draw: drowFish_->setVisible(true); break;
        case falling_sky::Offer::FullHarvest: fullHarvest_->setVisible(true); break;
        case falling_sky::Offer::SmallHarvest: smallHarvest_->setVisible(true); break;
        case falling_sky::Offer::BlowOrCollect:
            charge_->setVisible(true);
            blowFhis_->setVisible(true);
            break;
    }
}

void HappinessFallingSkyLayer::upMyFish(int tokens) {
    tokens_ = tokens;
    myFishBOX_->removeAllChildren();
    engine::Node* row =
        labelRow({{text("XCTJT_tishi_4"), kYellow}, {std::to_string(tokens), kWhite}, {text("dan_ge_ge"), kYellow}},
                 kLineSize, RowAlign::Centre);
    row->setPosition(contentSize().width / 2, 18);
    myFishBOX_->addChild(row);
    drowFish_->setBackgroundForState(
        engine::NineSliceSprite::create(tokens != 0 ? look::kFreeButton : look::kExhaustedButton, look::kButtonCaps),
        engine::ControlState::Normal);
    drowFish_->setPreferredSize(kButtonSize);
    drowFish_->setEnabled(tokens != 0);
}

void HappinessFallingSkyLayer::upFishImage(int image) {
    const Vec2 at = fish_->position();
    engine::Sprite* next = engine::Sprite::create(falling_sky::fishPicture(image));
    if (!next) return;
    next->setPosition(at);
    next->setOpacity(falling_sky::fishPictureIsFaint(image) ? kFaint : 255);
    fish_->removeFromParent();
    fish_ = next;
    addChild(fish_);
}

// Lines two a row: the first ends 100 left of the middle, the second starts 100 right of it;
// the first two of a block are white, the others yellow.
static void layLines(engine::Node* on, const std::vector<std::string>& lines, float top, float width) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool left = i % 2 == 0;
        engine::Label* l = line(lines[i], i < 2 ? kWhite : kYellow, left ? Vec2(1, 0.5f) : Vec2(0, 0.5f));
        l->setPosition(left ? width / 2 - 100 : width / 2 + 100, top - kRowStep * static_cast<float>(i / 2));
        on->addChild(l);
    }
}

engine::Node* HappinessFallingSkyLayer::createRewardItem0(Dictionary& entry) {
    const float width = contentSize().width;
    const std::vector<std::string> lines = falling_sky::awardLines(falling_sky::awardOf(entry));
    const float n = static_cast<float>(lines.size());
    const float a = static_cast<float>(static_cast<int>(lines.size() / 2 + lines.size() % 2)) * kRowStep;
    (void)n;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, a + 109));
    engine::Label* title = getText(entry.text("fishTitel"), kTitle, 68);
    title->setPosition(width / 2, a + 75);
    node->addChild(title);
    layLines(node, lines, a - 25, width);
    return node;
}

engine::Node* HappinessFallingSkyLayer::createRewardItem1(Dictionary& entry, int index) {
    const float width = contentSize().width;
    const std::vector<std::string> lines = falling_sky::awardLines(falling_sky::runAwardOf(entry));
    const float height = static_cast<float>(static_cast<int>(lines.size() / 2 + lines.size() % 2) + 1) * kRowStep;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    engine::Label* head = line(
        text("dan_ge_di") + std::to_string(index + 1) + text("XCTJT_tishi_2") + ": (" + entry.text("fishTitel") + ")",
        kWhite, Vec2(0, 0.5f));
    head->setPosition(static_cast<float>(static_cast<int>(width / 2 - 260)), height - 34);
    node->addChild(head);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool left = i % 2 == 0;
        engine::Label* l = line(lines[i], i < 2 ? kWhite : kYellow, left ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
        l->setPosition(left ? width / 2 - 260 : width / 2 + 260, height - 115 - kRowStep * static_cast<float>(i / 2));
        node->addChild(l);
    }
    return node;
}

engine::Node* HappinessFallingSkyLayer::createTotal(const std::vector<Dictionary*>& entries) {
    const float width = contentSize().width;
    std::vector<falling_sky::Award> awards;
    for (Dictionary* e : entries) awards.push_back(falling_sky::runAwardOf(*e));
    const std::vector<std::string> lines = falling_sky::awardLines(falling_sky::sum(awards));
    const std::size_t rows = std::max<std::size_t>(1, lines.size() / 2 + lines.size() % 2);
    const float a = static_cast<float>(rows) * kRowStep;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, a));
    engine::Label* label = line(text("XCTJT_tishi_3"), kTotal, Vec2(0, 0.5f));
    const float x0 = width / 2 - 260;
    label->setPosition(x0, a - 34);
    node->addChild(label);
    float firstEnd = x0 + label->contentSize().width + 10;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float y = a - 34 - kRowStep * static_cast<float>(i / 2);
        engine::Label* l = line(lines[i], i < 2 ? kWhite : kYellow, Vec2(0, 0.5f));
        if (i == 0) {
            l->setPosition(firstEnd, y);
            firstEnd += l->contentSize().width;
        } else if (i == 1) {
            l->setAnchorPoint(firstEnd > width / 2 ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
            l->setPosition(firstEnd > width / 2 ? firstEnd + 10 : width / 2 + 260, y);
        } else {
            const bool left = i % 2 == 0;
            l->setAnchorPoint(left ? Vec2(0, 0.5f) : Vec2(1, 0.5f));
            l->setPosition(left ? x0 : width / 2 + 260, y);
        }
        node->addChild(l);
    }
    return node;
}

engine::Node* HappinessFallingSkyLayer::creatNodeList(const std::vector<Dictionary*>& entries) {
    const float width = contentSize().width;
    std::vector<engine::Node*> blocks{createTotal(entries)};
    for (std::size_t i = 0; i < entries.size(); ++i)
        blocks.push_back(createRewardItem1(*entries[i], static_cast<int>(i)));
    float height = 0;
    for (engine::Node* b : blocks) height += b->contentSize().height;
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    float top = height;
    for (engine::Node* b : blocks) {
        top -= b->contentSize().height;
        b->setPosition(0, top);
        node->addChild(b);
    }
    return node;
}

void HappinessFallingSkyLayer::upRewardBox(const std::vector<Dictionary*>& entries, RewardMode mode) {
    rewardBox_->removeAllChildren();
    if (entries.empty()) return;
    engine::Node* content = mode == RewardMode::Fish ? createRewardItem0(*entries.front()) : creatNodeList(entries);
    rewardBox_->setContentSize(content->contentSize());
    rewardBox_->addChild(content);
    upSit();
}

void HappinessFallingSkyLayer::upSit() {
    const float height = rewardBox_->contentSize().height + 398 + kBottomBoxHeight + 160;
    setContentSize(engine::Size(contentSize().width, height));
    fish_->setPositionY(height - 249);
    const float y = fish_->position().y - 149 - rewardBox_->contentSize().height;
    rewardBox_->setPositionY(y);
    bottomBox_->setPositionY(y);
}
