#pragma once
// Dragon ball offering (神龙上供): offer to the divine dragon with coins, or with ingots and
// coins after a confirmation, singly or in a batch until the ball bag is full, and see the
// balls received, newest first. The bottom bar opens the dragon ball bag.

#include "engine/graphics/Label.h"
#include "growth/cultivation/dragon_balls/DragonBallRules.h"
#include "records/TemplateData.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"
#include "widget/choice/RadioButton.h"
#include "widget/lists/PackageSceneListLayer.h"

/// The balls received while the screen lives, newest first.
class DragonUpRewardList : public engine::Make<DragonUpRewardList, PackageSceneListLayer> {
public:
    enum Tag : int { kNameTag = 100, kLevelTag = 101, kDetailTag = 102 };

    bool init(engine::Size size) { return PackageSceneListLayer::init(size); }
    /// Puts each ball of `list`, in order, at the front of the rows.
    void setList(engine::Array* list) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

    std::string getNameByDragonId(std::int64_t id) const;
    engine::Color3 getColorByDragonId(std::int64_t id) const;
    /// The ball template the rows name balls from (null: every ball 未知 in white).
    void setBallTemplate(TemplateData* t) { ballTemplate_ = t; }

protected:
    /// A new cell with the three columns, the first holding `widestName` for its width.
    engine::TableViewCell* makeCell(const std::string& widestName) const;
    const Json::Value& balls() const;

private:
    engine::Ref<TemplateData> ballTemplate_;
};

/// The bag's rows: a ball's name, level and experience.
class DragonUpBagSceneLayer : public engine::Make<DragonUpBagSceneLayer, DragonUpRewardList> {
public:
    bool init(engine::Size size) { return DragonUpRewardList::init(size); }
    /// The bag shows the server's list as it stands.
    void setList(engine::Array* list) override { PackageSceneListLayer::setList(list); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
};

class DragonUpScene : public engine::Make<DragonUpScene, HasBottomBaeScene>, public OnClickListener {
public:
    enum Tag : int { kBagButton = 1, kNormalButton = 2, kAdvancedButton = 3 };

    void initView() override;
    void addAllNotification() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void loadSceneData() override;
    void onClick(engine::Object* sender) override;

    void handleDragonInfo(engine::Dictionary* reply);
    void handleSacrifice(engine::Dictionary* reply);
    /// Sends the advanced offering, batch or single as the box says now.
    void sendSuperUpon(engine::Object* = nullptr);
    void setNormalNum(int) {}
    void setSuperNum(int) {}

    DragonUpRewardList* rewardList() const { return rewardList_; }

private:
    GHButton* makeButton(const char* title, const char* image, int tag, engine::Vec2 at, engine::Label** badge);
    void showCount(GHButton* button, engine::Label* badge, int left, bool& spent);

    engine::Label* normalBadge_ = nullptr;  // on the normal button
    engine::Label* advancedBadge_ = nullptr;  // on the advanced button
    RadioButton* batchBox_ = nullptr;  // child
    dragon::OfferingInfo info_;
    DragonUpRewardList* rewardList_ = nullptr;  // child of the container
    GHButton* normalButton_ = nullptr;  // child of the container
    GHButton* advancedButton_ = nullptr;  // child of the container
    bool normalSpent_ = false;  // disabled for the screen's life
    bool advancedSpent_ = false;
};

/// The dragon ball bag (龙珠背包): the balls the player holds and the bag's fill.
class DragonUpBagScene : public engine::Make<DragonUpBagScene, HasBottomBaeScene> {
public:
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void get_dragon_bag_list(engine::Dictionary* reply);

private:
    DragonUpBagSceneLayer* list_ = nullptr;  // child
    engine::Label* fill_ = nullptr;  // child of the bottom bar
    int capacity_ = 0;
    int filled_ = 0;
};
