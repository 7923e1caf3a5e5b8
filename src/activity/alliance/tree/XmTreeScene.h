#pragma once
// 仙盟之树: the cross-server alliance's tree, its level and growth, and the day's wish: three
// items on three stars, one chosen, blessed by mates until it may be claimed. The button at
// the foot opens the mates whose wishes the player may bless (MengYouScene).

#include <vector>

#include <json/json.h>
#include "activity/alliance/AllianceScreen.h"
#include "activity/alliance/tree/TreeRules.h"
#include "engine/core/Value.h"
#include "scene/bases/NavigationScene.h"
#include "widget/button/CCButton.h"

class XmTreeLayer : public engine::Make<XmTreeLayer, alliance::AllianceLayer> {
public:
    static constexpr int kLevelTag = 300;
    static constexpr int kHintTag = 301;
    static constexpr int kGrowthTag = 400;
    static constexpr int kBarTag = 850;
    static constexpr int kMarkTag = 900;
    static constexpr int kItemTag = 5000;
    static constexpr int kChosenItemTag = 5050;
    static constexpr int kButtonTag = 2500;

    bool init();
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch&) override {}
    void onTouchEnded(engine::Touch& touch) override;

    /// The three templates: the tree's levels, the items and the gift types.
    void setGameData(const Json::Value& levels, const Json::Value& items, const Json::Value& gifts);
    /// Places the three stars and their items afresh.
    void reLoadReword();
    void upDateInterFace();
    void WishEven(CCButton* button);

    void getTreeInfoResult(engine::Dictionary* reply);
    void setWishingResult(engine::Dictionary* reply);
    void blessResult(engine::Dictionary* reply);
    void getTreeGift(engine::Dictionary* reply);
    void callBack() {}
    void nextEven(float);

    int chosenIndex() const { return chosen_; }
    int markedStar() const { return marked_; }
    bool wishLocked() const { return locked_; }
    const std::vector<tree::Wish>& wishes() const { return wishes_; }

private:
    void addObservers() override;
    engine::Sprite* starAt(engine::Vec2 point) const;
    void showMark(int index);
    void setItemImage(engine::Sprite* sprite, const tree::Wish& wish);
    tree::Wish wishOf(engine::Dictionary* record) const;
    /// The wish's name and picture from the item and gift templates.
    void nameWish(tree::Wish& wish) const;
    CCButton* button() const { return childByTag<CCButton>(kButtonTag); }

    int treeLevel_ = 0;
    std::uint32_t growth_ = 0;
    int received_ = 0;
    int needed_ = 0;
    int blessedToday_ = 0;
    int giftFlag_ = 0;
    int chosen_ = -1;  // the wish chosen (by the player or the server)
    int marked_ = -1;  // the star the player marked, not yet chosen
    int touched_ = -1;  // the star a touch began on
    bool locked_ = false;
    int pendingWish_ = -1;  // the wish of the choice that is out
    engine::Size window_;
    Json::Value levels_;
    Json::Value items_;
    Json::Value gifts_;
    std::vector<engine::Sprite*> stars_;  // children
    std::vector<engine::Sprite*> itemSprites_;
    std::vector<tree::Wish> wishes_;
};

class XmTreeScene : public engine::Make<XmTreeScene, alliance::AllianceScene> {
public:
    static constexpr const char* kTemplates[] = {"st_union_tree_level_info", "item", "gift_type"};

    void initView() override;
    void onEnterTransitionDidFinish() override;
    void loadSceneData() override {}
    void getTemplateSuccess(TemplateData* tmpl) override;
    void changeScene(CCButton*);

    XmTreeLayer* treeLayer() const { return layer_; }

private:
    void copyTemplate(const std::string& name);
    void keepTemplate(const TemplateData& tmpl);
    Json::Value levels_;
    Json::Value items_;
    Json::Value gifts_;
    XmTreeLayer* layer_ = nullptr;  // a child
    CCButton* mates_ = nullptr;  // a child
};
