#include "account/screens/LoginNavigationScene.h"

#include "account/screens/ChangePasswordScene.h"
#include "account/screens/SelectServerScene.h"
#include "account/screens/VerificationCodeScene.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "model/UserinfoModel.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

bool LoginNavigationScene::init() {
    if (!NavigationScene::init()) return false;
    setBg1();
    hideTopButn(UI_NODE_HOME);

    const engine::Size visible = engine::Director::shared().visibleSize();
    const int b = static_cast<int>(visible.height - kBarHeight - 50);
    auto* caption = engine::Label::create(language_->getString("LogIn_zhaohao"), "Arial-BoldMT", 40);
    caption->setAnchorPoint({0, 1});
    caption->setPosition(30, static_cast<float>(b));
    caption->setColor({80, 55, 37});
    addChild(caption, 1);

    auto* frame = engine::Sprite::create("input_name.png");
    if (!frame) frame = engine::Sprite::create();
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(120, static_cast<float>(b - 25));
    addChild(frame, 1);
    const float middle = frame->position().x + frame->contentSize().width / 2;

    engine::Dictionary* accountInfo = userModel_->getAccountinfo();
    auto* name = engine::Label::create(accountInfo ? accountInfo->text("username") : std::string(), "Arial", 34);
    name->setColor({255, 255, 255});
    name->setPosition(middle, static_cast<float>(b - 25));
    addChild(name, 1, kUserNameTag);

    const float f = static_cast<float>(static_cast<int>(middle));
    struct Row {
        int tag;
        const char* key;
        const char* image;
        int y;
    };
    const Row rows[] = {
        {kServersTag, "user_logIn_XZFW", "btn_green.png", b - 163},
        {kCodeTag, "user_logIn_SCYZM", "btn_brown.png", b - 301},
        {kPasswordTag, "user_logIn_XGMM", "btn_brown.png", b - 439},
        {kLogOutTag, "user_logIn_ZXDL", "btn_red.png", b - 577},
    };
    for (const Row& row : rows) {
        addChild(
            createButn(language_->getString(row.key), row.image, row.tag, engine::Vec2(f, static_cast<float>(row.y)),
                       this, &LoginNavigationScene::loginNaviAction, {496, 122}, 45),
            1);
    }
    return true;
}

std::string LoginNavigationScene::getTitel() { return language_->getString("user_logIn_titel"); }

void LoginNavigationScene::loginNaviAction(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    switch (button->tag()) {
        case kServersTag: pushSenc(SelectServerScene::create(), true); break;
        case kCodeTag: pushSenc(VerificationCodeScene::create(), true); break;
        case kPasswordTag: pushSenc(ChangePasswordScene::create(), true); break;
        case kLogOutTag: logOut(); break;
        default: break;
    }
}
