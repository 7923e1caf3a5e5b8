#pragma once
// The gods-and-demons championship bet (神魔大战): once per championship the player backs one
// contestant to become the overall champion (总冠军). The status line tells the stage; the
// contestant list opens in a betting interval, 支持 asks for confirmation, and once the
// championship is over the result line shows the winnings.

#include "activity/contests/bets/BetItem.h"
#include "activity/contests/bets/SMDZBetTable.h"
#include "activity/contests/cross/gods_bet/GodsBetRules.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/LayerActionDelegate.h"
#include "widget/popup/MessageSouerButnLayer.h"

class SMDZScene : public engine::Make<SMDZScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kBetRowHeight = 165;
    static constexpr int kTableTag = 1;
    static constexpr int kConfirmationTag = 2;
    static constexpr int kConfirmationZ = 10;

    bool init();
    void initView() override;
    std::string getTitel() override;
    void addAllNotification() override;
    void loadSceneData() override;
    /// 排名: the arena ranking.
    void rightAction(engine::Object* sender) override;
    /// The bet row, the contestant list and the confirmation.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;

    void get_stss_race_bet(engine::Dictionary* reply);
    /// What a race-bet reply shows, without the requests it leads to.
    gods_bet::RaceBetPlan showRaceBet(engine::Dictionary* reply);
    void get_stss_race_list(engine::Dictionary* reply);
    void stss_bet(engine::Dictionary* reply);
    void get_stss_player_bet(engine::Dictionary* reply);

    /// The bar above the ingot bar with the status line (and the result line once `ended`);
    /// made once, made taller when the championship ends.
    void initBottomView(bool ended);
    /// "今天 HH:MM 将进行<stage>".
    void upTime(int time, const std::string& name);
    /// One centred status line.
    void inTheGame(const std::string& text);
    void upEndSuccess(std::int64_t coins);
    void upEndFaile();
    void setMenuState(bool show);
    void setRightTitel(const std::string& title);

    BetItem* betItem() const { return betItem_; }
    SMDZBetTable* betTable() const { return betTable_; }
    engine::Node* stateNode() const { return stateNode_; }
    engine::Node* resultNode() const { return resultNode_; }
    engine::Node* bottomView() const { return bottomView_; }
    engine::Dictionary* chosenPlayer() const { return chosenPlayer_; }
    bool isPrepare() const { return isPrepare_; }
    bool menuOpen() const { return menuOpen_; }
    bool confirmationOpen() const;

private:
    /// The backed or chosen contestant's title, shortened to the row's room.
    void setContestantTitle(engine::Label* label, const std::string& title);
    /// The row once the bet is made: the contestant and 已支持, nothing more to press.
    void showBacked();

    BetItem* betItem_ = nullptr;  // a child
    SMDZBetTable* betTable_ = nullptr;  // a child
    engine::Node* bottomView_ = nullptr;  // a child, made with the first race-bet reply
    engine::Node* shade_ = nullptr;  // on the bottom view, under its lines
    engine::Node* stateNode_ = nullptr;  // on the bottom view
    engine::Node* resultNode_ = nullptr;  // on the bottom view, once the championship is over
    engine::Node* topLine_ = nullptr;  // the bottom view's upper edge
    engine::Node* splitLine_ = nullptr;  // between the two lines, once over
    // Kept: a new contestant list must not free the record a confirmation will send.
    engine::Ref<engine::Dictionary> chosenPlayer_;
    engine::Ref<BetMessageLayer> confirmLayer_;
    bool menuOpen_ = false;
    bool isPrepare_ = false;
};
