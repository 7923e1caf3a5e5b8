#include "account/screens/SelectServerScene.h"

#include "account/screens/AccountRules.h"
#include "engine/controls/ScrollView.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Texture.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "store/Tables.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr const char* kNoNetwork = "没有可用网络";
}

std::function<BasicScene*()>& SelectServerScene::homeScene() {
    static std::function<BasicScene*()> open;
    return open;
}

bool SelectServerScene::init() {
    if (!NavigationScene::init()) return false;
    servers_ = Json::Value();
    setBg1();
    hideTopButn(UI_NODE_HOME);
    addService(engine::Size(), 0, nullptr);
    return true;
}

SelectServerScene::~SelectServerScene() { servers_ = Json::Value(); }

std::string SelectServerScene::getTitel() { return language_->getString("select_server_liebiao"); }

void SelectServerScene::addService(engine::Size, int, engine::Node*) {
    const engine::Size visible = engine::Director::shared().visibleSize();
    const float W = visible.width, H = visible.height;
    const float area = H - kBarHeight;

    auto* list = engine::Layer::create();
    engine::Dictionary* accountInfo = userModel_->getAccountinfo();
    // Only well-formed server records are listed; anything else reads as no servers.
    servers_ = account::usableServersInText(accountInfo ? jsonTextOf(accountInfo->get("json")) : std::string());
    const account::ServerListLayout layout =
        account::layoutServerList(static_cast<int>(servers_.size()), static_cast<int>(area));
    for (Json::ArrayIndex i = 0; i < servers_.size(); ++i) {
        auto* button = createButn(servers_[i]["name"].asString(), "btn_service.png", static_cast<int>(i),
                                  engine::Vec2(W * 0.5f, static_cast<float>(layout.buttonY[i])), this,
                                  &SelectServerScene::selectService, engine::Rect(), {446, 86}, kTitleColour, 36);
        list->addChild(button);
    }
    engine::Sprite* header = getLineText(language_->getString("select_server_my_server"), static_cast<int>(W));

    if (servers_.empty()) {
        list->setAnchorPoint({0, 1});
        list->setPosition(0, H - kBarHeight);
        header->setPosition(W * 0.5f, static_cast<float>(layout.headerY));
        list->addChild(header);
        addChild(list, 1, kListTag);
        return;
    }
    const float d = static_cast<float>(layout.contentHeight);
    header->setPosition(W * 0.5f, static_cast<float>(layout.headerY));
    list->addChild(header);
    list->setContentSize(engine::Size(W, d));
    list->setAnchorPoint({0, 0});
    if (layout.scrolls) {
        auto* scroll = engine::ScrollView::create(engine::Size(W, area));
        scroll->setDirection(engine::ScrollDirection::Vertical);
        scroll->setPosition(0, 0);
        scroll->setContainer(list);
        scroll->setContentSize(engine::Size(W, d));
        scroll->setContentOffset(engine::Vec2(0, area - d));
        addChild(scroll, 0, kListTag);
    } else {
        list->setPosition(0, H - kBarHeight - d);
        addChild(list, 1, kListTag);
    }
}

engine::Sprite* SelectServerScene::getLineText(const std::string& text, int width) {
    auto* strip = engine::Sprite::create("line_title.png");
    if (!strip) strip = engine::Sprite::create();
    auto* label = engine::Label::create(text, "Arial-BoldMT", 36);
    label->setColor(kTitleColour);
    label->setPosition(static_cast<float>(width / 2), 2);
    strip->addChild(label, 0);
    return strip;
}

void SelectServerScene::selectService(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->tag() < 0 || static_cast<Json::ArrayIndex>(button->tag()) >= servers_.size()) return;
    const Json::Value server = servers_[static_cast<Json::ArrayIndex>(button->tag())];
    // The network is checked first: a refused choice leaves the links and the game values as
    // they were.
    if (!userModel_->getHasNetwork()) {
        showMessage(kNoNetwork);
        return;
    }
    PINetwork::getInstance()->stopLink();
    userModel_->upNowService(server);
    if (BasicScene* home = homeScene() ? homeScene()() : nullptr) pushSencToRoot(home, true);
}
