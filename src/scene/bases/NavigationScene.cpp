/*
 * Builds the top bar over the second background and turns its button presses into scene changes.
 * initView adds the bar first, because the buttons and later changes find it by tag through
 * topBar(). A press goes through navigationAction, which holds back early or repeated presses and
 * then calls the virtual leftAction or rightAction, so a scene changes a button's effect by
 * overriding one of these.
 */
#include "scene/bases/NavigationScene.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "scene/stack/SceneControl.h"
#include "text/LanguageManage.h"

using engine::Vec2;

void NavigationScene::initView() {
    QAVBgScene::initView();
    // The base view has just put up the first background; setBackgroundFile empties the holder, so
    // this replaces it instead of stacking.
    setBg2();

    const auto& director = engine::Director::shared();
    const engine::Size visible = director.visibleSize();
    const Vec2 origin = director.visibleOrigin();
    auto* bar = engine::Sprite::create("toolbar.png", engine::Rect(0, 0, visible.width, kBarHeight));
    // Without the picture an empty sprite stands in, so there is still a bar to carry the buttons
    // and title.
    if (!bar) bar = engine::Sprite::create();
    bar->setContentSize(engine::Size(visible.width, kBarHeight));
    bar->setAnchorPoint(Vec2(0, 0));
    // The anchor is the lower left corner: a visible height of 1280 with origin 0 puts the bar at
    // y 1166.
    bar->setPosition(origin.x, origin.y + visible.height - kBarHeight);
    addChild(bar, 0, kBarTag);

    createTopButn(76, language_->getString("button_fan_hui"), UI_NODE_BACK);
    // Measured from the right edge: a width of 720 gives x 644.
    createTopButn(static_cast<int>(visible.width - 17 - 59), language_->getString("button_shou_ye"), UI_NODE_HOME);

    auto* title = engine::Label::create(getTitel(), "Arial-BoldMT", 54);
    title->setColor(engine::Color3(233, 208, 123));
    title->setPosition(visible.width / 2, 57);
    bar->addChild(title, 1, kTitleTag);
}

void NavigationScene::createTopButn(int x, const char* title, int tag) {
    auto* label = engine::Label::create(title ? title : "", "Arial-BoldMT", 36);
    label->setColor(engine::Color3(247, 200, 107));
    auto* background = engine::NineSliceSprite::create("btn_toolbar.png");
    if (!background) background = engine::NineSliceSprite::create();
    auto* button = engine::ControlButton::create(label, background);
    button->setPreferredSize(engine::Size(118, 86));
    button->setPosition(static_cast<float>(x), 57);
    button->addHandler(engine::TouchUpInside, [this](engine::Object* sender, engine::ControlEvent) {
        navigationAction(dynamic_cast<engine::ControlButton*>(sender));
    });
    button->setTouchPriority(kTopBarTouchPriority);
    // navigationAction and hideTopButn go by this tag; without a bar the button is not attached.
    if (engine::Node* bar = topBar()) bar->addChild(button, 1, tag);
}

void NavigationScene::navigationAction(engine::ControlButton* button) {
    if (!button) return;
    // The same guard as the back key's: nothing while the entry slide runs, and once this
    // scene has started to leave, nothing more.
    if (isBackHandled() || !isEntered()) return;
    const int tag = button->tag();
    if (tag != UI_NODE_BACK && tag != UI_NODE_HOME) return;
    SceneControl* control = SceneControl::getInstance();
    // Taken before the action, because the comparison afterwards shows whether it changed the
    // scene; if it did not, the buttons stay usable.
    BasicScene* before = control->getCurrentScene();
    if (tag == UI_NODE_BACK) leftAction(button);
    else rightAction(button);
    // An action that put another scene on screen has started this scene's leaving.
    if (control->getCurrentScene() != before) markBackHandled();
}

void NavigationScene::leftAction(engine::Object*) { popSence(true); }

void NavigationScene::rightAction(engine::Object*) { popSenceToRoot(true); }

void NavigationScene::setTitel(const char* title) {
    engine::Node* bar = topBar();
    auto* label = bar ? bar->childByTag<engine::Label>(kTitleTag) : nullptr;
    if (label) label->setString(title ? title : "");
}

void NavigationScene::hideTopButn(UI_NODE node) {
    engine::Node* bar = topBar();
    if (engine::Node* child = bar ? bar->getChildByTag(node) : nullptr) child->setVisible(false);
}

// The tag stays UI_NODE_HOME, so presses still reach rightAction.
void NavigationScene::retitleRightButton(const std::string& title, float x, engine::Size size) {
    engine::Node* bar = topBar();
    auto* button = bar ? bar->childByTag<engine::ControlButton>(UI_NODE_HOME) : nullptr;
    if (!button) return;
    button->setTitleForState(title, engine::ControlState::Normal);
    button->setPosition(x, button->position().y);
    button->setPreferredSize(size);
}

NavigationScene* NavigationScene::getNavigationSceneInstance() {
    static NavigationScene* bare = new NavigationScene();
    return bare;
}
