#pragma once
// The hero mission list (英雄副本): the towns' elite missions. A town is swept as a whole; a
// town swept today shows "已扫荡" and a reset button that buys another round with ingots.
// The right title-bar button goes back to the normal list.

#include <optional>

#include "growth/missions/MissionListScene.h"
#include "growth/missions/MissionPageScene.h"

class MissionHeroListScene : public engine::Make<MissionHeroListScene, MissionListScene>, public MissionPageDelegate {
public:
    bool init();
    std::string getTitel() override;

    virtual engine::Array* getGropList() const { return gropList_; }
    virtual void setGropList(engine::Array* a) { gropList_ = a; }
    virtual engine::Array* getGropCellList() const { return gropCellList_; }
    virtual void setGropCellList(engine::Array* a) { gropCellList_ = a; }
    virtual engine::Array* getTomnIdList() const { return tomnIdList_; }
    virtual void setTomnIdList(engine::Array* a) { tomnIdList_ = a; }
    virtual engine::Array* getBuy_hero_challenge_info_list() const { return buyInfoList_; }
    virtual void setBuy_hero_challenge_info_list(engine::Array* a) { buyInfoList_ = a; }
    virtual engine::Dictionary* getNowGrop() const { return nowGrop_; }
    virtual void setNowGrop(engine::Dictionary* town) { nowGrop_ = town; }
    /// A hero sweep of now grop started: the town shows done.
    void start() override;
    /// The server stopped it: the town's missions come back.
    void stop() override;

    void loadSceneData() override;
    void addAllNotification() override;
    void onEnter() override;
    void onExit() override;
    /// Back to the normal list.
    void rightAction(engine::Object* sender) override;
    /// Rebuilds the towns and asks which of their missions are swept.
    void getTableData() override;
    void cellActionL(int tag, engine::Object* data) override;
    int getLock() override;
    bool isShowItem(const std::string& missionName) override;

    void player_hero_mission_practise_lock();
    void heroMissionList(engine::Dictionary* reply);
    void get_buy_hero_challenge_info(engine::Dictionary* reply);
    void buy_hero_challenge(engine::Dictionary* reply);
    /// The buy record of a town, or null.
    engine::Dictionary* getBuySpendData(engine::Dictionary* town) const;

protected:
    MissionCell* makeCell() override;
    void fillCell(MissionCell* cell, engine::Dictionary* record, std::size_t index) override;

private:
    /// The position of a town record in the grop list, or -1.
    int gropIndex(engine::Dictionary* town) const;
    /// The town of the shown rows with this id, or null.
    engine::Dictionary* townById(std::int64_t townId) const;
    /// The town's full mission array (with its end row once the swept list came).
    engine::Array* fullMissions(engine::Dictionary* town) const;
    /// Starts from the template and the hero lock, asking for the lock while it is 0.
    void buildOrAskLock();

    engine::Ref<engine::Array> gropList_;
    engine::Ref<engine::Array> gropCellList_;
    engine::Ref<engine::Array> tomnIdList_;
    engine::Ref<engine::Array> buyInfoList_;
    engine::Ref<engine::Dictionary> nowGrop_;
    /// The swept list's rows, shown once the buy information is in.
    engine::Ref<engine::Array> pendingRows_;
    /// The town a confirmed reset was sent for.
    std::optional<std::int64_t> resetTown_;
    bool firstEntry_ = true;
};
