#include "activity/contests/cross/XianJieActionScene.h"

#include <string>

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/CrossRules.h"
#include "engine/core/Notifications.h"
#include "growth/GrowthScenes.h"
#include "link/PINetwork.h"
#include "protocol/Module_St_mobile.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

namespace {
constexpr int kEscortUse = 90;  // the function a player needs for the escort
constexpr int kContestUse = 93;  // the same for the championship contests
}  // namespace

bool XianJieActionScene::init() {
    if (!FunctionIconListScene::init()) return false;
    sportStatus_ = -1;
    setTitel(language_->getString("XIAN_JIE_HUO_DONG"));
    addIcon();
    return true;
}

void XianJieActionScene::addAllNotification() {
    FunctionIconListScene::addAllNotification();
    engine::observe(this, "st_login", &XianJieActionScene::st_login);
    engine::observe(this, "get_st_super_sport_status", &XianJieActionScene::get_st_super_sport_status);
}

void XianJieActionScene::loadSceneData() {
    CCSocket* link = PINetwork::getInstance()->getXianjieSocket();
    if (link && link->getIsConnect()) Module_St_mobile::getInstance()->sendGet_st_super_sport_status();
    else Module_St_mobile::getInstance()->sendGet_st_login_info();  // its answer opens the link and logs in
}

void XianJieActionScene::st_login(Dictionary*) { Module_St_mobile::getInstance()->sendGet_st_super_sport_status(); }

void XianJieActionScene::get_st_super_sport_status(Dictionary* reply) {
    sportStatus_ = reply ? static_cast<int>(reply->u8("st_super_sport_status")) : 0;
    // Every reply makes the icons again: a second login while the hub lies under another page
    // must not add a second set.
    setIconList(engine::Array::create());
    for (const cross::HubIcon& icon : cross::hubIcons(getFunctionState(cross::kEscortFunction),
                                                      getFunctionState(cross::kContestFunction), sportStatus_))
        createIcon(std::string(icon.image).c_str(), icon.tag);
    upButtonSit();
}

void XianJieActionScene::iconButtonAction(int, Dictionary*, engine::Node* icon) {
    if (!icon) return;
    BasicScene* next = nullptr;
    switch (icon->tag()) {
        case cross::kEscort:
            if (canUseFunctionByFunctionIdAndShowMessge(kEscortUse))
                next = createActivityScene(ActivityScene::FetchScene);
            break;
        case cross::kGodsAndDemons:
            if (canUseFunctionByFunctionIdAndShowMessge(kContestUse))
                next = createActivityScene(ActivityScene::SMDZScene);
            break;
        case cross::kArena:
            if (canUseFunctionByFunctionIdAndShowMessge(kContestUse))
                next = createActivityScene(ActivityScene::SMJJScene);
            break;
        // The store asks for its goods template itself when it is not stored.
        case cross::kStore: next = createGrowthScene(GrowthScene::XianJieStore); break;
        case cross::kTraining: next = createGrowthScene(GrowthScene::Xianjie_Training_Room); break;
        default: break;
    }
    if (next) pushSenc(next, true);
}
