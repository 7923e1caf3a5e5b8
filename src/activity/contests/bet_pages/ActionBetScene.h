#pragma once
// A contest's bet page: for each knockout stage a row on which the player backs one player
// or team, paid in copper coins; the status line tells what runs now or what comes today,
// and the bottom bar opens the bet results (我的支持). The three contests' pages differ only
// in their requests, their contestant records and their stage rows (`XDHBetScene`,
// `SLHBetActionScene`, `DFDJBetActionScene`).
//
// Each row keeps the contestant chosen through its own drop-down list, and its support
// button bets that one: with two rows open at once, a choice in one never backs the other's
// stage. Every get-bet reply rebuilds the rows and forgets the choices made on the old ones;
// a successful bet asks for the contest's bet state again, so that the results page shows it.

#include <vector>

#include "activity/contests/bet_pages/BetPageRules.h"
#include "activity/contests/bets/BetItem.h"
#include "activity/contests/bets/SMDZBetTable.h"
#include "scene/bases/HasBottomBaeScene.h"

class ActionBetScene : public engine::Make<ActionBetScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kResultsButtonTag = 0;
    static constexpr int kBetTableTag = 1;
    static constexpr float kRowHeight = GoodActionBetItem::kHeight;
    static constexpr float kListY = 198;
    static constexpr engine::Color3 kRunningColour{255, 255, 0};
    static constexpr engine::Color3 kTimeColour{0, 255, 0};

    bool init() { return HasBottomBaeScene::init(); }
    void initView() override;
    void addAllNotification() override;

    virtual engine::Array* getitemviewList() const { return itemviewList_; }
    virtual void setitemviewList(engine::Array* rows) { itemviewList_ = rows; }
    virtual engine::Array* getsaiChenData() const { return saiChenData_; }
    virtual void setsaiChenData(engine::Array* schedule) { saiChenData_ = schedule; }
    virtual engine::Array* getcan_bet_players() const { return can_bet_players_; }
    virtual void setcan_bet_players(engine::Array* contestants) { can_bet_players_ = contestants; }
    virtual engine::Dictionary* getbet_playerData() const { return bet_playerData_; }
    virtual void setbet_playerData(engine::Dictionary* record) { bet_playerData_ = record; }
    virtual engine::Dictionary* getserver_war_bet() const { return server_war_bet_; }
    virtual void setserver_war_bet(engine::Dictionary* reply) { server_war_bet_ = reply; }
    virtual GoodActionBetItem* getnowItem() const { return nowItem_; }
    virtual void setnowItem(GoodActionBetItem* row) { nowItem_ = row; }

    /// The stage name a step announces on the status line (empty for an unnamed step).
    virtual std::string getBiSaiName(std::uint8_t step);
    /// A bet was placed ("bet_server_war", posted for each contest's successful bet).
    virtual void bet_server_war(engine::Dictionary* reply);
    /// Names the contestants and sorts them, strongest first, into `can_bet_players`.
    virtual void upCanBetTeamName();
    /// Replaces the stage rows with `count` new ones.
    virtual void creatBetListView(int count);
    /// A contestant's or a bet's display name.
    virtual std::string getmember_info(engine::Dictionary* record);
    /// Names row `index` after its stage.
    virtual void setBetItem(GoodActionBetItem* row, int index);
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override;
    /// Sends the contest's bet on `record` (nothing without one).
    virtual void betAction(engine::Dictionary* record);
    virtual void setRaceType(std::uint8_t type) {}

    /// Opens 我的支持 with the bets of the last reply.
    void myZhiChiAction(engine::Object* sender);
    void upInBisai(const std::string& text);
    std::int64_t getBisaiTime(std::uint8_t step) const;
    static bool isInBiSai(std::uint8_t step) { return bet_pages::isInBiSai(step); }
    void upBiSaiJieShu();
    void upoutBisai(std::int64_t time, const std::string& name);
    bool isBet(std::uint8_t step, BetItem* row);
    virtual void upBetItemState(std::uint8_t step, BetItem* row);
    std::vector<engine::Dictionary*> sortingRoleList(const std::vector<engine::Dictionary*>& contestants) const;

    bet_pages::Contest contest() const { return contest_; }
    bool isTeamRace() const { return isTeamRace_; }
    std::uint8_t curRaceStep() const { return curRaceStep_; }
    SMDZBetTable* betTable() const { return betTable_; }
    engine::Node* stateNode() const { return stateNode_; }
    /// The contestant chosen through row `index`'s own list, or null.
    engine::Dictionary* choiceOfRow(int index) const;

protected:
    /// The opening request of the page's contest, once on the first data load.
    void loadSceneData() override;
    /// What every contest's get-bet reply does.
    void showBetState(engine::Dictionary* reply);
    virtual void sendBetState() {}
    virtual void sendBet(std::uint32_t id) {}

    bet_pages::Contest contest_ = bet_pages::Contest::ImmortalWay;
    bool isTeamRace_ = false;

private:
    GoodActionBetItem* rowAt(int index) const;
    void hideList();
    /// A bet is out on this row; a reply that names no such bet changes no row.
    int betRow_ = -1;

    engine::Ref<engine::Array> itemviewList_;
    engine::Ref<engine::Array> saiChenData_;
    engine::Ref<engine::Array> can_bet_players_;
    engine::Ref<engine::Dictionary> bet_playerData_;
    engine::Ref<engine::Dictionary> server_war_bet_;
    std::vector<engine::Ref<engine::Dictionary>> rowChoices_;  // by row index
    GoodActionBetItem* nowItem_ = nullptr;  // a row of the list node, or null
    engine::Node* listNode_ = nullptr;  // child: holds the rows
    SMDZBetTable* betTable_ = nullptr;  // child
    engine::Node* stateNode_ = nullptr;  // child of the status bar
    std::uint8_t curRaceStep_ = 0;
};
