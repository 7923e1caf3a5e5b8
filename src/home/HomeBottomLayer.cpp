/*
 * Builds the home hub's bottom bar from home::bottomTabs(), giving each tab a button and a
 * separate title label at the same x. A press arrives at action, which passes the button's tag to
 * the delegate; until one is set, presses do nothing.
 */
#include "home/HomeBottomLayer.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "home/HomeRules.h"
#include "text/LanguageManage.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

bool HomeBottomLayer::init() {
    if (!BasicNode::init()) return false;
    delegate_ = nullptr;
    const engine::Size visible = engine::Director::shared().visibleSize();
    setAnchorPoint({0, 0.5f});
    auto* bar = engine::Sprite::create("tabbar_home.png");
    bar->setAnchorPoint({0, 0});
    addChild(bar);
    // With the anchor at half the height, y is 189 / 2 = 94.5, which puts the bar's lower edge at
    // 0.
    setPosition(0, kHeight / 2);
    setContentSize({visible.width, kHeight});
    const auto& tabs = home::bottomTabs();
    // The x of each tab comes from its index and the visible width, so the order of the table is
    // the order on screen.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        createButnBottom(LanguageManage::getInstance()->getString(tabs[i].titleKey), tabs[i].image, tabs[i].tag,
                         static_cast<int>(home::bottomTabX(static_cast<int>(i), visible.width)));
    return true;
}

void HomeBottomLayer::createButnBottom(const std::string& title, const std::string& image, int tag, int x) {
    const float fx = static_cast<float>(x);
    engine::ControlButton* button =
        createButn("", image, tag, {fx, 66}, ButtonHandler(this, &HomeBottomLayer::action), {152, 152}, 0);
    addChild(button);
    button->setPosition(fx, 96);
    button->setTouchPriority(touch_priority::kTopBar);
    auto* label = engine::Label::create(title, "Arial-BoldMT", 34);
    label->setColor({233, 208, 132});
    label->setOutline({30, 18, 10}, 2);
    label->setPosition(fx, 36);
    addChild(label, 0);
}

void HomeBottomLayer::action(engine::Object* button) {
    // The tag is the only thing that tells the tabs apart, as they all share this handler.
    auto* node = dynamic_cast<engine::Node*>(button);
    if (delegate_ && node) delegate_->homeBottomTopAction(node->tag(), nullptr);
}
