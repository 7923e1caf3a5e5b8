#include "account/screens/ChangePasswordScene.h"

#include "account/screens/AccountForm.h"
#include "account/screens/AccountRules.h"
#include "account_service/RequestModel.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "model/UserinfoModel.h"
#include "records/RequestData.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

bool ChangePasswordScene::init() {
    if (!NavigationScene::init()) return false;
    setBg1();
    hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();
    const int c = static_cast<int>(visible.height - kBarHeight - 50);
    account::addFormRows(
        this, {
                  {c, "change_password_old", "change_password_old_tishi", kOldTag, true},
                  {c - 115, "change_password_new", "change_password_new_tishi", kNewTag, true},
                  {c - 230, "change_password_new_souer", "change_password_new_souer_tishi", kConfirmationTag, true},
              });
    addChild(
        createButn(language_->getString("change_password_save"), "btn_green.png", kSaveTag,
                   engine::Vec2(448, static_cast<float>(c - 380)), this, &ChangePasswordScene::save, {496, 122}, 45),
        1);
    return true;
}

std::string ChangePasswordScene::getTitel() { return language_->getString("user_logIn_XGMM"); }

void ChangePasswordScene::addAllNotification() {
    NavigationScene::addAllNotification();
    engine::observe(this, "changePasswordSuccess", &ChangePasswordScene::changePasswordSuccess);
}

void ChangePasswordScene::save(engine::Object*) {
    const std::string oldPassword = account::formText(this, kOldTag), newPassword = account::formText(this, kNewTag),
                      confirmation = account::formText(this, kConfirmationTag);
    const account::FormCheck check = account::checkPasswordChange(oldPassword, newPassword, confirmation);
    if (check != account::FormCheck::Ok) {
        showMessage(language_->getString(account::passwordChangeMessage(check).text));
        return;
    }
    Dictionary* accountInfo = userModel_->getAccountinfo();
    Dictionary* fields = Dictionary::create();
    fields->set("username", engine::box(accountInfo ? accountInfo->text("username") : std::string()));
    fields->set("passwd", engine::box(oldPassword));
    fields->set("newpasswd", engine::box(newPassword));
    fields->set("newpasswd2", engine::box(confirmation));
    sentNew_ = newPassword;
    changeAnswer_.start();
    requestModel_->requestBySig("/v1/account/edit_passwd", "POST", fields, static_cast<int>(RequestKind::EditPassword),
                                true);
}

void ChangePasswordScene::changePasswordSuccess(RequestData*) {
    if (!changeAnswer_.take()) return;
    if (Dictionary* record = userModel_->getAccountinfo()) {
        record->set("passwd", engine::box(sentNew_));
        dataBase_->getUserTable()->upUser(record);
    }
    sentNew_.clear();
    popSence(true);
}
