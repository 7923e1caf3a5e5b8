#include "account/screens/VerificationCodeScene.h"

#include "account/screens/AccountRecord.h"
#include "account/screens/AccountRules.h"
#include "account/screens/BoundGuideScene.h"
#include "account/screens/SelectServerScene.h"
#include "account_service/RequestModel.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"
#include "records/RequestData.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

using engine::Dictionary;

namespace {
const std::string kTick = "countdown";
constexpr engine::Color3 kBrown{80, 55, 37};
constexpr engine::Color3 kWhite{255, 255, 255};
}  // namespace

bool VerificationCodeScene::init() {
    if (!NavigationScene::init()) return false;
    setBg1();
    canGoBack_ = true;
    hideTopButn(UI_NODE_HOME);
    if (engine::Node* bar = topBar()) {
        if (auto* back = bar->childByTag<engine::ControlButton>(UI_NODE_BACK))
            back->setTitleForState(language_->getString("LogIn_denglu"), engine::ControlState::Normal);
    }

    const engine::Size visible = engine::Director::shared().visibleSize();
    const float x = static_cast<float>(static_cast<int>(visible.width * 0.5f));
    const int d = static_cast<int>(visible.height - kBarHeight - 50);
    auto place = [&](engine::Node* node, int y, int tag = engine::kNoTag) {
        node->setPosition(x, static_cast<float>(y));
        addChild(node, 1, tag);
    };
    auto text = [&](const std::string& s, const char* font, engine::Color3 colour) {
        auto* l = engine::Label::create(s, font, font == std::string("Arial") ? 34 : 40);
        l->setColor(colour);
        return l;
    };

    place(text(language_->getString("verification_code_zhushou_zhanghao"), "Arial-BoldMT", kBrown), d);
    if (auto* frame = engine::Sprite::create("input_name.png")) place(frame, d - 100);
    Dictionary* accountInfo = userModel_->getAccountinfo();
    place(text(accountInfo ? accountInfo->text("username") : std::string(), "Arial", kWhite), d - 100, kUserNameTag);
    place(text(language_->getString("verification_code_yangzhengma"), "Arial-BoldMT", kBrown), d - 200);
    if (auto* frame = engine::Sprite::create("input_auth.png")) place(frame, d - 300);
    auto* code = engine::Label::create("", "Arial-BoldMT", 34);
    code->setColor(kWhite);
    place(code, d - 300, kCodeTag);
    place(text("", "Arial", kWhite), d - 400, kCountdownTag);

    addChild(createButn(language_->getString("verification_code_CXSC"), "btn_green.png", kRegenerateTag,
                        engine::Vec2(x, static_cast<float>(d - 500)), this, &VerificationCodeScene::verificationAction,
                        {496, 122}, 45),
             1);
    addChild(createButn(language_->getString("verification_code_chakan_liucheng"), "btn_brown.png", kProcedureTag,
                        engine::Vec2(x, static_cast<float>(d - 640)), this, &VerificationCodeScene::verificationAction,
                        {496, 122}, 45),
             1);
    endTime();
    return true;
}

VerificationCodeScene::~VerificationCodeScene() { engine::Scheduler::shared().unschedule(this, kTick); }

std::string VerificationCodeScene::getTitel() { return language_->getString("user_logIn_SCYZM"); }

engine::Label* VerificationCodeScene::label(int tag) const { return childByTag<engine::Label>(tag); }

void VerificationCodeScene::addAllNotification() {
    NavigationScene::addAllNotification();
    engine::observe(this, "verifictionCodeSucess", &VerificationCodeScene::verifictionCodeSucess);
    engine::observe(this, "bindNoticeSuccess", &VerificationCodeScene::bindNoticeSuccess);
    engine::observe(this, "getUserInfoSuccess", &VerificationCodeScene::getUserInfoSuccess);
}

void VerificationCodeScene::onEnter() {
    NavigationScene::onEnter();
    getVerification();
}

void VerificationCodeScene::onExit() {
    NavigationScene::onExit();
    endTime();
}

void VerificationCodeScene::leftAction(engine::Object* sender) {
    if (canGoBack_) NavigationScene::leftAction(sender);
    else logOut();
}

