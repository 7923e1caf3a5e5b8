/*
 * Creates the opening and account pages and returns them as plain BasicScene pointers.
 */
#include "app/FirstScene.h"

#include "account/screens/LogInScene.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/WelcomeScene.h"

BasicScene* createFirstScene() { return WelcomeScene::create(); }

BasicScene* createAccountNavigationScene() {
    auto* page = LoginNavigationScene::create();
    // The page is shown without its back button; a failed creation is passed on as null.
    if (page) page->hideTopButn(UI_NODE_BACK);
    return page;
}

BasicScene* createLoginScene(const std::string& userName) {
    auto* page = LogInScene::create();
    if (page) page->setAccount(userName);
    return page;
}
