#pragma once
// The falling-sky draw's view: the fish, the reward area, the token line and the buttons of
// the fish in hand, with the one-key box and its blow-count choice beside them.

#include <vector>

#include "activity/daily/falling_sky/FallingSkyRules.h"
#include "engine/controls/ControlButton.h"
#include "engine/graphics/Sprite.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/choice/RadioButton.h"
#include "widget/nodes/BasicCCLayer.h"

class HappinessFallingSkyLayer : public engine::Make<HappinessFallingSkyLayer, BasicCCLayer> {
public:
    enum ButtonTag { kDraw = 0, kBlow = 1, kSmallHarvest = 2, kFullHarvest = 3, kCharge = 4 };
    enum class RewardMode { Fish, Run };
    static constexpr int kMenuLayerId = 1;

    bool init(engine::Size size);
    void initView() override;

    engine::ControlButton* getdrowFish() const { return drowFish_; }
    engine::ControlButton* getblowFhis() const { return blowFhis_; }
    engine::ControlButton* getsmallHarvest() const { return smallHarvest_; }
    engine::ControlButton* getfullHarvest() const { return fullHarvest_; }
    engine::ControlButton* getcharge() const { return charge_; }
    engine::Sprite* getfish() const { return fish_; }
    engine::Node* getrewardBox() const { return rewardBox_; }
    engine::Node* getbottomBox() const { return bottomBox_; }
    CheckBoxWithText* oneKeyBox() const { return oneKeyBox_; }
    DropDownChooseMenu* blowChoice() const { return blowChoice_; }

    /// A button's press: reported with layer id 0 and the button's tag.
    void action(engine::Object* sender);
    /// The buttons take touches or not (the blow-count list lies over them while open).
    void setButnState(bool on);
    void hidAllButn();
    /// Shows the buttons a fish (or its absence) offers.
    void showButtons(falling_sky::Offer offer);
    /// "我的龙鱼令 n 个"; the draw button is grey and dead at 0.
    void upMyFish(int tokens);
    void upFishImage(int image);
    /// Mode Fish shows the first entry, Run the whole run under its totals.
    void upRewardBox(const std::vector<engine::Dictionary*>& entries, RewardMode mode);
    /// Lays the layer out again for the reward area's height.
    void upSit();

private:
    engine::Node* createRewardItem0(engine::Dictionary& entry);
    engine::Node* createRewardItem1(engine::Dictionary& entry, int index);
    engine::Node* createTotal(const std::vector<engine::Dictionary*>& entries);
    engine::Node* creatNodeList(const std::vector<engine::Dictionary*>& entries);

    engine::Ref<engine::ControlButton> drowFish_, blowFhis_, smallHarvest_, fullHarvest_, charge_;
    engine::Label* tipsFish_ = nullptr;  // child
    engine::Node* myFishBOX_ = nullptr;  // child
    engine::Sprite* fish_ = nullptr;  // child
    engine::Node* rewardBox_ = nullptr;  // child
    engine::Node* bottomBox_ = nullptr;  // child
    engine::Node* buttonRow_ = nullptr;  // child of the button node
    CheckBoxWithText* oneKeyBox_ = nullptr;  // child
    DropDownChooseMenu* blowChoice_ = nullptr;  // child
    int tokens_ = 0;
};
