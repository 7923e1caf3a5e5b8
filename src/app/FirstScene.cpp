#include "app/FirstScene.h"

#include "scene/bases/DidNotRealizeScene.h"

// The account screens are not part of this build yet: each of these pages opens the page of
// a function that is not open.
BasicScene* createFirstScene() { return DidNotRealizeScene::create(); }

BasicScene* createAccountNavigationScene() {
    auto* page = DidNotRealizeScene::create();
    if (page) page->hideTopButn(UI_NODE_BACK);
    return page;
}

BasicScene* createLoginScene(const std::string&) { return DidNotRealizeScene::create(); }
