#pragma once
// The password change: the old password and the new one twice. The service changes it; the
// saved account then logs in with the new one.

#include <string>

#include "account/screens/PendingAnswer.h"
#include "scene/bases/NavigationScene.h"

class RequestData;

class ChangePasswordScene : public engine::Make<ChangePasswordScene, NavigationScene> {
public:
    enum Tag : int {
        kOldTag = 10,
        kNewTag = 11,
        kConfirmationTag = 12,
        kSaveTag = 19,
    };

    ChangePasswordScene() : changeAnswer_(this, "change-password") {}
    bool init();

    std::string getTitel() override;
    void addAllNotification() override;

    void save(engine::Object* sender);
    void changePasswordSuccess(RequestData* answer);

private:
    account::PendingAnswer changeAnswer_;
    std::string sentNew_;
};
