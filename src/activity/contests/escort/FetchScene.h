#pragma once
// 护送取经, the scripture escort: the envoy on offer, replaced by a paid refresh or by the
// top envoy summoned at once, blessings bought for life and power, and the escort started;
// while it runs the escort list counts down to its arrival and sells speed-ups. The button on
// the ingot bar opens the interception. Every request but the ingot refresh goes to the
// cross-server host.

#include <string>
#include <vector>

#include "activity/contests/escort/EscortRules.h"
#include "activity/contests/escort/HuSongListLayer.h"
#include "engine/controls/ControlButton.h"
#include "engine/graphics/Label.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "widget/nodes/BasicCCLayer.h"

/// The choose panel: escorts left today, the five envoy icons, 护送 / 刷新使者 / 召唤唐僧 and
/// the bottom box with the envoy, its rewards and the blessing (鼓舞士气).
class FetchChooseLayer : public engine::Make<FetchChooseLayer, BasicCCLayer> {
public:
    static constexpr int kTag = 300;

    bool init() { return BasicCCLayer::init(); }

    virtual engine::Node* getbottomBox() const { return bottomBox_; }
    virtual void setbottomBox(engine::Node* n) { bottomBox_ = n; }
    virtual engine::Node* getshangxiangTimesBox() const { return timesBox_; }
    virtual void setshangxiangTimesBox(engine::Node* n) { timesBox_ = n; }
    virtual engine::Label* getangelText() const { return envoy_; }
    virtual void setangelText(engine::Label* l) { envoy_ = l; }
    virtual engine::Label* getrewardText() const { return reward_; }
    virtual void setrewardText(engine::Label* l) { reward_ = l; }
    virtual engine::Label* getblessText() const { return bless_; }
    virtual void setblessText(engine::Label* l) { bless_ = l; }
    virtual engine::Label* getdaoyuan() const { return fellowship_; }
    virtual void setdaoyuan(engine::Label* l) { fellowship_ = l; }
    virtual engine::Label* getfameADD() const { return fameBonus_; }
    virtual void setfameADD(engine::Label* l) { fameBonus_ = l; }
    virtual engine::Label* getliDiChengFoText() const { return deedsText_; }
    virtual void setliDiChengFoText(engine::Label* l) { deedsText_ = l; }
    virtual engine::ControlButton* getmoraleButn() const { return morale_; }
    virtual void setmoraleButn(engine::ControlButton* b) { morale_ = b; }
    virtual engine::ControlButton* getshuaXinShiZhe() const { return refresh_; }
    virtual void setshuaXinShiZhe(engine::ControlButton* b) { refresh_ = b; }
    /// Builds the panel for the activity kind (39: the deeds activity).
    virtual void initView(int kind);
    using BasicCCLayer::initView;

    /// A button was pressed: the panel's tag and the button's go to the delegate.
    void action(engine::Object* button);
    /// Icon number `icon` (1 to 5) shows selected; 0 selects none.
    void selecteAngel(int icon);
    void upShuaXinBg(int envoy);
    /// The envoy label and the selected icon for envoy `envoy` of level `level`.
    void upAngel(int envoy, int level);
    void upcan_take_bible_times(int times);

    engine::ControlButton* button(int tag) const;
    int selectedIcon() const { return selected_; }

private:
    void initTopButn(float y);
    void initBottomDescribe();
    void initAngelIcon(float y);

    int kind_ = 0;
    int selected_ = 0;
    engine::Node* bottomBox_ = nullptr;  // children
    engine::Node* timesBox_ = nullptr;
    engine::Label* envoy_ = nullptr;
    engine::Label* reward_ = nullptr;
    engine::Label* bless_ = nullptr;
    engine::Label* fellowship_ = nullptr;
    engine::Label* fameBonus_ = nullptr;
    engine::Label* deedsText_ = nullptr;
    engine::Ref<engine::ControlButton> morale_;
    engine::ControlButton* refresh_ = nullptr;
    std::vector<engine::ControlButton*> buttons_;  // the three top buttons
    std::vector<engine::Node*> slots_;  // the five icon slots
};

class FetchScene : public engine::Make<FetchScene, HasBottomBaeScene>, public LayerActionDelegate {
public:
    static constexpr int kListTag = 302;
    static constexpr int kInterceptTag = 0;

    bool init();
    std::string getTitel() override;
    void initView() override;
    void addAllNotification() override;
    void loadSceneData() override;

    virtual engine::Dictionary* getfetchInfoData() const { return info_; }
    virtual void setfetchInfoData(engine::Dictionary* info) { info_ = info; }
    void layerActionDelegate(int layerTag, int tag, engine::Object* object) override;
    virtual void creatBottomBar();

    // The observers.
    void get_st_take_bible_info(engine::Dictionary* reply);
    void refresh_st_take_bible(engine::Dictionary* reply);
    void buy_sttb_bless(engine::Dictionary* reply);
    void buy_sttb_protection(engine::Dictionary* reply);
    void start_st_take_bible(engine::Dictionary* reply);
    void sttb_quickly(engine::Dictionary* reply);
    void sttb_deeds_so_activity(engine::Dictionary* reply);

    /// Seconds to the escort's arrival on the cross-server host's clock.
    int getShengyu() const;
    /// Opens the interception.
    void shangxiang(engine::Object* sender);
    /// Envoy ids 69 to 72 as envoy numbers 2 to 5, any other id 1.
    int getprotectionId(int id) const { return escort::getprotectionId(id); }

    FetchChooseLayer* choosePanel() const { return childByTag<FetchChooseLayer>(FetchChooseLayer::kTag); }
    HuSongListLayer* escortList() const { return childByTag<HuSongListLayer>(kListTag); }
    int envoy() const { return envoy_; }
    int escortsLeft() const { return remaining_; }
    int speedUpsUsed() const { return quickTime_; }
    int refreshPrice() const { return refreshPrice_; }
    bool escortEnded() const { return ended_; }
    std::int32_t arrivalTime() const { return arrival_; }

private:
    void clearUI();
    void showHuSongUI(int deeds);
    engine::Dictionary* getprotectioinData() const;
    void initShiZheUI();
    void addSpeed(int kind, int cost);
    void upBaoyou(int bless);
    void upprotection();
    void choosePress(int tag);
    /// Asks the state again, with the player's level.
    void askState();
    int npcLevel() const;

    std::int32_t arrival_ = 0;
    int remaining_ = 0;
    int quickTime_ = 0;
    std::uint16_t refreshPrice_ = 0;
    int takeMinutes_ = 0;
    int sentKind_ = 0;  // the kind of the speed-up that went out
    bool ended_ = false;  // a speed-up ended an escort while the scene lives
    bool refreshPaid_ = false;  // the refresh that went out was confirmed and paid
    int envoy_ = 0;
    int kind_ = 0;
    engine::Ref<engine::Dictionary> info_;
};
