#pragma once
// A bet row of the contest pages: the stage's name, a drop-down head to choose whom to back,
// the support button (支持), the bet state (已支持 / 未支持) and, once backed, the backed
// contestant's name in the middle. The row does not choose or send anything itself: it
// reports its button and its head to its delegate with itself as the object.

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/LayerActionDelegate.h"

class BetItem : public engine::Make<BetItem, CCTableCellText>, public LayerActionDelegate {
public:
    /// What the row reports to its delegate, as the sender tag (the layer tag is 0).
    enum Report { kSupportPressed = 1, kDropDownPressed = 2 };
    static constexpr int kSupportButtonTag = 0;
    /// The plain row's height; the contest pages' rows are lower (`GoodActionBetItem`).
    static constexpr int kHeight = 165;
    static constexpr float kHeadX = 184, kHeadWidth = 352;
    static constexpr float kSupportX = 644;
    static constexpr engine::Size kSupportSize{118, 86};
    static constexpr engine::Color3 kBackedColour{0, 255, 0};
    static constexpr engine::Color3 kNotBackedColour{121, 120, 121};
    static constexpr engine::Color3 kNameColour{224, 139, 24};

    bool init();

    virtual LayerActionDelegate* getLayerDelegate() const { return layerDelegate_; }
    virtual void setLayerDelegate(LayerActionDelegate* delegate) { layerDelegate_ = delegate; }
    virtual DropDownTopButn* getbar() const { return bar_; }
    virtual void setbar(DropDownTopButn* bar) { bar_ = bar; }
    virtual engine::ControlButton* getbetButn() const { return betButn_; }
    virtual void setbetButn(engine::ControlButton* button) { betButn_ = button; }
    /// The bet state label.
    virtual engine::Label* gettitel() const { return titel_; }
    virtual void settitel(engine::Label* label) { titel_ = label; }
    /// The stage name label.
    virtual engine::Label* gettext() const { return text_; }
    virtual void settext(engine::Label* label) { text_ = label; }
    /// Lays the row out at `height`, everything on its middle line.
    virtual void creatView(int height);
    /// The drop-down head was pressed: reported as `kDropDownPressed`.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    /// Whether the support button and the head take touches; the button shows the free or
    /// the exhausted picture to match.
    void canBet(bool on);
    /// The support button's handler: reported as `kSupportPressed`.
    void action(engine::Object* sender);

private:
    void report(int what);

    LayerActionDelegate* layerDelegate_ = nullptr;  // not owned: the page
    DropDownTopButn* bar_ = nullptr;  // child
    engine::ControlButton* betButn_ = nullptr;  // child
    engine::Label* titel_ = nullptr;  // child
    engine::Label* text_ = nullptr;  // child
};

/// The row of the three contest pages, 108 high whatever it is asked for.
class GoodActionBetItem : public engine::Make<GoodActionBetItem, BetItem> {
public:
    static constexpr int kHeight = 108;
    void creatView(int height) override;
};
