/*
 * Assembles the hub from a top bar, a middle list and a bottom bar, and acts as the delegate of
 * all three. Presses arrive as integer codes and either push a screen or send a request whose
 * answer comes back as a notification. Server answers travel the other way: observers pass them to
 * the top bar, with ingots and power read from the user model rather than from the answer. The
 * first data load after init() also connects the main link and waits for the function template.
 */
#include "home/HomeScene.h"

#include "account/screens/LoginNavigationScene.h"
#include "activity/ActivityScenes.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "growth/GrowthScenes.h"
#include "home/EamilScene.h"
#include "home/FunctionHallScene.h"
#include "home/HomeBottomLayer.h"
#include "home/HomeMidelLayer.h"
#include "home/HomeRules.h"
#include "home/HomeTopLayer.h"
#include "home/ReceiveRewardsNew.h"
#include "home/UserInfoScene.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

bool HomeScene::isFirstLink = true;

namespace {

constexpr const char* kFunctionTemplate = "gamefunction";
constexpr const char* kAllianceInfo = "get_player_st_union_info";

// Function ids the hub asks about.
constexpr int kCrossServerActivities = 91;
// The same id as kFormationState: here it gates the warehouse tab, there its state is read before
// the formation opens.
constexpr int kWarehouse = 19;
constexpr int kMissionSweeps = 38;
constexpr int kFormationState = 19;
constexpr int kFormation = 3;

// The middle area's buttons.
enum Middle { kRewards = 0, kHall = 1, kFaction = 2, kGoodActivities = 3, kCrossServer = 4, kAlliance = 5 };
// The bottom bar's tabs.
enum Bottom { kBag = 0, kStore = 1, kSweeps = 2, kEmbattle = 3 };

}  // namespace

bool HomeScene::init() {
    engine::logLine(" HomeScene::init ");
    if (!QAVBgScene::init()) return false;
    additionlist_ = nullptr;
    // Set again for every new scene, so its next loadSceneData connects once more.
    isFirstLink = true;

    auto* top = HomeTopLayer::create();
    top->setDelegate(this);
    addChild(top, 1, kTopBarTag);
    engine::logLine(" HomeScene::init11 ");

    auto* bottom = HomeBottomLayer::create();
    bottom->setDelegate(this);
    addChild(bottom, 1, kBottomBarTag);
    engine::logLine(" HomeScene::init11233 ");

    auto* middle = HomeMidelLayer::create();
    // Both bars must exist by now, because their heights decide how much room the list gets. This
    // call also sizes the layer, which the position below depends on.
    middle->initView(static_cast<int>(top->contentSize().height), static_cast<int>(bottom->contentSize().height));
    middle->setDelegate(this);
    middle->setAnchorPoint({0, 0});
    const engine::Size visible = engine::Director::shared().visibleSize();
    // With the anchor at the lower left corner, this puts the list's top edge against the top bar;
    // what remains below it is the bottom bar's height.
    middle->setPosition(0, visible.height - top->contentSize().height - middle->contentSize().height);
    addChild(middle, 1);
    engine::logLine(" HomeScene::init22 ");
    return true;
}

HomeScene::~HomeScene() = default;

// Looked up by tag, so it can be null; the callers in this class test it before use.
HomeTopLayer* HomeScene::topLayer() const { return childByTag<HomeTopLayer>(kTopBarTag); }

// --- data -----------------------------------------------------------------------------

void HomeScene::loadSceneData() {
    if (!isFirstLink) return;
    // Cleared before connecting, so a repeated load of this scene does not connect a second time.
    isFirstLink = false;
    PINetwork::getInstance()->connectToHost();
    whenTemplatesStored({kFunctionTemplate}, [this] { loadGameFunction(); });
}

void HomeScene::loadGameFunction() {
    engine::logLine("成功获得游戏权值模板xxxxxxxxxxxxxx");
    // Without a stored template the model keeps the functions it has.
    if (TemplateData* functions = getTemplateDataByName(kFunctionTemplate)) userModel_->setGameFunction(functions);
}

// --- the stage ------------------------------------------------------------------------

void HomeScene::onEnter() {
    QAVBgScene::onEnter();
    // With a list stored, this repaints the buffs and shows the buff box again after
    // openPlayerPanel hid it.
    upAddition();
    if (userModel_->getIsInGame()) Module_Mobile::getInstance()->sendGet_player_info();
}

void HomeScene::onExit() {
    // Only the home scene on screen opens the alliance hub.
    engine::NotificationCenter::shared().remove(this, kAllianceInfo);
    QAVBgScene::onExit();
}

void HomeScene::addAllNotification() {
    QAVBgScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "userInnfo", &HomeScene::userInfoUpdated);
    // powerUpdated takes no argument, so a lambda drops the posted object.
    centre.observe(this, "up_power", [this](engine::Object*) { powerUpdated(); });
    engine::observe(this, "get_player_addition_status", &HomeScene::additionStatus);
    engine::observe(this, kAllianceInfo, &HomeScene::OpenEven);
}

void HomeScene::upAddition() {
    if (additionlist_)
        if (HomeTopLayer* top = topLayer()) top->upAddition(additionlist_);
}

