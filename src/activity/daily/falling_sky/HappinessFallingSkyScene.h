#pragma once
// The falling-sky draw (喜从天降): draw a dragon fish with a token, blow it up through five
// stages for ingots, collect its reward; or draw every token in one go ("一键画龙").

#include "activity/daily/falling_sky/HappinessFallingSkyLayer.h"
#include "engine/controls/ScrollView.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/LayerActionDelegate.h"

class HappinessFallingSkyScene : public engine::Make<HappinessFallingSkyScene, HasBottomBaeScene>,
                                 public LayerActionDelegate {
public:
    bool init();
    void addAllNotification() override;
    void loadSceneData() override;
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    engine::Array* getrewardList() const { return rewardList_; }
    void setrewardList(engine::Array* list) { rewardList_ = list; }

    void open_find_immortal(engine::Dictionary* reply);
    void start_find_immortal(engine::Dictionary* reply);
    void goad(engine::Dictionary* reply);
    void pickup_award(engine::Dictionary* reply);

    int blowIngot() const { return blowIngot_; }
    HappinessFallingSkyLayer* layer() const { return layer_; }

private:
    std::string getFishTitel(engine::Dictionary& reply);
    void upButnState(engine::Dictionary& reply);
    void upXianlin(int tokens);
    void upRewardBox(HappinessFallingSkyLayer::RewardMode mode);
    void upSit(int offset);
    void yijianGoad(engine::Dictionary& reply);
    void showYiJianResult();
    /// Sends one of this screen's requests; false (nothing sent) while another is out.
    bool send(engine::ControlButton* button, void (*request)());
    std::vector<engine::Dictionary*> entries() const;
    void replaceLast(engine::Dictionary* reply);

    engine::Ref<engine::Array> rewardList_;
    HappinessFallingSkyLayer* layer_ = nullptr;  // child of the scroll content
    engine::ScrollView* scroll_ = nullptr;  // child
    engine::Node* content_ = nullptr;  // the scroll's container
    int blowIngot_ = 0;
    int drawsLeft_ = 0;
    bool oneKey_ = false;
    int blowsLeft_ = 0;
    bool blowQueued_ = false;  // a one-key blow waits for the reply in hand to end
};
