#pragma once
// The login screen: an e-mail address, a password and 记住密码; its second button opens the
// registration. A login that finds servers makes the account page the root; one without
// servers opens the verification code, whose back button returns here.

#include <string>

#include "account/screens/PendingAnswer.h"
#include "engine/controls/EditBox.h"
#include "scene/bases/QAVBgScene.h"
#include "widget/guide/GuideLayer.h"

class RadioButton;
class RequestData;

class LogInScene : public engine::Make<LogInScene, QAVBgScene>,
                   public GuideLayerDelegate,
                   public engine::EditBoxDelegate {
public:
    enum Tag : int {
        kUserNameTag = 14,
        kPasswordTag = 15,
        kRememberTag = 16,
        kLoginTag = 17,
        kRegisterTag = 18,
    };
    static constexpr int kGuideZ = 3;

    LogInScene() : loginAnswer_(this, "login") {}
    bool init();

    void addAllNotification() override;
    void loadSceneData() override;
    void editBoxReturn(engine::EditBox*) override {}
    void showEnd(engine::Node* guide) override;

    void loginAction(engine::Object* button);
    void tryLogin();
    void loginSucess(RequestData* answer);
    void setAccount(const std::string& userName);
    /// The words beside 记住密码 toggle the choice as its own box does.
    void toggleRemember(engine::Object* sender);

    engine::EditBox* userNameBox() const { return childByTag<engine::EditBox>(kUserNameTag); }
    engine::EditBox* passwordBox() const { return childByTag<engine::EditBox>(kPasswordTag); }
    RadioButton* rememberChoice() const;

private:
    account::PendingAnswer loginAnswer_;
    // The form as it was sent: the answer belongs to these, not to what the boxes hold now.
    std::string sentUser_, sentPassword_;
};
