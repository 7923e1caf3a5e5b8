#pragma once
// The start screen: the start picture and the publisher's logo while the companion waits for
// a network, takes the host's application information, registers the device, checks for an
// update and logs the last remembered account in, or opens the login screen.

#include <string>

#include "account/screens/PendingAnswer.h"
#include "scene/model/QAVModelScene.h"
#include "widget/guide/GuideLayer.h"

class RequestData;

class WelcomeScene : public engine::Make<WelcomeScene, QAVModelScene>, public GuideLayerDelegate {
public:
    static constexpr int kGuideZ = 3;
    /// What the service is told about the companion.
    static constexpr const char* kAppId = "10003";
    static constexpr const char* kAppName = "QAVMobileAssistant(android)";
    static constexpr const char* kUpdateVersion = "400";

    WelcomeScene() : updateAnswer_(this, "update"), loginAnswer_(this, "login") {}
    ~WelcomeScene() override;
    bool init();

    void addAllNotification() override;
    void onEnter() override;

    virtual BasicScene* getgotoScene() const { return gotoScene_.get(); }
    virtual void setgotoScene(BasicScene* scene) { gotoScene_ = scene; }
    virtual engine::CocoData<std::string>* getApplicat_ionInfo() const { return applicationInfo_.get(); }
    virtual void setApplicat_ionInfo(engine::CocoData<std::string>* info) { applicationInfo_ = info; }
    void showEnd(engine::Node* guide) override;

    void netWorkState(engine::Dictionary* report);
    void applicationInfo(engine::CocoData<std::string>* info);
    void rigesterDevice();
    void startcheckLoginUser();
    void versionInfo(RequestData* answer);
    /// The update check failed or got no answer in time: it counts as answered.
    void versionInfoFailed();
    void tryLogin();
    /// Goes on to the automatic login while a network is reported.
    void tryLoginIfOnline();
    void loginSucess(RequestData* answer);
    void loginFail();

    bool loginTried() const { return loginTried_; }

private:
    void openLoginScreen();

    engine::Ref<BasicScene> gotoScene_;
    engine::Ref<engine::CocoData<std::string>> applicationInfo_;
    bool loginTried_ = false;
    account::PendingAnswer updateAnswer_;
    account::PendingAnswer loginAnswer_;
};
