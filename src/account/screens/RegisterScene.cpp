#include "account/screens/RegisterScene.h"

#include "account/screens/AccountForm.h"
#include "account/screens/AccountRecord.h"
#include "account/screens/AccountRules.h"
#include "account/screens/VerificationCodeScene.h"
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

bool RegisterScene::init() {
    if (!NavigationScene::init()) return false;
    setBg1();
    hideTopButn(UI_NODE_HOME);
    if (engine::Node* bar = topBar()) {
        if (auto* back = bar->childByTag<engine::ControlButton>(UI_NODE_BACK))
            back->setTitleForState(language_->getString("LogIn_denglu"), engine::ControlState::Normal);
    }

    const engine::Size visible = engine::Director::shared().visibleSize();
    const int c = static_cast<int>(visible.height - kBarHeight - 16 - 61);
    account::addFormRows(this,
                         {
                             {c, "register_email", "register_email_tishi", kEmailTag, false},
                             {c - 138, "register_mima", "LogIn_mima_tishi", kPasswordTag, true},
                             {c - 276, "register_souer_mimai", "register_souer_mima_tishi", kConfirmationTag, true},
                         });
    addChild(
        createButn(language_->getString("LogIn_zhuce"), "btn_red.png", kRegisterTag,
                   engine::Vec2(445, static_cast<float>(c - 430)), this, &RegisterScene::regiterAction, {496, 122}, 45),
        1);

    // The table's own line breaks suit a narrower font than this one at 40: at 36 every line
    // fits beside the form's column, and anything longer still wraps inside the screen.
    auto* explanation = engine::Label::create(language_->getString("register_shuoming"), "Arial-BoldMT", 36,
                                              engine::Size(visible.width - 200 - 16, 0), engine::TextAlign::Left);
    explanation->setAnchorPoint({0, 1});
    explanation->setPosition(200, static_cast<float>(c - 500));
    explanation->setColor({80, 55, 37});
    addChild(explanation, 1);
    return true;
}

std::string RegisterScene::getTitel() { return language_->getString("LogIn_zhuce"); }

void RegisterScene::addAllNotification() {
    NavigationScene::addAllNotification();
    engine::observe(this, "registerSucess", &RegisterScene::registerSucess);
}

void RegisterScene::regiterAction(engine::Object*) {
    const std::string email = account::formText(this, kEmailTag), password = account::formText(this, kPasswordTag),
                      confirmation = account::formText(this, kConfirmationTag);
    const account::FormCheck check = account::checkRegistration(email, password, confirmation);
    if (check != account::FormCheck::Ok) {
        // A refused form is said, not silently dropped.
        const account::FormMessage message = account::loginFormMessage(check);
        showMessage(message.isKey ? std::string(language_->getString(message.text)) : message.text);
        return;
    }
    sentUser_ = email;
    sentPassword_ = password;
    Dictionary* fields = Dictionary::create();
    fields->set("username", engine::box(email));
    fields->set("passwd", engine::box(password));
    fields->set("passwd2", engine::box(confirmation));
    registerAnswer_.start();
    requestModel_->requestBySig("/v1/users/register", "POST", fields, static_cast<int>(RequestKind::Register), true);
}

void RegisterScene::registerSucess(RequestData*) {
    if (!registerAnswer_.take()) return;
    Dictionary* record = account::makeAccountRecord(sentUser_, sentPassword_, false, Json::Value());
    account::keepAccount(*userModel_, *dataBase_->getUserTable(), record);
    sentPassword_.clear();
    auto* verification = VerificationCodeScene::create();
    if (!verification) return;
    verification->setCanGoBack(false);
    pushSenc(verification, true);
}
