/*
 * Connects the editor's touch layer with the server. The order is fixed: the template is stored,
 * the layer is built from it, and only then is the formation requested. A drop changes no
 * formation data here; it goes out as a request, and the panels are refilled when a list reply
 * arrives, while a failure reply only undoes the drag.
 */
#include "growth/formation/EmbattleScene.h"

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "growth/formation/FormationRules.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "records/TemplateData.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

void EmbattleScene::initView() {
    NavigationScene::initView();
    hideTopButn(UI_NODE_HOME);
}

void EmbattleScene::addAllNotification() {
    NavigationScene::addAllNotification();
    engine::observe(this, "super_deploy_list", &EmbattleScene::super_deploy_list);
    engine::observe(this, "super_deploy_faile", &EmbattleScene::super_deploy_faile);
}

void EmbattleScene::loadSceneData() {
    // Without the grid template the editor stays empty until it arrives.
    whenTemplatesStored({kGridTemplate}, [this] {
        // The request waits for the layer because super_deploy_list discards a reply that finds
        // none.
        if (setView()) Module_Mobile::getInstance()->sendSuper_deploy_list();
    });
}

void EmbattleScene::getTemplateSuccess(TemplateData*) {
    // The editor is built once, by the step above: a second arrival of the template would
    // stack a second touch layer, and one drop would then be sent twice.
}

bool EmbattleScene::setView() {
    // A repeated call reports success without building again, so the caller still goes on to
    // request the formation.
    if (touchLayer_) return true;
    TemplateData* tmpl = storedTemplate(kGridTemplate);
    if (!tmpl) return false;
    setTitel(language_->getString("BU_ZHEN"));
    Dictionary* player = userModel_ ? userModel_->getGameUserInfo() : nullptr;
    // Without player info the panels are built for level 0.
    const int level = player ? player->i32("level") : 0;
    touchLayer_ = EmbattleTouchLayer::create();
    touchLayer_->setPosition(0, 0);
    addChild(touchLayer_.get());
    touchLayer_->initView(level, tmpl->getJson());
    touchLayer_->setlayerAction(this);
    return true;
}

void EmbattleScene::super_deploy_list(Dictionary* reply) {
    if (!touchLayer_ || !reply) return;
    // The reply has to be stored first, since upGridData fills the panels from the stored data.
    touchLayer_->setdata(reply);
    touchLayer_->upGridData();
}

void EmbattleScene::super_deploy_faile(Dictionary*) {
    if (touchLayer_) touchLayer_->upFaile();
}

void EmbattleScene::layerActionDelegate(int gridId, int action, engine::Object* roleObject) {
    auto* role = dynamic_cast<Dictionary*>(roleObject);
    const std::string name = role ? role->text("role_name") : "";
    const auto roleId = role ? role->u32("player_role_id") : 0u;
    // A missing role, or an object that is not a Dictionary, goes in as role id 0 with an empty
    // name. The rules decide whether the report becomes a request, and an empty result sends
    // nothing.
    const auto request = formation::requestOfReport(gridId, action, roleId);
    if (!request) return;
    switch (action) {
        case formation::kPutOn: engine::logf("上阵--->>grid_id %d name %s", gridId, name.c_str()); break;
        case formation::kTakeOff: engine::logf("下阵--->>grid_id %d name %s", gridId, name.c_str()); break;
        default: engine::logf("替补--->>grid_id %d name %s", gridId, name.c_str()); break;
    }
    Module_Mobile* mobile = Module_Mobile::getInstance();
    // Putting a role up needs both role and grid id; taking one down needs the grid id alone. The
    // grid id travels as one unsigned byte, so it must stay within 0 to 255.
    if (request->up)
        mobile->sendUp_super_deploy(
            engine::CocoData<int>::create(static_cast<int>(request->roleId)),
            engine::CocoData<unsigned char>::create(static_cast<unsigned char>(request->gridId)));
    else
        mobile->sendDown_super_deploy(
            engine::CocoData<unsigned char>::create(static_cast<unsigned char>(request->gridId)));
}
