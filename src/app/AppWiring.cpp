/*
 * Fills the hooks through which the game link, the reply handling, the account pages and the
 * server choice reach scenes and models. wireLayers only stores functions; they look up the
 * current scene or model when called. It runs at launch before the application controller is
 * created, so the hooks are in place by then.
 */
#include "app/AppWiring.h"

#include "account/screens/SelectServerScene.h"
#include "app/FirstScene.h"
#include "home/HomeScene.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/ReplyScene.h"
#include "scene/model/QAVModelScene.h"
#include "scene/stack/SceneControl.h"
#include "text/LanguageManage.h"

void wireLayers() {
    LinkServices& link = PINetwork::getInstance()->services();
    link.currentScene = []() -> LinkScene* {
        // The cast gives null when the current scene is not a LinkScene, so callers must allow for
        // that.
        return dynamic_cast<LinkScene*>(SceneControl::getInstance()->getCurrentScene());
    };
    // The few replies handed over whole go to the scene on screen.
    replies::sceneOnScreen() = []() -> ReplyScene* { return SceneControl::getInstance()->getCurrentScene(); };
    link.serverVersion = [] { return UserinfoModel::getInstanceModel()->serverVersion; };
    link.chosenServer = [] {
        engine::Dictionary* account = UserinfoModel::getInstanceModel()->getAccountinfo();
        // Without account info the chosen server is an empty string.
        return account ? account->text("nowServer") : std::string();
    };
    link.showText = [](std::string_view key) {
        auto* scene = dynamic_cast<QAVModelScene*>(SceneControl::getInstance()->getCurrentScene());
        // The text is dropped when the current scene is not a QAVModelScene.
        if (scene) scene->showMessage(LanguageManage::getInstance()->getString(std::string(key)));
    };
    link.clearGameData = [] { UserinfoModel::getInstanceModel()->resetGameState(); };
    // The level decides whether the cross-server link asks for the player's alliance.
    link.playerLevel = [] { return LanguageManage::getInstance()->get_G_UserLevel(); };
    link.keepStLoginInfo = [](engine::Dictionary* info) { SceneControl::getInstance()->set(info, "st_login_info"); };
    link.markFirstLink = [] { HomeScene::isFirstLink = true; };

    AccountPages& pages = AccountPages::shared();
    pages.accountNavigation = [] { return createAccountNavigationScene(); };
    pages.login = [](const std::string& userName) { return createLoginScene(userName); };

    // The chosen server opens the home hub.
    SelectServerScene::homeScene() = []() -> BasicScene* { return HomeScene::create(); };
}
