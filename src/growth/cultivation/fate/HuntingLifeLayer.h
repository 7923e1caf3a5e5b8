#pragma once
// The controls of fate hunting: how many hunts are still free today, the coins one automatic
// hunt may spend, the five tellers, up to which quality the hunted fates are merged, and the
// start button, which stays dead while either menu is open.

#include "engine/controls/ControlButton.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/nodes/BasicCCLayer.h"

class HuntingLifeLayer : public engine::Make<HuntingLifeLayer, BasicCCLayer>, public LayerActionDelegate {
public:
    /// The start button's tag, as the delegate receives it.
    static constexpr int kStartTag = 2;
    /// The menus' tag.
    static constexpr int kMenuTag = 1;
    /// The key of the hunt's request while it is out: the start button stays off.
    static constexpr const char* kHuntRequest = "auto_appoint_fate_npc";

    bool init();
    void initView() override;

    virtual DropDownChooseMenu* getmenu() const { return menu_; }
    virtual void setmenu(DropDownChooseMenu* menu) { menu_ = menu; }
    virtual DropDownChooseMenu* getcolorMenu() const { return colorMenu_; }
    virtual void setcolorMenu(DropDownChooseMenu* menu) { colorMenu_ = menu; }
    virtual engine::ControlButton* getbutn() const { return butn_; }
    virtual void setbutn(engine::ControlButton* button) { butn_ = button; }
    /// A menu opened (1) or closed (0).
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    /// Rewrites the free-hunts row with `times` (0 when negative) and centres it.
    void upTadyTimes(int times);
    /// A teller's head: its picture with its name below.
    engine::Node* getHeedIcon(const char* image, const char* nameKey);
    /// The start button: tells the delegate.
    void action(engine::Object* sender);

    /// The y of the start button, which the result list stands under.
    float startButtonY() const { return startY_; }

private:
    DropDownChooseMenu* menu_ = nullptr;  // child
    DropDownChooseMenu* colorMenu_ = nullptr;  // child
    engine::ControlButton* butn_ = nullptr;  // child
    engine::Node* timesRow_ = nullptr;  // child
    float startY_ = 0;
};
