/*
 * Sets up a vertical scroll area and, separately, a bet row whose button and drop-down head both
 * report to the row's delegate. The layer only prepares an empty list and content node; it does
 * not create rows itself. In the row, the sender tag tells the two inputs apart and the row is
 * passed as the object.
 */
#include "activity/contests/bets/WonderfulActionLayer.h"

#include "engine/graphics/Director.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr int kFontSize = 30;
constexpr float kHeadWidth = 450;
}  // namespace

bool WonderfulActionLayer::init() {
    if (!BasicCCLayer::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    // The bars' 204 comes off the visible height: 1280 would leave a view of 1076.
    const engine::Size view{visible.width, visible.height - kBarsHeight};
    setContentSize(view);
    setlist(engine::Array::create());
    content_ = engine::Node::create();
    // The content starts exactly as large as the view, so there is nothing to scroll until it is
    // made taller.
    content_->setContentSize(view);
    content_->setAnchorPoint({0, 0});
    content_->setPosition(0, 0);
    scroll_ = engine::ScrollView::create(view, content_);
    scroll_->setDirection(engine::ScrollDirection::Vertical);
    scroll_->setPosition(0, 0);
    scroll_->setContentOffset({0, 0});
    addChild(scroll_);
    return true;
}

bool WonderfulActionItem::init() {
    if (!BasicCCLayer::init()) return false;
    setContentSize(kSize);
    // The middle is 52, which puts the stage text at 74 and the target text at 30.
    const float middle = kSize.height / 2;

    auto* stage = getText("8强赛", {255, 255, 255}, kFontSize);
    stage->setAnchorPoint({0, 0.5f});
    stage->setPosition(10, middle + 22);
    addChild(stage);
    auto* target = getText("支持对象", {255, 255, 255}, kFontSize);
    target->setAnchorPoint({0, 0.5f});
    target->setPosition(10, middle - 22);
    addChild(target);

    head_ = DropDownTopButn::create();
    head_->initView(static_cast<int>(kHeadWidth));
    head_->setLayerDelegate(this);
    head_->setPosition(134, middle);
    if (engine::Label* title = head_->gettitel()) title->setString("未选择对象");
    addChild(head_);

    auto* placed = getText("已下注", {0, 255, 0}, kFontSize);
    placed->setAnchorPoint({1, 0.5f});
    placed->setPosition(710, middle + 30);
    placed->setVisible(false);
    addChild(placed);

    bet_ = createButn("下注", look::kFreeButton, kBetPressed, {648, middle}, this, &WonderfulActionItem::betAction,
                      look::kButtonCaps, {118, 86}, look::kWhiteTitle, look::kTitleSize);
    if (bet_) addChild(bet_);
    return true;
}

// Whatever tags the head sends are replaced by the row's own, so the delegate sees only the Report
// values.
void WonderfulActionItem::layerActionDelegate(int, int, engine::Object*) { report(kDropDownPressed, this); }

void WonderfulActionItem::betAction(engine::Object*) { report(kBetPressed, this); }
