#pragma once
// The home hub's middle area: a vertical list of six large entry buttons. A finger that moved
// more than 10 points since it touched down is scrolling the list and presses nothing.

#include "engine/controls/ScrollView.h"
#include "engine/core/Value.h"
#include "home/HomeDelegates.h"
#include "widget/popup/TouchLayer.h"

class HomeMidelLayer : public engine::Make<HomeMidelLayer, TouchLayer> {
public:
    static constexpr engine::Size kButtonSize{650, 162};

    ~HomeMidelLayer() override { delegate_ = nullptr; }
    bool init();

    void setDelegate(HomeMidelDelegate* delegate) { delegate_ = delegate; }
    /// Builds the six buttons and lays them out between bars of these heights.
    void initView(int topHeight, int bottomHeight);
    void adjustIconPosition(int topHeight, int bottomHeight);
    engine::Array* buttons() const { return buttons_; }
    bool moved() const { return moved_; }

    void action(engine::Object* button);
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch&) override {}

private:
    engine::Ref<engine::Array> buttons_;
    bool moved_ = false;
    engine::Vec2 began_;
    HomeMidelDelegate* delegate_ = nullptr;  // not owned
};
