#include "account/screens/WelcomeScene.h"

#include <json/json.h>

#include "account/screens/AccountRecord.h"
#include "account/screens/AccountRules.h"
#include "account/screens/LogInScene.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/VerificationCodeScene.h"
#include "account_service/RequestModel.h"
#include "bridge/HostBridge.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/UserDefaults.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

namespace {
constexpr const char* kNoNetwork = "没有可用网络";

bool parseInfo(const engine::CocoData<std::string>* info, Json::Value& out) {
    return info && json::parse(info->value, out) && out.isObject();
}
}  // namespace

bool WelcomeScene::init() {
    if (!QAVModelScene::init()) return false;
    gotoScene_ = nullptr;
    applicationInfo_ = nullptr;
    loginTried_ = false;

    auto* background = engine::Sprite::create("bg_init.jpg");
    if (!background) background = engine::Sprite::create();
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background);

    const engine::Rect box = background->boundingBox();
    if (auto* logo = engine::Sprite::create("tamsologo.png")) {
        logo->setAnchorPoint({1, 1});
        logo->setPosition(box.size.width * 0.8f, box.size.height * 0.802f);
        addChild(logo, 1);
    }
    return true;
}

WelcomeScene::~WelcomeScene() {
    gotoScene_ = nullptr;
    applicationInfo_ = nullptr;
}

void WelcomeScene::addAllNotification() {
    QAVModelScene::addAllNotification();
    auto& centre = engine::NotificationCenter::shared();
    engine::observe(this, "netWorkState", &WelcomeScene::netWorkState);
    engine::observe(this, "ApplicationInfo", &WelcomeScene::applicationInfo);
    engine::observe(this, "versionInfo", &WelcomeScene::versionInfo);
    centre.observe(this, "versionInfoFail", [this](engine::Object*) { versionInfoFailed(); });
    engine::observe(this, "loginSucess", &WelcomeScene::loginSucess);
    centre.observe(this, "loginFail", [this](engine::Object*) { loginFail(); });
}

void WelcomeScene::onEnter() {
    QAVModelScene::onEnter();
    app::host().getNetworkState();
}

void WelcomeScene::netWorkState(Dictionary* report) {
    // A start screen that is no longer on the stage takes no further step.
    if (!isRunning()) return;
    if (!report || report->number("type") == 0) {
        showMessage(kNoNetwork);
        userModel_->setHasNetwork(false);
        return;
    }
    userModel_->setHasNetwork(true);
    if (applicationInfo_) startcheckLoginUser();
    else app::host().getApplicationInfo();
}

void WelcomeScene::applicationInfo(engine::CocoData<std::string>* info) {
    // The device is registered once; a repeated report changes nothing.
    if (!info || applicationInfo_ || !isRunning()) return;
    setApplicat_ionInfo(info);
    rigesterDevice();
    startcheckLoginUser();
}

void WelcomeScene::rigesterDevice() {
    Json::Value info;
    if (!parseInfo(applicationInfo_.get(), info)) return;
    Dictionary* fields = Dictionary::create();
    fields->set("appid", engine::box(kAppId));
    fields->set("appversion", engine::box(json::text(info, "appversion")));
    fields->set("appname", engine::box(kAppName));
    fields->set("deviceuid", engine::box(json::text(info, "deviceuid")));
    fields->set("devicemodel", engine::box(json::text(info, "devicemodel")));
    fields->set("deviceversion", engine::box(json::text(info, "deviceversion")));
    fields->set("ts", engine::box(std::to_string(engine::Clock::shared().wallSeconds())));
    requestModel_->requestNoSig(requestModel_->baseAddress() + "/v1/device/register", std::nullopt, fields,
                                static_cast<int>(RequestKind::RegisterDevice), true);
}

void WelcomeScene::startcheckLoginUser() {
    Json::Value info;
    if (!parseInfo(applicationInfo_.get(), info)) return;
    userModel_->setNativeVersion(json::text(info, "appversion"));
    Dictionary* fields = Dictionary::create();
    fields->set("appid", engine::box(kAppId));
    fields->set("version", engine::box(kUpdateVersion));
    requestModel_->requestNoSig(requestModel_->baseAddress() + "/v1/device/app_update", std::nullopt, fields,
                                static_cast<int>(RequestKind::AppUpdate), true);
    // An update check that fails or is never answered must not keep the start screen up.
    if (!loginTried_) updateAnswer_.start([this] { tryLoginIfOnline(); });
}

void WelcomeScene::versionInfo(RequestData*) {
    // What the answer offers ("appurl", "version", "enforce", "changelog") changes nothing.
    // Only an answer to this screen's own check leads on.
    if (!updateAnswer_.take() || !isRunning()) return;
    tryLogin();
}

void WelcomeScene::versionInfoFailed() {
    if (!updateAnswer_.take()) return;
    tryLoginIfOnline();
}

void WelcomeScene::tryLoginIfOnline() {
    // Without a network the next network report checks again.
    if (isRunning() && userModel_->getHasNetwork()) tryLogin();
}

void WelcomeScene::tryLogin() {
    if (loginTried_) return;
    loginTried_ = true;
    Dictionary* saved = dataBase_->getUserTable()->getLastLoginAccountsIsAuto();
    if (!saved) {
        openLoginScreen();
        return;
    }
    userModel_->setAccountinfo(saved);
    engine::logLine("automatic login: " + account::describeForLog(*saved));
    Dictionary* fields = Dictionary::create();
    fields->set("passwd", engine::box(saved->text("passwd")));
    fields->set("devicetoken", engine::box(saved->text("passwd")));
    fields->set("username", engine::box(saved->text("username")));
    loginAnswer_.start([this] { openLoginScreen(); });
    requestModel_->requestBySig("/v1/users/login", "POST", fields, static_cast<int>(RequestKind::Login), true);
}

void WelcomeScene::loginSucess(RequestData* answer) {
    if (!loginAnswer_.take() || !isRunning()) return;
    Dictionary* record = userModel_->getAccountinfo();
    if (!record) {
        openLoginScreen();
        return;
    }
    engine::Ref<Dictionary> keep(record);
    const Json::Value servers =
        account::usableServers(json::member(answer ? answer->answer() : Json::Value(), "servers"));
    account::setServers(*record, servers);
    account::keepAccount(*userModel_, *dataBase_->getUserTable(), record);

    BasicScene* next = nullptr;
    if (!servers.empty()) {
        next = LoginNavigationScene::create();
    } else {
        auto* verification = VerificationCodeScene::create();
        if (verification) verification->setCanGoBack(false);
        next = verification;
    }
    if (!next) return;

    auto& defaults = engine::UserDefaults::shared();
    const std::string shown = defaults.string("versions", "0.0.0");
    if (account::guideDue(shown, userModel_->getNativeVersion())) {
        if (auto* guide = UserGuide::create()) {
            guide->setGuideDelegate(this);
            addChild(guide, kGuideZ);
            defaults.setString("versions", userModel_->getNativeVersion());
            defaults.flush();
            setgotoScene(next);
            return;
        }
    }
    pushSencToRoot(next, true);
}

void WelcomeScene::showEnd(engine::Node*) {
    if (gotoScene_) pushSencToRoot(gotoScene_.get(), true);
}

void WelcomeScene::loginFail() {
    // The account client has already shown the service's message.
    if (loginAnswer_.take()) openLoginScreen();
}

void WelcomeScene::openLoginScreen() {
    loginAnswer_.cancel();
    if (!isRunning()) return;
    if (auto* login = LogInScene::create()) pushSencToRoot(login, true);
}
