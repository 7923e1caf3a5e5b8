#pragma once
// An icon hub: the top bar and a vertically scrolling grid of icon buttons, three to a row
// (the function hall and the other hubs).

#include "engine/controls/ScrollView.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/IconButton.h"

class FunctionIconListScene : public engine::Make<FunctionIconListScene, NavigationScene>, public IconButtonDelegate {
public:
    void initView() override;

    virtual engine::Array* getIconList() const { return icons_; }
    virtual void setIconList(engine::Array* icons) { icons_ = icons; }
    /// An icon was pressed; hubs switch on the icon's tag. The base does nothing.
    void iconButtonAction(int index, engine::Dictionary* data, engine::Node* icon) override {}
    /// Lays the listed icons out in the scroll view; may run again after icons were added.
    virtual void upButtonSit();
    /// Hook where a hub creates its icons; the base creates none.
    virtual void addIcon() {}
    /// Makes an icon with the picture and the tag, this hub its delegate, and lists it.
    virtual IconButton* createIcon(const char* image, int tag);

    engine::ScrollView* scrollView() const { return scroll_; }

private:
    engine::Ref<engine::Array> icons_;
    engine::ScrollView* scroll_ = nullptr;  // a child
};
