#include "account/screens/ChosenServerScene.h"

#include <json/json.h>

#include "account/screens/LoginNavigationScene.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Director.h"
#include "model/JsonRead.h"
#include "model/UserinfoModel.h"
#include "text/LanguageManage.h"

bool ChosenServerScene::init() {
    if (!NavigationScene::init()) return false;
    hideTopButn(UI_NODE_HOME);
    engine::Dictionary* accountInfo = userModel_->getAccountinfo();
    Json::Value server;
    if (!accountInfo || !json::parse(accountInfo->text("nowServer"), server)) server = Json::Value();

    const engine::Size visible = engine::Director::shared().visibleSize();
    auto* name = engine::Label::create(json::text(server, "name"), "Arial-BoldMT", 48);
    name->setColor({233, 208, 132});
    name->setPosition(visible.width / 2, visible.height / 2 + 40);
    addChild(name, 1, kServerTag);
    auto* player = engine::Label::create(json::text(server, "player_name"), "Arial", 36);
    player->setColor({255, 255, 255});
    player->setPosition(visible.width / 2, visible.height / 2 - 30);
    addChild(player, 1, kPlayerTag);
    return true;
}

void ChosenServerScene::leftAction(engine::Object*) { pushSenc(LoginNavigationScene::create(), true); }