namespace {
Dictionary* usernameOnly(UserinfoModel* user) {
    Dictionary* fields = Dictionary::create();
    Dictionary* accountInfo = user->getAccountinfo();
    fields->set("username", engine::box(accountInfo ? accountInfo->text("username") : std::string()));
    return fields;
}
}  // namespace

void VerificationCodeScene::getVerification() {
    requestModel_->requestBySig("/v1/account/verify_code", "POST", usernameOnly(userModel_),
                                static_cast<int>(RequestKind::VerifyCode), true);
}

void VerificationCodeScene::verifictionCodeSucess(RequestData* answer) {
    // A code that arrives while the screen is covered is asked for again on return.
    if (!answer || !isRunning()) return;
    const Json::Value& reply = answer->answer();
    showCode(json::text(reply, "token"), json::i32(reply, "expires"), json::i32(reply, "interval"));
}

void VerificationCodeScene::showCode(const std::string& token, int expires, int interval) {
    interval_ = interval;
    if (auto* code = label(kCodeTag)) code->setString(token);
    startTime(expires);
}

void VerificationCodeScene::startTime(int seconds) {
    auto& scheduler = engine::Scheduler::shared();
    scheduler.unschedule(this, kTick);
    expires_ = seconds;
    elapsed_ = 0;
    if (expires_ <= 0) {
        // A code without a lifetime is shown, but nothing is counted or polled.
        expires_ = 0;
        upText();
        return;
    }
    upText();
    scheduler.schedule(this, kTick, 1.0f, [this](float) { upTime(); });
}

void VerificationCodeScene::upTime() {
    elapsed_ += 1;
    if (account::bindPollDue(elapsed_, interval_)) {
        requestModel_->requestBySig("/v1/users/get_bind_notice", "POST", usernameOnly(userModel_),
                                    static_cast<int>(RequestKind::BindNotice), false);
    }
    upText();
}

void VerificationCodeScene::upText() {
    if (auto* countdown = label(kCountdownTag)) {
        countdown->setString(language_->getString("verification_code_daojishi") +
                             account::countdownClock(expires_ - elapsed_));
    }
    if (expires_ > 0 && elapsed_ >= expires_) endTime();
}

void VerificationCodeScene::endTime() {
    expires_ = 0;
    elapsed_ = 0;
    if (auto* code = label(kCodeTag)) code->setString("");
    if (auto* countdown = label(kCountdownTag))
        countdown->setString(std::string(language_->getString("verification_code_daojishi")) + " 00:00");
    engine::Scheduler::shared().unschedule(this, kTick);
}

bool VerificationCodeScene::counting() const { return engine::Scheduler::shared().isScheduled(this, kTick); }

void VerificationCodeScene::bindNoticeSuccess(RequestData*) {
    // Only a poll of this screen's running countdown reports a binding, once.
    if (!counting()) return;
    engine::post("showMessage", engine::box(language_->getString("verification_code_banding_success")));
    infoAnswer_.start();
    requestModel_->requestBySig("/v1/users/get_info", "POST", usernameOnly(userModel_),
                                static_cast<int>(RequestKind::GetInfo), true);
    endTime();
}

void VerificationCodeScene::getUserInfoSuccess(RequestData* answer) {
    if (!infoAnswer_.take()) return;
    Dictionary* record = userModel_->getAccountinfo();
    if (!record) return;
    engine::Ref<Dictionary> keep(record);
    record->set("nowServer", engine::box(""));
    const Json::Value servers =
        account::usableServers(json::member(answer ? answer->answer() : Json::Value(), "servers"));
    if (servers.empty()) return;
    account::setServers(*record, servers);
    account::keepAccount(*userModel_, *dataBase_->getUserTable(), record);
    engine::logLine("bound: " + account::describeForLog(*record));
    pushSenc(SelectServerScene::create(), true);
}

void VerificationCodeScene::verificationAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    if (button->tag() == kRegenerateTag) {
        endTime();
        getVerification();
    } else if (button->tag() == kProcedureTag) {
        pushSenc(BoundGuideScene::create(), true);
    }
}
