#pragma once
// The fortune dice (吉星高照): a daily six-dice game. A throw shows six dice and a prize;
// free rerolls, then paid ones, change it; collecting books it. A batch rerolls up to ten
// times towards six 4s, and a one-key run throws every throw left (free rerolls only, each
// throw collected) and ends in a summary with totals.

#include <vector>

#include "activity/daily/fortune_dice/DiceRules.h"
#include "activity/daily/fortune_dice/SmilesOfFortuneTop.h"
#include "engine/controls/ScrollView.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/choice/RadioButton.h"

class SmilesOfFortuneScene : public engine::Make<SmilesOfFortuneScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kRealmLabelTag = 10;
    static constexpr int kRealmIconTag = 11;

    bool init();
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;
    void getTemplateSuccess(TemplateData* tmpl) override;
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    HallSmilesOfFortuneTop* panel() const { return panel_; }
    dice::Phase phase() const { return phase_; }
    const std::vector<dice::Entry>& getresultList() const { return resultList_; }

    void roll_cake_count(engine::Dictionary* reply);
    void roll_cake_state(engine::Dictionary* reply);
    void roll(engine::Dictionary* reply);
    void reroll(engine::Dictionary* reply);
    void roll_cake_award(engine::Dictionary* reply);
    void player_state_point_info(engine::Dictionary* reply);

private:
    // What the screen has asked the server and waits for.
    enum class Asked { Nothing, Roll, Reroll, Collect };

    void sendOpening();
    void askState();
    bool pressesIgnored() const;
    /// Sends a request of the dice; chained steps of a batch or run pass no button.
    void send(Asked what, engine::ControlButton* button);
    /// A batch's reroll: with no free reroll left the spend of one paid reroll waits on it.
    void sendBatchReroll();
    void startPiliang();
    void endBatch();
    void showStart();
    void hideStart();
    void showSouer();
    void showPiLiangAward();
    void upsit();
    void analysisType(engine::Dictionary* reply, bool append);
    void showButtons();
    void upRealm(engine::Dictionary* reply);
    /// Ends a run back at the idle buttons; with `askAgain` it asks where the dice stand.
    void endRun(bool askAgain = true);
    /// True when the reply is the answer the screen waits for (and it waits no longer).
    bool takeAnswer(Asked what);
    /// A step of a batch or a run that gets no answer ends it as a refusal would.
    void stepLost(bool linkLost);

    HallSmilesOfFortuneTop* panel_ = nullptr;  // in the scroll content
    CheckBoxWithText* oneKeyBox_ = nullptr;  // in the scroll content
    PetProgressBarView* realmStrip_ = nullptr;  // child
    engine::ScrollView* scroll_ = nullptr;  // child
    engine::Node* content_ = nullptr;  // the scroll view's content

    std::vector<dice::Entry> resultList_;
    dice::Phase phase_ = dice::Phase::Idle;
    Asked asked_ = Asked::Nothing;
    bool stateAsked_ = false;
    int rerollIngot_ = 0;
    int throwCount_ = 0;
    int freeRerolls_ = 0;
    std::int64_t stateLevel_ = 0;
    bool topResult_ = false;
    bool oneKey_ = false;
    bool batchRunning_ = false;
    int batchLeft_ = 0;
};
