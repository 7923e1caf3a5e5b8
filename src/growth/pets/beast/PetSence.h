#pragma once
// Pet beast feeding (叶公好龙): the player's dragon king, fed with coins or (from VIP 4) with
// ingots a few times a day, rising in rank and, at rank 10, evolving to its next form.

#include <optional>
#include <string>
#include <vector>

#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "growth/pets/beast/PetBeastRules.h"
#include "records/TemplateData.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/nodes/BasicCCLayer.h"

/// The feeding screen's content: title, bonus lines, bar, price and feedings lines, and the
/// three buttons, which it holds and puts on itself as the state asks.
class PetLayer : public engine::Make<PetLayer, BasicCCLayer> {
public:
    enum Tag : int { kCoinFeed = 0, kIngotFeed = 1, kEvolve = 2 };

    virtual engine::ControlButton* getbutn() const { return butn_; }
    virtual void setbutn(engine::ControlButton* b) { butn_ = b; }
    virtual engine::ControlButton* getyuanbaoButn() const { return yuanbaoButn_; }
    virtual void setyuanbaoButn(engine::ControlButton* b) { yuanbaoButn_ = b; }
    virtual engine::ControlButton* getevolvement() const { return evolvement_; }
    virtual void setevolvement(engine::ControlButton* b) { evolvement_ = b; }
    virtual engine::Label* getpetTitel() const { return petTitel_; }
    virtual void setpetTitel(engine::Label* l) { petTitel_ = l; }
    virtual engine::Label* getspend() const { return spend_; }
    virtual void setspend(engine::Label* l) { spend_ = l; }
    virtual engine::Node* getspendBox() const { return spendBox_; }
    virtual void setspendBox(engine::Node* n) { spendBox_ = n; }
    virtual engine::Node* getrewardBox() const { return rewardBox_; }
    virtual void setrewardBox(engine::Node* n) { rewardBox_ = n; }
    virtual engine::Node* gettimesBox() const { return timesBox_; }
    virtual void settimesBox(engine::Node* n) { timesBox_ = n; }
    virtual ProgressBarLayer* getprogress() const { return progress_; }
    virtual void setprogress(ProgressBarLayer* p) { progress_ = p; }

    void initView() override;
    void action(engine::Object* sender);
    void upRewardBox(const std::vector<std::string>& lines);
    void upSpend(int price);
    void upFeedTims(int left);
    void hidAllButn();
    /// Puts a held button on the layer.
    void showButton(engine::ControlButton* button);

private:
    engine::Ref<engine::ControlButton> butn_;
    engine::Ref<engine::ControlButton> yuanbaoButn_;
    engine::Ref<engine::ControlButton> evolvement_;
    engine::Label* petTitel_ = nullptr;  // child
    engine::Label* spend_ = nullptr;  // not set
    engine::Node* spendBox_ = nullptr;  // child
    engine::Node* rewardBox_ = nullptr;  // child
    engine::Node* timesBox_ = nullptr;  // child
    ProgressBarLayer* progress_ = nullptr;  // child
};

class PetSence : public engine::Make<PetSence, HasBottomBaeScene>, public LayerActionDelegate {
public:
    bool init();
    void addAllNotification() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void loadSceneData() override;
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    void petAnimalInfo(engine::Dictionary* reply);
    void feed_pet_animal(engine::Dictionary* reply);
    void up_pet_animal(engine::Dictionary* reply);
    void upPetInfo(engine::Dictionary* reply);
    void upFeedTimes(engine::Dictionary* reply);
    void upFeedTimeAndButnStat(engine::Dictionary* reply, int left);
    std::optional<std::int64_t> getExp(int form, int rank) const;
    static std::string transformationNumberToChian(int n) { return beast::transformationNumberToChian(n); }

    PetLayer* layer() const { return layer_; }

private:
    const Json::Value& stages() const;
    void askBeast();

    int ingotPrice_ = 0;
    int feedingsLeft_ = 0;
    int coinPrice_ = 0;
    PetLayer* layer_ = nullptr;  // child
};