void HomeScene::userInfoUpdated(engine::Dictionary* info) {
    HomeTopLayer* top = topLayer();
    if (!top) return;
    // Level, nickname, avatar, coins and VIP level come from the answer. A null answer leaves
    // those alone, while ingots and power are still refreshed from the model.
    top->upUserInfo(info);
    LanguageManage::getInstance()->G_Ingot = userModel_->getIngot();
    top->upIngnot(userModel_->getIngot());
    top->upprogress(userModel_->getPhysical(), kPowerMaximum);
}

void HomeScene::powerUpdated() {
    if (HomeTopLayer* top = topLayer()) top->upprogress(userModel_->getPhysical(), kPowerMaximum);
}

void HomeScene::upUserIngot(engine::CCUInt*) {
    // The argument is ignored, so the user model has to hold the new amount before this runs.
    if (HomeTopLayer* top = topLayer()) top->upIngnot(userModel_->getIngot());
}

void HomeScene::additionStatus(engine::Dictionary* reply) {
    // Stored as well as shown, so onEnter can paint it again.
    setAdditionlist(reply ? reply->dict("addition_status_list") : nullptr);
    upAddition();
}

void HomeScene::OpenEven(engine::Dictionary* reply) {
    // A missing reply counts as level 0, which shows the message instead of the hub.
    const int level = reply ? reply->u8("st_union_level") : 0;
    LanguageManage::getInstance()->G_UnionLevel = level;
    if (level != 0) {
        if (BasicScene* hub = createActivityScene(ActivityScene::ImmortalFactionActivityScene)) pushSenc(hub, true);
    } else {
        showMessage(language_->getString("socket_model_FUN_NOT_OPEN"));
    }
}

// --- presses --------------------------------------------------------------------------

void HomeScene::homeTopAction(int type, engine::Object*) {
    switch (type) {
        case HomeTopLayer::kReportAddPower: addPower(); break;
        case HomeTopLayer::kReportSignOut:
            if (auto* page = LoginNavigationScene::create()) pushSenc(page, true);
            break;
        case HomeTopLayer::kReportBarTap: openPlayerPanel(); break;
        case HomeTopLayer::kReportMail:
            if (auto* mail = EamilScene::create()) pushSenc(mail, true);
            break;
        default: break;
    }
}

void HomeScene::openPlayerPanel() {
    HomeTopLayer* top = topLayer();
    // Hidden before the shots are taken, so the buff icons do not appear in the panel's pictures.
    if (top && top->getAdditionBox()) top->getAdditionBox()->setVisible(false);
    engine::Ref<engine::Sprite> first(screenshots(this));
    engine::Ref<engine::Sprite> second(screenshots(this));
    engine::Ref<engine::Sprite> third(screenshots(this));
    UserInfoScene* panel = UserInfoScene::create();
    if (!panel) return;  // no player information yet
    panel->setImage(first, second, third);
    pushSenc(panel, false);
}

void HomeScene::homeMidelAction(int type, engine::Object*) {
    engine::logf("homeMidelAction-----》》%d", type);
    BasicScene* next = nullptr;
    switch (type) {
        case kRewards: next = ReceiveRewardsNew::create(); break;
        case kHall: next = FunctionHallScene::create(); break;
        case kFaction: next = createActivityScene(ActivityScene::FactionActivityScene); break;
        case kGoodActivities: next = createActivityScene(ActivityScene::GoodActivityScene); break;
        case kCrossServer:
            if (canUseFunctionByFunctionIdAndShowMessge(kCrossServerActivities))
                next = createActivityScene(ActivityScene::XianJieActionScene);
            break;
        // Leaves next null: the alliance hub is pushed later by OpenEven, once the answer about
        // the alliance arrives.
        case kAlliance: openAllianceRoad(); break;
        default: break;
    }
    // Also null after a refused function check or an unknown code, and then no screen is pushed.
    if (next) pushSenc(next, true);
}

void HomeScene::openAllianceRoad() {
    CCSocket* cross = PINetwork::getInstance()->getXianjieSocket();
    if (!cross || !cross->getIsConnect()) {
        // Its answer opens the cross-server link, which asks for the alliance itself.
        Module_St_mobile::getInstance()->sendGet_st_login_info();
        return;
    }
    // HomeTopLayer::upUserInfo hands the player's level to LanguageManage. Level 100 itself
    // passes; level 99 sends nothing.
    if (LanguageManage::getInstance()->get_G_UserLevel() >= home::kStUnionLevel)
        Module_St_mobile::getInstance()->sendGet_player_st_union_info();
}

void HomeScene::homeBottomTopAction(int type, engine::Object*) {
    BasicScene* next = nullptr;
    switch (type) {
        case kBag: next = createGrowthScene(GrowthScene::BackpackScene); break;
        case kStore:
            if (canUseFunctionByFunctionIdAndShowMessge(kWarehouse))
                next = createGrowthScene(GrowthScene::WarehouseScene);
            break;
        case kSweeps:
            if (canUseFunctionByFunctionIdAndShowMessge(kMissionSweeps))
                next = createGrowthScene(GrowthScene::MissionListScene);
            break;
        case kEmbattle:
            // Two checks in a fixed order: a false state of function 19 ends with this message,
            // and function 3 is not asked.
            if (!getFunctionState(kFormationState)) {
                showMessage(language_->getString("BU_ZHEN_WEI_HU"));
            } else if (canUseFunctionByFunctionIdAndShowMessge(kFormation)) {
                next = createGrowthScene(GrowthScene::EmbattleScene);
            }
            break;
        default: break;
    }
    if (next) pushSenc(next, true);
}
