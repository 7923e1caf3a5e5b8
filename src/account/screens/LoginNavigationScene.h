#pragma once
// The account page: the logged-in account's name and four buttons, to choose a game server,
// to get a binding code, to change the password and to log out.

#include "scene/bases/NavigationScene.h"

class LoginNavigationScene : public engine::Make<LoginNavigationScene, NavigationScene> {
public:
    enum Tag : int {
        kUserNameTag = 20,
        kServersTag = 21,
        kCodeTag = 22,
        kPasswordTag = 23,
        kLogOutTag = 24,
    };

    bool init();
    std::string getTitel() override;
    void loginNaviAction(engine::Object* button);
};
