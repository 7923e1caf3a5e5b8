/*
 * Forwards the stack operations to the scene last recorded as current, and keeps a dictionary of
 * shared objects beside it, both on one process-wide instance. Until a scene has been recorded,
 * the operations do nothing and the chain lookups return null, so callers need not check first but
 * must expect null.
 */
#include "scene/stack/SceneControl.h"

#include "scene/stack/BasicScene.h"

SceneControl::SceneControl() : store_(engine::Dictionary::create()) {}

SceneControl* SceneControl::getInstance() {
    static SceneControl* instance = new SceneControl();  // lives until the process ends
    return instance;
}

void SceneControl::set(engine::Object* object, const std::string& key) {
    // A null object clears the key, so setting null has the same effect as deleteByKey.
    if (object) store_->set(key, object);
    else store_->remove(key);
}

engine::Object* SceneControl::get(std::string_view key) const { return store_->get(key); }

void SceneControl::deleteByKey(std::string_view key) { store_->remove(key); }

void SceneControl::pushSencToRoot(BasicScene* next, bool animated) {
    if (current_) current_->pushSencToRoot(next, animated);
}

void SceneControl::popSence(bool animated) {
    if (current_) current_->popSence(animated);
}

void SceneControl::popSenceToRoot(bool animated) {
    if (current_) current_->popSenceToRoot(animated);
}

void SceneControl::pushSenc(BasicScene* next, bool animated) {
    if (current_) current_->pushSenc(next, animated);
}

void SceneControl::cleaerChild() {
    if (current_) current_->cleaerChild();
}

BasicScene* SceneControl::getPopToScene() const { return current_ ? current_->getPopToScene() : nullptr; }
BasicScene* SceneControl::getEndChild() const { return current_ ? current_->getEndChild() : nullptr; }
BasicScene* SceneControl::getRootSence() const { return current_ ? current_->getRootSence() : nullptr; }
