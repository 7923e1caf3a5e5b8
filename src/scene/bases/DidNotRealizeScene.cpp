/*
 * Builds a navigation page without a home button, showing a fixed notice.
 */
#include "scene/bases/DidNotRealizeScene.h"

bool DidNotRealizeScene::init() {
    if (!NavigationScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    setBg2();
    showNoInfo(true, "功能未开放");
    return true;
}
