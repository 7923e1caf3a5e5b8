#pragma once
// Which scene is on screen, for code that has no scene at hand (the game link, the reply
// processors), and a small keyed store of objects shared between parts of the system.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

class BasicScene;

class SceneControl : public engine::Object {
public:
    static SceneControl* getInstance();

    /// The scene that the last push or pop put on screen; null before the first one.
    void setCurrentScene(BasicScene* scene) { current_ = scene; }
    BasicScene* getCurrentScene() const { return current_; }

    /// Keeps `object` under `key`, replacing (and letting go of) what was there.
    void set(engine::Object* object, const std::string& key);
    engine::Object* get(std::string_view key) const;
    void deleteByKey(std::string_view key);

    // The same stack operations as the scenes', applied to the current scene. The scenes'
    // own operations are the ones the screens use.
    virtual void pushSencToRoot(BasicScene* next, bool animated);
    virtual void popSence(bool animated);
    virtual void popSenceToRoot(bool animated);
    virtual void pushSenc(BasicScene* next, bool animated);
    void cleaerChild();
    BasicScene* getPopToScene() const;
    BasicScene* getEndChild() const;
    BasicScene* getRootSence() const;

private:
    SceneControl();
    BasicScene* current_ = nullptr;  // not owned: the engine holds the running scene
    engine::Ref<engine::Dictionary> store_;
};
