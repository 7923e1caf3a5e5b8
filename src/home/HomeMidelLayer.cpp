/*
 * Builds a scrolling column of entry buttons and reports a tap on one to the delegate by the
 * button's tag. The layer hears a touch before the buttons do, so moved_ is up to date when a
 * button fires and a scroll is not taken for a press. After create(), initView must run before the
 * owner places the layer, because the layout gives the layer its size.
 */
#include "home/HomeMidelLayer.h"

#include "engine/core/Log.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "home/HomeRules.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

bool HomeMidelLayer::init() {
    if (!TouchLayer::init()) return false;
    moved_ = false;
    // Cleared here, so setDelegate has to follow create().
    delegate_ = nullptr;
    buttons_ = engine::Array::create();
    // Sees every touch before the buttons and never takes one from them.
    setTouchPriority(-1);
    setSwallowsTouches(false);
    return true;
}

void HomeMidelLayer::initView(int topHeight, int bottomHeight) {
    LanguageManage* texts = LanguageManage::getInstance();
    for (const home::EntryButton& entry : home::middleButtons()) {
        engine::ControlButton* button = createButn(texts->getString(entry.titleKey), entry.image, entry.tag, {0, 0},
                                                   ButtonHandler(this, &HomeMidelLayer::action), kButtonSize, 56);
        button->setTitleColorForState({233, 208, 132}, engine::ControlState::Normal);
        // The pale title needs a dark edge to read on the lighter buttons.
        if (engine::Label* title = button->titleLabel()) title->setOutline({58, 30, 12}, 3);
        button->setTouchPriority(1);
        buttons_->add(button);
    }
    adjustIconPosition(topHeight, bottomHeight);
}

void HomeMidelLayer::adjustIconPosition(int topHeight, int bottomHeight) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const engine::Size viewport(visible.width, visible.height - static_cast<float>(topHeight + bottomHeight));
    auto* scroll = engine::ScrollView::create(viewport);
    scroll->setDirection(engine::ScrollDirection::Vertical);
    addChild(scroll);

    auto* container = engine::Node::create();
    // Six buttons of 162 make 972 points. The rows below step by each button's own height, so that
    // height has to equal kButtonSize.height.
    container->setContentSize({visible.width, static_cast<float>(buttons_->size()) * kButtonSize.height});
    scroll->setContainer(container);
    scroll->setContentSize(container->contentSize());
    const float containerHeight = container->contentSize().height;
    for (std::size_t i = 0; i < buttons_->size(); ++i) {
        auto* button = buttons_->atAs<engine::Node>(i);
        const float h = button->contentSize().height;
        // Counts down from the top edge: of 972 points, button 0 is centred at 891 and button 5 at
        // 81.
        button->setPosition(visible.width * 0.5f, containerHeight - static_cast<float>(i) * h - h * 0.5f);
        container->addChild(button);
    }
    // Show the top of the list.
    scroll->setContentOffset({0, viewport.height - containerHeight});
    setContentSize(viewport);
}

bool HomeMidelLayer::onTouchBegan(engine::Touch& touch) {
    moved_ = false;
    began_ = touch.location();
    return true;
}

void HomeMidelLayer::onTouchMoved(engine::Touch& touch) {
    const int distance = home::dragDistance(began_, touch.location());
    engine::logf("isMove---- %d ", distance);
    // Stays set until the next touch down, so a finger that returns to its start still counts as
    // scrolling.
    if (distance > home::kPressSlop) moved_ = true;
}

void HomeMidelLayer::action(engine::Object* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (delegate_ && node && !moved_) delegate_->homeMidelAction(node->tag(), nullptr);
}
