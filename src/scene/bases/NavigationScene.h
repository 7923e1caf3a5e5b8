#pragma once
// A scene with the top bar: a back button, a home button and a title.

#include <string>

#include "engine/controls/ControlButton.h"
#include "scene/bases/QAVBgScene.h"

/// The top bar's children that hideTopButn can hide.
enum UI_NODE : int {
    UI_NODE_BACK = 2,
    UI_NODE_HOME = 3,
};

class NavigationScene : public engine::Make<NavigationScene, QAVBgScene> {
public:
    static constexpr int kBarTag = 1;
    static constexpr int kTitleTag = 4;
    static constexpr float kBarHeight = 114;
    static constexpr int kTopBarTouchPriority = -8;

    void initView() override;

    /// The title shown when the view is built; the game's name unless a scene says otherwise.
    virtual std::string getTitel() { return "云溪门"; }
    virtual void setTitel(const char* title);
    void setTitel(const std::string& title) { setTitel(title.c_str()); }
    /// The back button: pops this scene.
    virtual void leftAction(engine::Object* sender);
    /// The home button: back to the root of the chain.
    virtual void rightAction(engine::Object* sender);

    void createTopButn(int x, const char* title, int tag);
    /// The top bar's buttons: each acts once, and not while this scene's entry slide runs.
    void navigationAction(engine::ControlButton* button);
    void hideTopButn(UI_NODE node);
    /// The home button retitled, moved to `x` on the bar (keeping its height) and sized
    /// `size`, for a scene whose `rightAction` opens something else.
    void retitleRightButton(const std::string& title, float x, engine::Size size);
    /// A bare scene, made on first use.
    static NavigationScene* getNavigationSceneInstance();

    engine::Node* topBar() const { return getChildByTag(kBarTag); }
};
