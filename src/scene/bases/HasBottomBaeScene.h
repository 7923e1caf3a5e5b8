#pragma once
// A navigation scene with the bottom bar that shows the player's ingots, kept up to date.

#include "scene/bases/NavigationScene.h"
#include "widget/bars/BottomBarLayer.h"

class HasBottomBaeScene : public engine::Make<HasBottomBaeScene, NavigationScene> {
public:
    static constexpr int kBottomBarTag = 7;
    static constexpr float kBottomBarHeight = 90;

    void initView() override;
    /// Refreshes the bar from the user model (the notification's own value is not used).
    void upUserIngot(engine::CCUInt* ingots) override;

    BottomBarLayer* bottomBar() const { return childByTag<BottomBarLayer>(kBottomBarTag); }

private:
    void showIngots();
};
