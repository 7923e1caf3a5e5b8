#pragma once
// Every screen is a BasicScene. Screens are opened and closed through a stack that lives in
// the scenes themselves: each scene keeps (owns) the scene it was pushed from and points to
// the scene pushed from it. The engine holds only the running scene, so dropping the top of
// the chain unwinds it. The back key pops a scene once, never during its entry transition,
// and asks to close the application from a root.

#include "engine/controls/Keypad.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/graphics/Node.h"
#include "protocol/ReplyScene.h"

class BasicScene : public engine::Make<BasicScene, engine::Scene>, public engine::KeypadDelegate, public ReplyScene {
public:
    ~BasicScene() override;
    bool init();

    /// Hook run on every entry to the stage: scenes add their reply observers here. Observing
    /// again under a name the scene already observes keeps one registration.
    virtual void addAllNotification() {}

    /// The transitions that show `scene`: slide in from the left when popping, from the
    /// right when pushing, 0.3 s each.
    virtual engine::Scene* getPopAnimation(engine::Scene* scene);
    virtual engine::Scene* getPushAnimation(engine::Scene* scene);

    /// Closes this scene and shows its parent; nothing without a parent.
    virtual void popSence(bool animated);
    /// Shows the root of this scene's chain, discarding everything above it.
    virtual void popSenceToRoot(bool animated);
    /// Opens `next` above this scene.
    virtual void pushSenc(BasicScene* next, bool animated);
    /// Makes `next` the new root: the whole current chain is discarded.
    virtual void pushSencToRoot(BasicScene* next, bool animated);

    void keyBackClicked() override;
    void keyMenuClicked() override {}

    /// A reply handed straight to the scene on screen; the base ignores it.
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) override {}

    void setKeypadEnabled(bool enabled);

    BasicScene* getRootSence();
    BasicScene* getEndChild();
    /// The parent of the end of the chain.
    BasicScene* getPopToScene();
    /// Lets go of the scenes above this one (they unwind when the engine drops the top).
    void cleaerChild() { child_ = nullptr; }

    BasicScene* getParentScene() const { return parent_.get(); }
    BasicScene* getChildScene() const { return child_; }
    bool isEntered() const { return entered_; }
    /// Set once the back key (or a top-bar button) has started this scene's leaving.
    bool isBackHandled() const { return backHandled_; }
    void markBackHandled() { backHandled_ = true; }

    void setController(engine::Object* controller) { controller_ = controller; }
    /// Ends the director; kept for a debug menu.
    void menuCloseCallback(engine::Object* sender);
    void initTestUI() {}

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void show(engine::Scene* scene);

    engine::Object* controller_ = nullptr;  // stored only
    engine::Ref<BasicScene> parent_;  // the scene this one was pushed from
    BasicScene* child_ = nullptr;  // the scene pushed from this one, not owned
    bool backHandled_ = false;
    bool entered_ = false;
    bool keypadEnabled_ = false;
};
