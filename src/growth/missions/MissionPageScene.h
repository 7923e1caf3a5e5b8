#pragma once
// The sweep page (扫荡) of one mission: the settings, then while the server sweeps the rounds
// counting down one a second, then the summed result with "继续扫荡". The bottom holds the
// auto-sale switch, "购买体力" and the start button. The hero sweep page derives from it.

#include <functional>
#include <string>

#include "growth/missions/MissionEnd.h"
#include "growth/missions/MissionPanels.h"
#include "growth/missions/MissionRules.h"
#include "growth/missions/RoundsNumberList.h"
#include "scene/bases/HasBottomBaeScene.h"

namespace engine {
class ScrollView;
}

/// Told when a hero sweep starts and when the server stops it (the hero list).
class MissionPageDelegate {
public:
    virtual ~MissionPageDelegate() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

class MissionPageScene : public engine::Make<MissionPageScene, HasBottomBaeScene>,
                         public MissionPageBottomDelegate,
                         public MissionSetDelegate,
                         public RoundsNumberDelegate,
                         public MissionCountdownDelegate {
public:
    bool init();
    std::string getTitel() override;

    virtual MissionPageDelegate* getMissionPageDelegate() const { return pageDelegate_; }
    virtual void setMissionPageDelegate(MissionPageDelegate* d) { pageDelegate_ = d; }
    virtual engine::Dictionary* getMissionData() const { return missionData_; }
    virtual void setMissionData(engine::Dictionary* record) { missionData_ = record; }
    virtual MissionEnd* getMissionEnd() const { return missionEnd_; }
    virtual void setMissionEnd(MissionEnd* panel) { missionEnd_ = panel; }
    virtual MissionSet* getMissionSet() const { return missionSet_; }
    virtual void setMissionSet(MissionSet* panel) { missionSet_ = panel; }
    virtual MissionCountdown* getMissionCountdown() const { return missionCountdown_; }
    virtual void setMissionCountdown(MissionCountdown* panel) { missionCountdown_ = panel; }
    virtual RoundsNumberList* getRoundNumber() const { return roundNumber_; }
    virtual void setRoundNumber(RoundsNumberList* picker) { roundNumber_ = picker; }
    virtual int getWheelNum() const { return wheelNum_; }
    virtual void setWheelNum(int n) { wheelNum_ = n; }
    virtual int getPractice_time() const { return practiceTime_; }
    virtual void setPractice_time(int t) { practiceTime_ = t; }
    virtual engine::Node* getNodebox() const { return nodeBox_; }
    virtual void setNodebox(engine::Node* box) { nodeBox_ = box; }
    virtual MissionPageBottom* getBottom() const { return bottom_; }
    virtual void setBottom(MissionPageBottom* bottom) { bottom_ = bottom; }
    virtual engine::Array* getRewardList() const { return rewardList_; }
    virtual void setRewardList(engine::Array* list) { rewardList_ = list; }
    virtual engine::ScrollView* getScroll() const;
    virtual void setScroll(engine::ScrollView* scroll);

    void MissionPageBottomAction(MissionPageAction action, int value) override;
    void missionSetDelegate(int what) override;
    void upRoundsNumber(int what, int rounds) override;
    /// The end of the count: the result panel.
    void missionCountdownDelegate(int what) override;
    /// The start button in the ready state.
    virtual void start_practice();
    /// Makes the settings panel (the hero page hides the rounds).
    virtual MissionSet* getMissionSet(MissionSetDelegate* delegate);
    /// Makes the result panel with the item template and the main role's id.
    virtual MissionEnd* getMissionEnd(TemplateData* items, int roleId);
    /// The start button in the finished state.
    virtual void goOnMopUp();
    /// The server stopped the sweep ("heroMissionStop").
    virtual void heroMissionStop();
    /// Stamina ran out ("hyposthenia").
    virtual void hyposthenia();

    void addAllNotification() override;
    void loadSceneData() override;
    void onExit() override;

    /// Lays out the top panel over the bottom, in the scroll view when they do not fit.
    void upSit(engine::Node* top);
    void removeAllTop();
    /// Sends a sweep of `practiceTime` stamina (0: all); refused on the page when the stamina
    /// is short.
    void mopUp(int practiceTime);
    void missionResult();
    void missionResultData(engine::Dictionary* report);
    void up_power(engine::Object* power);
    void upItemNum(engine::Dictionary* counts);
    /// Closes the page after 0.3 s.
    void willPop();

    int autoSale() const { return autoSale_; }
    bool isRunning() const { return running_; }
    /// True while a start is out and its answer has not come.
    bool startIsOut() const;

protected:
    /// The stamina the player can spend: physical plus extra.
    int stamina() const;
    /// Shows "体力不足".
    void refuseForStamina();
    /// The result panel for the sweep's records; once per sweep.
    void showSweepResult();
    /// Sends a start through the start button, which stays off until its answer; false when
    /// one is still out.
    bool sendStart(const std::function<void()>& send);

private:
    MissionPageDelegate* pageDelegate_ = nullptr;  // not owned
    engine::Ref<engine::Dictionary> missionData_;
    MissionEnd* missionEnd_ = nullptr;  // in the node box
    MissionSet* missionSet_ = nullptr;  // in the node box
    MissionCountdown* missionCountdown_ = nullptr;  // in the node box
    RoundsNumberList* roundNumber_ = nullptr;  // a child while open
    int wheelNum_ = 0;
    int practiceTime_ = 0;
    engine::Ref<engine::Node> nodeBox_;
    engine::Ref<engine::ScrollView> scroll_;
    engine::Ref<MissionPageBottom> bottom_;
    engine::Ref<engine::Array> rewardList_;
    bool running_ = false;
    bool startAwaited_ = false;  // a start went out and its answer has not come
    bool startAnswered_ = false;  // the reply being handled is the start's answer
    bool resultShown_ = false;  // this sweep's result panel was built
    bool popping_ = false;
    std::uint8_t autoSale_ = 0;
};
