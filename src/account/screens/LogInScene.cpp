#include "account/screens/LogInScene.h"

#include "account/screens/AccountRecord.h"
#include "account/screens/AccountRules.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/RegisterScene.h"
#include "account/screens/VerificationCodeScene.h"
#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/UserDefaults.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"
#include "widget/choice/RadioButton.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

bool LogInScene::init() {
    if (!QAVBgScene::init()) return false;
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float w = visible.width, h = visible.height;

    auto* logo = engine::Sprite::create("logo_QAV.png", engine::Rect(0, 0, 512, 250));
    if (!logo) logo = engine::Sprite::create();
    logo->setPosition(w * 0.5f, h - 201);
    addChild(logo, 1);
    const engine::Size logoSize = logo->contentSize();
    if (auto* publisher = engine::Sprite::create("tamsologo.png")) {
        publisher->setAnchorPoint({1, 1});
        publisher->setPosition(logo->position().x + logoSize.width / 2, logo->position().y - logoSize.height / 2 + 20);
        addChild(publisher, 1);
    }

    const int g = static_cast<int>(logo->position().y - 188);
    createInputLable(this, 90, g, language_->getString("LogIn_zhaohao"), kUserNameTag,
                     language_->getString("LogIn_zhaohao_email"), false, this, engine::KeyboardReturnType::Done);
    createInputLable(this, 90, g - 125, language_->getString("LogIn_mima"), kPasswordTag,
                     language_->getString("LogIn_mima_tishi"), true, this, engine::KeyboardReturnType::Done);

    auto* remember = RadioButton::create("radio_normal.png", "radio_select.png");
    remember->setPreferredSize({60, 60});
    remember->setAnchorPoint({0, 0.5f});
    remember->setPosition(160, static_cast<float>(g - 265));
    remember->setSelect(false);
    addChild(remember, 1, kRememberTag);
    // The words beside the choice are part of it: a tap on them toggles it too.
    auto* rememberText = engine::Label::create(language_->getString("LogIn_remember_mima"), "Arial-BoldMT", 40);
    rememberText->setColor({80, 55, 37});
    auto* rememberWords = engine::ControlButton::create(rememberText, engine::NineSliceSprite::create("blank.png"));
    rememberWords->setZoomOnTouchDown(false);
    rememberWords->setTouchPriority(touch_priority::kButton);
    rememberWords->setTitleColorForState({80, 55, 37}, engine::ControlState::Normal);
    rememberWords->setPreferredSize(rememberText->contentSize());
    rememberWords->setAnchorPoint({0, 0.5f});
    rememberWords->setPosition(200, static_cast<float>(g - 265));
    ButtonHandler toggle(this, &LogInScene::toggleRemember);
    rememberWords->addHandler(engine::TouchUpInside,
                              [toggle](engine::Object* sender, engine::ControlEvent) { toggle(sender); });
    addChild(rememberWords, 1);

    addChild(createButn(language_->getString("LogIn_denglu"), "btn_red.png", kLoginTag,
                        engine::Vec2(378, static_cast<float>(g - 383)), this, &LogInScene::loginAction, {496, 122}, 45),
             1);
    addChild(createButn(language_->getString("LogIn_zhuce"), "btn_green.png", kRegisterTag,
                        engine::Vec2(378, static_cast<float>(g - 530)), this, &LogInScene::loginAction, engine::Rect(),
                        {496, 122}, look::kWhiteTitle, 45),
             1);

    auto& defaults = engine::UserDefaults::shared();
    const std::string native = userModel_->getNativeVersion();
    if (account::guideDue(defaults.string("versions", "0.0.0"), native)) {
        if (auto* guide = UserGuide::create()) {
            guide->setGuideDelegate(this);
            addChild(guide, kGuideZ);
            defaults.setString("versions", native);
            defaults.flush();
        }
    }
    return true;
}

RadioButton* LogInScene::rememberChoice() const { return childByTag<RadioButton>(kRememberTag); }

void LogInScene::toggleRemember(engine::Object*) {
    if (RadioButton* choice = rememberChoice()) choice->setSelect(!choice->getSelect());
}

void LogInScene::addAllNotification() {
    QAVBgScene::addAllNotification();
    engine::observe(this, "loginSucess", &LogInScene::loginSucess);
}

void LogInScene::loadSceneData() {
    // A local file that had to be set aside at start is told here, where its accounts are missed.
    if (DataBase* db = dataBase_->getDataBase()) {
        if (std::string notice = db->takeNotice(); !notice.empty()) showMessage(notice);
    }
    if (Dictionary* last = dataBase_->getUserTable()->getlastLogin()) setAccount(last->text("username"));
}

void LogInScene::setAccount(const std::string& userName) {
    if (auto* box = userNameBox()) box->setText(userName);
}

void LogInScene::showEnd(engine::Node* guide) {
    if (guide) guide->removeFromParent();
}

void LogInScene::loginAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->tag() == kLoginTag) tryLogin();
    else if (button->tag() == kRegisterTag) pushSenc(RegisterScene::create(), true);
}

void LogInScene::tryLogin() {
    const std::string user = userNameBox() ? userNameBox()->text() : std::string();
    const std::string password = passwordBox() ? passwordBox()->text() : std::string();
    const account::FormCheck check = account::checkLogin(user, password);
    if (check != account::FormCheck::Ok) {
        showMessage(language_->getString(account::loginFormMessage(check).text));
        return;
    }
    sentUser_ = user;
    sentPassword_ = password;
    Dictionary* fields = Dictionary::create();
    fields->set("passwd", engine::box(password));
    fields->set("username", engine::box(user));
    fields->set("devicetoken", engine::box(password));
    loginAnswer_.start();
    requestModel_->requestBySig("/v1/users/login", "POST", fields, static_cast<int>(RequestKind::Login), true);
}

void LogInScene::loginSucess(RequestData* answer) {
    // Only the answer to this screen's own request, and only once.
    if (!loginAnswer_.take()) return;
    const bool remember = rememberChoice() && rememberChoice()->getSelect();
    const Json::Value servers =
        account::usableServers(json::member(answer ? answer->answer() : Json::Value(), "servers"));
    Dictionary* record = account::makeAccountRecord(sentUser_, sentPassword_, remember, servers);
    account::keepAccount(*userModel_, *dataBase_->getUserTable(), record);
    engine::logLine("login: " + account::describeForLog(*record));
    sentPassword_.clear();
    if (!servers.empty()) {
        // The account page is the root, as after the automatic login: back never returns to
        // the login screen of a logged-in player.
        pushSencToRoot(LoginNavigationScene::create(), true);
    } else {
        pushSenc(VerificationCodeScene::create(), true);
    }
}
