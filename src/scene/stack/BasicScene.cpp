/*
 * Links scenes into a chain of parents and children and moves along it: one forward, one back, to
 * the root, or to a new scene outside the chain. A move names the new current scene, builds the
 * slide if one is wanted, and then replaces the scene on show; moves other than a plain push also
 * call cleaerChild() before that. The back key is registered from entry to exit, but acts only
 * once the entry transition has finished.
 */
#include "scene/stack/BasicScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Transition.h"
#include "scene/stack/SceneControl.h"

using engine::Scene;

bool BasicScene::init() {
    backHandled_ = false;
    controller_ = nullptr;
    parent_ = nullptr;
    child_ = nullptr;
    if (!Scene::init()) return false;
    setKeypadEnabled(true);
    return true;
}

BasicScene::~BasicScene() {
    engine::NotificationCenter::shared().removeAll(this);
    controller_ = nullptr;
    // The parent may have pushed another scene since this one was popped: its child link
    // then points to that newer scene and must stay.
    if (parent_ && parent_->child_ == this) parent_->child_ = nullptr;
    // SceneControl must not go on naming a scene that no longer exists.
    if (SceneControl::getInstance()->getCurrentScene() == this) SceneControl::getInstance()->setCurrentScene(nullptr);
    child_ = nullptr;
    parent_ = nullptr;
}

Scene* BasicScene::getPopAnimation(Scene* scene) {
    return engine::SlideTransition::create(engine::kSlideSeconds, scene, engine::SlideFrom::Left);
}

Scene* BasicScene::getPushAnimation(Scene* scene) {
    return engine::SlideTransition::create(engine::kSlideSeconds, scene, engine::SlideFrom::Right);
}

void BasicScene::show(Scene* scene) { engine::Director::shared().replaceScene(scene); }

void BasicScene::pushSenc(BasicScene* next, bool animated) {
    // A scene that became its own parent would keep getRootSence() looping for ever.
    if (!next || next == this) return;
    child_ = next;
    next->parent_ = this;
    SceneControl::getInstance()->setCurrentScene(next);
    show(animated ? getPushAnimation(next) : next);
}

void BasicScene::popSence(bool animated) {
    if (!parent_) return;
    // A reference of its own keeps the parent alive through cleaerChild() until it is shown.
    engine::Ref<BasicScene> parent = parent_;
    SceneControl::getInstance()->setCurrentScene(parent);
    Scene* shown = animated ? getPopAnimation(parent) : parent.get();
    cleaerChild();
    show(shown);
}

void BasicScene::popSenceToRoot(bool animated) {
    BasicScene* root = getRootSence();
    if (root == this) return;
    SceneControl::getInstance()->setCurrentScene(root);
    Scene* shown = animated ? getPopAnimation(root) : root;
    cleaerChild();
    show(shown);
}

// No parent is set on `next`, so a new page starts a chain of its own, and the back key there
// posts `closeAPP`.
void BasicScene::pushSencToRoot(BasicScene* next, bool animated) {
    if (!next) return;
    SceneControl::getInstance()->setCurrentScene(next);
    Scene* shown = animated ? getPushAnimation(next) : next;
    cleaerChild();
    show(shown);
}

void BasicScene::keyBackClicked() {
    if (parent_) {
        // A second press while the slide is running does not pop again.
        if (!backHandled_ && entered_) {
            backHandled_ = true;
            popSence(true);
        }
    } else if (entered_) {
        engine::post("closeAPP");
    }
}

void BasicScene::setKeypadEnabled(bool enabled) {
    if (enabled == keypadEnabled_) return;
    keypadEnabled_ = enabled;
    // Off the stage only the flag changes, as in init(); onEnter() reads it and registers then.
    if (!isRunning()) return;
    if (enabled) engine::KeypadDispatcher::shared().add(this);
    else engine::KeypadDispatcher::shared().remove(this);
}

BasicScene* BasicScene::getRootSence() {
    BasicScene* s = this;
    while (s->parent_) s = s->parent_.get();
    return s;
}

BasicScene* BasicScene::getEndChild() {
    BasicScene* s = this;
    while (s->child_) s = s->child_;
    return s;
}

// In a chain A, B, C this gives B whichever of them is asked; a scene alone gives null.
BasicScene* BasicScene::getPopToScene() { return getEndChild()->parent_.get(); }

void BasicScene::menuCloseCallback(engine::Object*) { engine::Director::shared().end(); }

void BasicScene::onEnter() {
    Scene::onEnter();
    if (keypadEnabled_) engine::KeypadDispatcher::shared().add(this);
    addAllNotification();
}

void BasicScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    entered_ = true;
}

void BasicScene::onExit() {
    entered_ = false;
    if (keypadEnabled_) engine::KeypadDispatcher::shared().remove(this);
    Scene::onExit();
}
