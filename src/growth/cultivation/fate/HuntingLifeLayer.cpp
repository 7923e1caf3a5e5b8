/*
 * Lays out the hunting controls from top to bottom, each row placed by the height of the one
 * above, and passes a tap on the start button to the layer's delegate. initView builds everything
 * once; afterwards upTadyTimes rewrites the free-hunts row when a new count arrives. Both menus
 * report their opening and closing to this layer, which then decides whether the start button
 * takes touches. The start button's height is known only after initView, and the owner needs it to
 * place the result list.
 */
#include "growth/cultivation/fate/HuntingLifeLayer.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "growth/cultivation/fate/FateRules.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/util/UIUtils.h"

namespace {

constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kCount{0, 255, 0};
constexpr engine::Color3 kRowText{243, 151, 0};
constexpr int kRowFont = 36;
constexpr int kCoinMenuWidth = 222;
constexpr int kCoinListHeight = 318;
constexpr int kMergeMenuWidth = 160;
constexpr int kMergeListHeight = 160;
constexpr float kGap = 10;

struct TellerHead {
    float x;
    const char* nameKey;
    const char* image;
};
// The heads stand 140 apart, from 80 to 640, which leaves 80 on either side of a 720 wide screen.
constexpr TellerHead kTellers[] = {
    {80, "lie_ming_ti_ZYX", "avator_ZYX.png"},  {220, "lie_ming_ti_XXN", "avator_XXN.png"},
    {360, "lie_ming_ti_ZC", "avator_ZC.png"},   {500, "lie_ming_ti_ZDL", "avator_ZDL.png"},
    {640, "lie_ming_ti_JZY", "avator_JZY.png"},
};

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

engine::Label* rowText(const std::string& s) {
    engine::Label* label = getText(s, kRowText, kRowFont);
    // Anchored at the left middle, so x is the label's left edge and the pieces of a row can be
    // placed by adding up widths.
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

bool HuntingLifeLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void HuntingLifeLayer::initView() {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width;
    const float h = visible.height;
    setContentSize({w, h - 90});

    // Free hunts left today.
    timesRow_ = engine::Node::create();
    timesRow_->setPosition(0, static_cast<float>(static_cast<int>(h - 114 - 54)));
    addChild(timesRow_);
    // The row's node has to exist by now, or the call would do nothing.
    upTadyTimes(fate::kFirstFreeHunts);

    // "花费 [coins] 铜钱自动猎命"
    const float y1 = timesRow_->position().y - 90;
    engine::Label* spend = rowText(text("ling_qu_JL_fan_bei1"));
    engine::Label* autoHunt = rowText(text("lie_ming_ti_shi_2"));
    const int w1 = static_cast<int>(spend->contentSize().width);
    const float x1 =
        static_cast<float>(static_cast<int>((w - kCoinMenuWidth - w1 - autoHunt->contentSize().width) / 2));
    spend->setPosition(x1, y1);
    addChild(spend);
    menu_ = DropDownChooseMenu::create();
    menu_->initView(kCoinMenuWidth, kCoinListHeight);
    menu_->setTag(kMenuTag);
    // Both menus carry the same tag and report here, so the callback asks the menus themselves
    // rather than its arguments.
    menu_->setLayerDelegate(this);
    menu_->setPosition(x1 + w1 + kGap, y1);
    // Drawn above the merge menu (1) and the plain labels and heads, so that the open coin list
    // covers what lies below it.
    addChild(menu_, 2);
    autoHunt->setPosition(x1 + w1 + kGap + kCoinMenuWidth + kGap, y1);
    addChild(autoHunt);

    // The five tellers.
    const float y2 = static_cast<float>(static_cast<int>(y1 - 106));
    for (const TellerHead& t : kTellers) {
        engine::Node* head = getHeedIcon(t.image, t.nameKey);
        head->setPosition(t.x, y2);
        addChild(head);
    }

    // "自动拾取并合成 [紫色|金色] 以下命格"
    const float y3 = y2 - 196;
    engine::Label* merge = rowText(text("lie_ming_ti_shi_3"));
    engine::Label* below = rowText(text("lie_ming_ti_shi_4"));
    const float w3 = merge->contentSize().width;
    // The 20 is the two gaps beside the menu. On a 720 wide screen, labels of 200 and 100 give
    // (720 - 160 - 200 - 100 - 20) / 2 = 120, and the row ends at 600, with 120 left on the right.
    const float x3 =
        static_cast<float>(static_cast<int>((w - kMergeMenuWidth - w3 - below->contentSize().width - 20) / 2));
    merge->setPosition(x3, y3);
    addChild(merge);
    colorMenu_ = DropDownChooseMenu::create();
    colorMenu_->initView(kMergeMenuWidth, kMergeListHeight);
    colorMenu_->setTag(kMenuTag);
    colorMenu_->setLayerDelegate(this);
    // The order is a rule: fate::mergeType reads row 0 as purple and row 1 as gold, so swapping
    // the texts would send the wrong choice.
    colorMenu_->setList({text("lie_ming_ti_zhishe"), text("lie_ming_ti_jinshe")});
    colorMenu_->setPosition(x3 + w3 + kGap, y3);
    addChild(colorMenu_, 1);
    below->setPosition(x3 + w3 + kGap + kMergeMenuWidth + kGap, y3);
    addChild(below);

    // Start.
    startY_ = y2 - 304;
    butn_ = createActionButton(text("lie_ming_ti_kai_shi_lie_ming"), ActionLook::Free, kStartTag,
                               {static_cast<float>(static_cast<int>(w / 2)), startY_},
                               ButtonHandler(this, &HuntingLifeLayer::action), {200, 86});
    addChild(butn_);
}

void HuntingLifeLayer::upTadyTimes(int times) {
    if (!timesRow_) return;
    // The labels are made anew each time because the number's width moves the text behind it;
    // pointers to the old ones must not be kept.
    timesRow_->removeAllChildren();
    engine::Label* pieces[] = {
        getText(text("lie_ming_ti_shi_5"), kWhite, kRowFont),
        getText(std::to_string(fate::shownFreeHunts(times)), kCount, kRowFont),
        getText(" " + text("dan_ge_chi"), kWhite, kRowFont),
    };
    float x = 0;
    for (engine::Label* piece : pieces) {
        piece->setAnchorPoint({0, 0.5f});
        piece->setPosition(x, 0);
        timesRow_->addChild(piece);
        x += piece->contentSize().width;
    }
    // After the loop x is the width of the whole row: pieces of 300, 40 and 60 add up to 400, and
    // the row starts at (720 - 400) / 2 = 160.
    timesRow_->setPositionX(static_cast<float>(static_cast<int>((720 - x) / 2)));
}

engine::Node* HuntingLifeLayer::getHeedIcon(const char* image, const char* nameKey) {
    engine::Sprite* head = engine::Sprite::create(image);
    // A picture that cannot be made gives an empty node, so initView can place the result without
    // a check; that teller then has no name either.
    if (!head) return engine::Node::create();
    engine::Label* name = engine::Label::create(text(nameKey), "Arial_Bold", 36);
    name->setPosition(60, -32);
    head->addChild(name);
    return head;
}

void HuntingLifeLayer::layerActionDelegate(int, int, engine::Object*) {
    // Either menu hangs over the button while open; it takes touches again once both are shut.
    const bool open = (menu_ && menu_->isOpen()) || (colorMenu_ && colorMenu_->isOpen());
    // The request counts as well as the menus: closing a menu while a hunt is out must not bring
    // the button back.
    if (butn_) butn_->setEnabled(!open && !requestIsOut(kHuntRequest));
}

void HuntingLifeLayer::action(engine::Object*) {
    // The delegate gets the layer's own tag and 1; without a delegate the tap has no effect.
    if (LayerActionDelegate* delegate = getLayerDelegate()) delegate->layerActionDelegate(tag(), 1, nullptr);
}
