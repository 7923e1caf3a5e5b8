#pragma once
// The chaos-void hunt (混沌虚空): search the void for a strange beast, then catch it for its
// goods; chances of the day are bought for ingots. The beast bag (异兽图鉴) lists the goods.

#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"
#include "widget/lists/PackageSceneListLayer.h"
#include "widget/nodes/CCTableCell.h"

class ChaoSpaceScene : public engine::Make<ChaoSpaceScene, HasBottomBaeScene>, public OnClickListener {
public:
    enum Tag { kBag = 1, kSearch = 2, kAdvancedSearch = 3, kBuy = 4, kCatch = 5 };

    bool init() { return HasBottomBaeScene::init(); }
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void onClick(engine::Object* sender) override;

    void handleGetSpaceInfo(engine::Dictionary* reply);
    void handleDoSpaceFind(engine::Dictionary* reply);
    void handleGetSpaceFind(engine::Dictionary* reply);
    void handleBuyCount(engine::Dictionary* reply);

    int catchCount() const { return catchCount_; }

private:
    void changeState();
    void placeCountLine();
    void setCatchBtnVisible(bool visible);
    void sendSuperMsg(engine::Object*);
    void addBuyCount(engine::Object*);
    void search(int type);
    const Json::Value* items();

    engine::Node* centre_ = nullptr;  // child
    engine::Label* count_ = nullptr;  // child of the centre
    engine::Label* times_ = nullptr;  // child of the centre
    GHButton* buy_ = nullptr;  // child of the centre
    engine::Label* golden_ = nullptr;  // child of the centre
    engine::Sprite* beast_ = nullptr;  // child of the award picture
    engine::Label* beastName_ = nullptr;  // child of the award picture
    engine::Node* nothing_ = nullptr;  // child of the centre picture
    engine::Node* award_ = nullptr;  // child of the centre picture
    engine::Node* awardBar_ = nullptr;  // child of the centre picture
    engine::Label* awardText_ = nullptr;  // child of the award bar
    GHButton* search_ = nullptr;  // child of the centre
    GHButton* advanced_ = nullptr;  // child of the centre
    GHButton* catch_ = nullptr;  // child of the centre
    int catchCount_ = 0;
    int beastId_ = -1;
    int goldenRate_ = 0;
    int buyIngot_ = 0;
    int findIngot_ = 0;
};

/// A row of the beast bag: the item's name in its colour and "number/exchange_num".
class ChaoSpaceBagCell : public engine::Make<ChaoSpaceBagCell, CCTableCellBasic> {
public:
    static constexpr int kNameTag = 100;
    static constexpr int kCountTag = 101;
    bool init(float width);
    void show(const std::string& name, engine::Color3 colour, const std::string& count);

private:
    engine::Label* name_ = nullptr;  // child
    engine::Label* count_ = nullptr;  // child
};

class ChaoSpaceBagSceneLayer : public engine::Make<ChaoSpaceBagSceneLayer, PackageSceneListLayer> {
public:
    bool init(engine::Size size) override { return PackageSceneListLayer::init(size); }
    void setItems(TemplateData* items) { items_ = items; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;

private:
    engine::Ref<TemplateData> items_;
};

class ChaoSpaceBagScene : public engine::Make<ChaoSpaceBagScene, HasBottomBaeScene> {
public:
    bool init() { return HasBottomBaeScene::init(); }
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void get_element_bag_list(engine::Dictionary* reply);

private:
    ChaoSpaceBagSceneLayer* layer_ = nullptr;  // child
};
