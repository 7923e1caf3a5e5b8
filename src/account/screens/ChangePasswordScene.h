#pragma once
// The password change: the old password and the new one twice. The service changes it; the
// saved account then logs in with the new one.

#include <string>

#include "account/screens/PendingAnswer.h"
#include "engine/controls/EditBox.h"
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

    engine::EditBox* box(int tag) const { return childByTag<engine::EditBox>(tag); }

private:
    std::string textOf(int tag) const;
    account::PendingAnswer changeAnswer_;
    std::string sentNew_;
};
