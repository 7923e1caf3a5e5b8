#pragma once
// The home hub (主城): the player's values on top, the entries to every feature in the
// middle, the bag, warehouse, sweeps and formation along the bottom. The first home scene
// after a server choice opens the main game link.

#include "engine/core/Value.h"
#include "home/HomeDelegates.h"
#include "scene/bases/QAVBgScene.h"

class HomeTopLayer;

class HomeScene : public engine::Make<HomeScene, QAVBgScene>,
                  public HomeMidelDelegate,
                  public HomeTopDelegate,
                  public HomeBottomDelegate {
public:
    static constexpr int kTopBarTag = 29;
    static constexpr int kBottomBarTag = 31;
    static constexpr int kPowerMaximum = 200;

    /// True when the next first data load of a home scene must open the main link and load
    /// the function template; set by every new home scene and by the cross-server link.
    static bool isFirstLink;

    ~HomeScene() override;
    bool init();

    virtual engine::Dictionary* getAdditionlist() const { return additionlist_; }
    virtual void setAdditionlist(engine::Dictionary* list) { additionlist_ = list; }

    void homeMidelAction(int type, engine::Object* object) override;
    void homeTopAction(int type, engine::Object* object) override;
    void homeBottomTopAction(int type, engine::Object* object) override;

    void addAllNotification() override;
    void loadSceneData() override;
    void upUserIngot(engine::CCUInt* ingots) override;
    void onEnter() override;
    void onExit() override;

    HomeTopLayer* topLayer() const;

private:
    void upAddition();
    void userInfoUpdated(engine::Dictionary* info);
    void powerUpdated();
    void additionStatus(engine::Dictionary* reply);
    /// The answer about the player's cross-server alliance.
    void OpenEven(engine::Dictionary* reply);
    void openAllianceRoad();
    void loadGameFunction();
    void openPlayerPanel();

    engine::Ref<engine::Dictionary> additionlist_;
};
