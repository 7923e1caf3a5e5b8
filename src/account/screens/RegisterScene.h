#pragma once
// The registration screen: an e-mail address and a password typed twice. A registered
// account goes on to the verification code that binds it to a game character.

#include <string>

#include "account/screens/PendingAnswer.h"
#include "scene/bases/NavigationScene.h"

class RequestData;

class RegisterScene : public engine::Make<RegisterScene, NavigationScene> {
public:
    enum Tag : int {
        kEmailTag = 9,
        kPasswordTag = 10,
        kConfirmationTag = 12,
        kRegisterTag = 13,
    };

    RegisterScene() : registerAnswer_(this, "register") {}
    bool init();

    std::string getTitel() override;
    void addAllNotification() override;

    void regiterAction(engine::Object* sender);
    void registerSucess(RequestData* answer);

private:
    account::PendingAnswer registerAnswer_;
    std::string sentUser_, sentPassword_;
};
