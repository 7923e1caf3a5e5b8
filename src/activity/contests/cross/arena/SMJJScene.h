#pragma once
// The arena (神魔竞技): opponents from other servers to challenge one at a time, a cooldown
// after each challenge that ingots can end, extra challenges and a refreshed list for ingots,
// and the countdown to the next free refresh. Its right button opens the group ranking.

#include <optional>

#include "activity/contests/cross/arena/SMJJBttomLayer.h"
#include "scene/table/TableViewScene.h"
#include "widget/lists/Countdown.h"
#include "widget/nodes/LayerActionDelegate.h"

class SMJJScene : public engine::Make<SMJJScene, TableViewScene>, public LayerActionDelegate {
public:
    static constexpr engine::Size kCellSize{720, 136};

    bool init();
    ~SMJJScene() override;

    virtual engine::Dictionary* getTiaoZhanItem() const { return tiaoZhanItem_; }
    virtual void setTiaoZhanItem(engine::Dictionary* record) { tiaoZhanItem_ = record; }
    virtual engine::Array* getchallenge_list() const { return challengeList_; }
    virtual void setchallenge_list(engine::Array* list) { challengeList_ = list; }
    void layerActionDelegate(int layer, int type, engine::Object* sender) override;

    void addAllNotification() override;
    void loadSceneData() override;
    /// The title bar's right button, "排名": the group ranking.
    void rightAction(engine::Object* sender) override;
    engine::Size tableCellSizeForIndex(engine::TableView*, std::size_t) override { return kCellSize; }
    std::size_t numberOfCellsInTableView(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, std::size_t index) override;
    void cellActionL(int tag, engine::Object* data) override;

    void get_player_st_super_sport(engine::Dictionary* reply);
    void stss_challenge_list(engine::Dictionary* reply);
    void stss_challenge(engine::Dictionary* message);
    void clear_stss_cd_time(engine::Dictionary* reply);
    void refresh_stss_challenge_list(engine::Dictionary* reply);
    void buy_stss_challenge_times(engine::Dictionary* reply);

    /// Starts the cooldown with `seconds` left (0: ends it), marks the row that counts it and
    /// redraws the rows.
    void setCDTime(int seconds);
    /// Marks the row of the opponent challenged last that counts the cooldown.
    void upitem_CD_timeButn();
    /// The bar: its buttons on, the free-refresh countdown, the challenges left.
    void upBottom();
    void setRightTitel(const std::string& title);

    SMJJBttomLayer* bottomLayer() const { return bottomLayer_; }
    int remainTimes() const { return remainTimes_; }
    int cdTime() const { return cdTime_; }
    int refreshIngot() const { return refreshIngot_; }
    int nextBuyIngot() const { return nextBuyIngot_; }
    /// True while the cooldown runs: set, and its end not reached on the application's clock.
    bool cooldownRuns() const { return cdTime_ >= 1 && !cdEnd_.passed(); }
    /// Seconds left of the cooldown.
    std::int64_t cooldownLeft() const { return cdTime_ >= 1 ? cdEnd_.secondsLeft() : 0; }

    void onEnter() override;

private:
    void scheduleCooldownEnd();
    void endCooldown();

    SMJJBttomLayer* bottomLayer_ = nullptr;  // a child
    engine::Ref<engine::Dictionary> tiaoZhanItem_;
    int refreshIngot_ = 0;
    int nextBuyIngot_ = 0;
    int remainTimes_ = 0;
    int cdTime_ = 0;
    int refreshRemainTime_ = 0;
    std::int64_t cdBegin_ = 0;  // the application's clock (seconds) when the cooldown was last set
    engine::Ref<engine::Array> challengeList_;
    Deadline cdEnd_;  // the cooldown's end, taken when its "cd_time" came
    Deadline refreshEnd_;  // the free refresh, taken when its "refresh_remian_time" came
};
