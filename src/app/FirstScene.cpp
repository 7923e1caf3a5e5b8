#include "app/FirstScene.h"

#include "scene/bases/DidNotRealizeScene.h"

// The build defines COMPANION_HAS_ACCOUNT_SCREENS when the account screens are part of it.
#ifdef COMPANION_HAS_ACCOUNT_SCREENS
#include "account/screens/LogInScene.h"
#include "account/screens/LoginNavigationScene.h"
#include "account/screens/WelcomeScene.h"
#endif

#ifdef COMPANION_HAS_ACCOUNT_SCREENS

BasicScene* createFirstScene() { return WelcomeScene::create(); }

BasicScene* createAccountNavigationScene() {
    auto* page = LoginNavigationScene::create();
    // The account page becomes a root here: there is nothing to go back to.
    if (page) page->hideTopButn(UI_NODE_BACK);
    return page;
}

BasicScene* createLoginScene(const std::string& userName) {
    auto* page = LogInScene::create();
    if (page && !userName.empty()) page->setAccount(userName);
    return page;
}

#else

// Without the account screens in the build, each of these pages is the page of a function
// that is not open.
BasicScene* createFirstScene() { return DidNotRealizeScene::create(); }

BasicScene* createAccountNavigationScene() {
    auto* page = DidNotRealizeScene::create();
    if (page) page->hideTopButn(UI_NODE_BACK);
    return page;
}

BasicScene* createLoginScene(const std::string&) { return DidNotRealizeScene::create(); }

#endif
