#pragma once
// Fate hunting (猎命): the player chooses how many coins one automatic hunt may spend and up
// to which quality the hunted fates are picked up and merged, and starts the hunt; the server
// hunts, sells the grey fates at once and returns the rest, which the screen lists best
// first with the coins of the sales last. The bottom bar opens the fate bag.

#include <vector>

#include "growth/cultivation/fate/FateLists.h"
#include "growth/cultivation/fate/FateRules.h"
#include "growth/cultivation/fate/HuntingLifeLayer.h"
#include "records/TemplateData.h"
#include "scene/bases/HasBottomBaeScene.h"

class HuntingLifeScene : public engine::Make<HuntingLifeScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    /// The bar's children of its own.
    static constexpr int kCoinIconTag = 20;
    static constexpr int kCoinTextTag = 21;
    static constexpr int kFateBagTag = 22;

    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void upUserIngot(engine::CCUInt* ingots) override;

    virtual const std::vector<fate::Teller>& getnpclist() const { return tellers_; }
    virtual void setnpclist(std::vector<fate::Teller> tellers) { tellers_ = std::move(tellers); }
    /// The start button.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    // The observers.
    void get_fate_npc(engine::Dictionary* reply);
    void auto_appoint_fate_npc(engine::Dictionary* reply);
    /// The fate-bag button: opens the fate bag above this screen.
    void action(engine::Object* sender);

    HuntingLifeLayer* huntingLayer() const { return hunting_; }
    HuntingLifeResultLayer* resultLayer() const { return result_; }
    int freeHunts() const { return freeHunts_; }
    /// The open teller with the highest id, -1 when none.
    int teller() const { return teller_; }

private:
    /// The "fate" template when it is stored, else null.
    TemplateData* fateTemplate();
    /// The ingots to the left, the coins in the middle and the fate-bag button to the right.
    void placeBar();

    HuntingLifeLayer* hunting_ = nullptr;  // child
    HuntingLifeResultLayer* result_ = nullptr;  // child
    std::vector<fate::Teller> tellers_;
    int teller_ = -1;
    int freeHunts_ = fate::kFirstFreeHunts;
};
