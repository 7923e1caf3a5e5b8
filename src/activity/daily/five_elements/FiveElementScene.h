#pragma once
// The five-element draw (五行天仪): three reels of five-element symbols spun by the server
// for scraps, equipment or score; score buys a five-element box; won equipment lies in the
// five-element bag.

#include "activity/daily/five_elements/FiveElementRewardList.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/button/GHButton.h"

class FiveElementScene : public engine::Make<FiveElementScene, HasBottomBaeScene>, public OnClickListener {
public:
    enum Tag { kBag = 1, kExchange = 2, kOneTurn = 3, kTenTurns = 4 };

    bool init() { return HasBottomBaeScene::init(); }
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void onClick(engine::Object* sender) override;

    void setOneTurnNum(int n);
    void setTenTurnNum(int n);
    void setScore(int n);

    void laba_info(engine::Dictionary* reply);
    void laba_draw(engine::Dictionary* reply);
    void exchange_laba_box(engine::Dictionary* reply);

    FiveElementRewardList* rewardList() const { return rewards_; }

private:
    void handleCountInfoAndScore(engine::Dictionary& reply);
    void changeNotifyState();
    void sendTurnOneMsg(engine::Object*);
    void sendTurnTenMsg(engine::Object*);
    void draw(int type);

    engine::Label* score_ = nullptr;  // child
    GHButton* oneTurn_ = nullptr;  // child
    GHButton* tenTurns_ = nullptr;  // child
    GHButton* exchange_ = nullptr;  // child
    std::vector<engine::Sprite*> reels_;  // children
    FiveElementRewardList* rewards_ = nullptr;  // child
    five_elements::Counts counts_;
    int coinCost_ = 0, ingotCost_ = 0, tenCost_ = 0, scoreValue_ = 0;
    bool oneTurnOff_ = false, tenTurnsOff_ = false;
};

/// The five-element bag (五行背包): the equipment won, with the bag's places "cur/max".
class FiveElementBagScene : public engine::Make<FiveElementBagScene, HasBottomBaeScene> {
public:
    bool init() { return HasBottomBaeScene::init(); }
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void get_element_bag_list(engine::Dictionary* reply);

private:
    void setPackNum();
    engine::Label* pack_ = nullptr;  // child
    FiveElementBagSceneLayer* layer_ = nullptr;  // child
    int max_ = 0, cur_ = 0;
};
