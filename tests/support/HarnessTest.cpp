// The harness on a tiny screen of its own (the sample of docs/screens.md): a name field, a
// greeting button, rows with a sell button each and the back key.

#include "support/Journey.h"

#include "engine/controls/Keypad.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TextField.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"
#include "engine/runtime/Screens.h"
#include "model/UserinfoModel.h"
#include "scene/model/FunctionGates.h"
#include "text/LanguageManage.h"
#include "widget/popup/TouchLayer.h"

namespace {

using journey::HasField;

class GreetingScene : public engine::Make<GreetingScene, engine::Scene>, public engine::KeypadDelegate {
public:
    bool init() {
        if (!Scene::init()) return false;
        name_ = engine::TextField::create("道号", "Arial", 36);
        name_->setPosition(engine::Vec2(360, 1100));
        addChild(name_.get());

        greeting_ = engine::Label::create("", "Arial", 36);
        greeting_->setPosition(engine::Vec2(360, 900));
        addChild(greeting_.get());

        auto* greet = engine::MenuItemLabel::create(
            engine::Label::create("问候", "Arial", 40),
            [this](engine::Object*) { greeting_->setString("你好，" + name_->string()); });
        greet->setPosition(engine::Vec2(360, 1000));
        auto* menu = engine::Menu::create(std::vector<engine::MenuItem*>{greet});
        menu->setPosition(engine::Vec2());
        addChild(menu);

        for (int row = 0; row < 3; ++row) {
            const float y = 700 - row * 100.0f;
            auto* item = engine::Label::create(rowText(row), "Arial", 32);
            item->setPosition(engine::Vec2(200, y));
            addChild(item);
            auto* sell = engine::MenuItemLabel::create(engine::Label::create("出售", "Arial", 32),
                                                       [this, row, item](engine::Object*) {
                                                           if (counts_[row] > 0) --counts_[row];
                                                           item->setString(rowText(row));
                                                       });
            sell->setPosition(engine::Vec2(560, y));
            menu->addItem(sell);
        }
        // A picture button whose words would be painted into the picture.
        auto* ingots = engine::MenuItemImage::create("icon_YB.png", "icon_YB.png",
                                                     [this](engine::Object*) { greeting_->setString("元宝到手"); });
        ingots->setPosition(engine::Vec2(360, 300));
        menu->addItem(ingots);
        engine::KeypadDispatcher::shared().add(this);
        return true;
    }
    void keyBackClicked() override { greeting_->setString("再会"); }

private:
    std::string rowText(int row) const {
        static const char* names[] = {"灵符", "丹药", "玉简"};
        return std::string(names[row]) + "(" + std::to_string(counts_[row]) + ")";
    }
    engine::Ref<engine::TextField> name_;
    engine::Ref<engine::Label> greeting_;
    int counts_[3] = {3, 1, 2};
};

COMPANION_SCREEN("sample_greeting", [] { return GreetingScene::create(); });

class Harness : public journey::Journey {};

TEST_F(Harness, TapTypeAndRowsActOnWhatTheScreenShows) {
    // The start-up chain ends on the login screen, under the first-run guide; the sample is
    // shown once it is there.
    player.expectText("guide_1.jpg");
    player.wait(1);
    show("sample_greeting");
    player.type("道号", "青云子");
    player.tap("问候");
    player.expectText("你好，青云子");

    player.tapInRow("丹药(1)", "出售");
    EXPECT_TRUE(player.sees("丹药(0)"));
    EXPECT_TRUE(player.sees("灵符(3)")) << "only the row's own button acts";

    player.back();
    player.expectText("再会");
}

namespace {
/// A transparent layer over the whole screen that takes every touch before the menus, as a
/// tap catcher does.
class Catcher : public engine::Make<Catcher, TouchLayer>, public TouchLayerDelegate {
public:
    int taps = 0;
    bool init() {
        if (!TouchLayer::init()) return false;
        setTouchPriority(-200);
        setDelegate(this);
        return true;
    }
    void touchAction(int) override { ++taps; }
};
}  // namespace

TEST_F(Harness, WhatLiesUnderAFullScreenLayerIsNeitherSeenNorPressed) {
    player.expectText("guide_1.jpg");
    player.wait(1);
    show("sample_greeting");
    player.tap("icon_YB.png");  // a picture, by its file name
    player.expectText("元宝到手");
    engine::Node* scene = engine::Director::shared().runningScene();
    ASSERT_NE(scene, nullptr);

    // An opaque layer: nothing under it is seen, and a tap names it.
    auto* shade = engine::ColorLayer::create(engine::Color4(0, 0, 0, 200));
    shade->setName("shade");
    scene->addChild(shade, 5);
    EXPECT_FALSE(player.sees("灵符(3)"));
    EXPECT_FALSE(app.probe().isVisible("icon_YB.png"));
    std::string why;
    EXPECT_FALSE(app.probe().tap("问候", &why));
    EXPECT_EQ(why, "\"问候\" is covered by ColorLayer \"shade\"");
    EXPECT_FALSE(app.probe().tap("icon_YB.png", &why));
    EXPECT_EQ(why, "\"icon_YB.png\" is covered by ColorLayer \"shade\"");
    EXPECT_NE(app.probe().describeScreen().find("not visible, under ColorLayer \"shade\": "), std::string::npos);
    shade->setOpacity(60);  // a light tint hides nothing
    EXPECT_TRUE(player.sees("灵符(3)"));
    shade->removeFromParent();

    // A transparent layer that takes the touches: what is under it shows, but a tap is
    // cancelled, acts on neither, and names it.
    engine::Ref<Catcher> catcher(Catcher::create());
    scene->addChild(catcher.get(), 5);
    EXPECT_TRUE(player.sees("灵符(3)"));
    EXPECT_FALSE(app.probe().tapInRow("灵符(3)", "出售", &why));
    EXPECT_NE(why.find("is covered by"), std::string::npos) << why;
    EXPECT_NE(why.find("Catcher"), std::string::npos) << why;
    EXPECT_EQ(catcher->taps, 0);
    player.wait(0.2);
    EXPECT_TRUE(player.sees("灵符(3)"));
    catcher->removeFromParent();

    player.tapInRow("灵符(3)", "出售");
    player.expectText("灵符(2)");
}

TEST_F(Harness, TheCompanionStartsAgainstTheSandbox) {
    // The start screen checks the network, registers the device, asks for an update and,
    // without a remembered account, opens the login screen under the first-run guide.
    player.expectText("guide_1.jpg");
    EXPECT_FALSE(player.sees("记住密码")) << "the guide covers the login screen";
    EXPECT_TRUE(account.last("/v1/device/register").has_value());
    EXPECT_EQ(server.count("assistant_login"), 0u);
    EXPECT_FALSE(account.last("/nothing").has_value());
}

TEST_F(Harness, ThePlayerOfEachTestAndTheCrossServerLink) {
    setPlayer({.level = 45,
               .vip = 7,
               .coins = 4321,
               .ingots = 777,
               .functionLock = 150,
               .functions = {{12, hosts::kFunctionOpen}, {9, hosts::kFunctionOpen}}});
    reachCrossServer();
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    EXPECT_EQ(LanguageManage::getInstance()->get_G_UserLevel(), 45);
    EXPECT_EQ(user->getIngot(), 777);
    EXPECT_EQ(user->getPlayer_function_lock(), 150);
    ASSERT_NE(user->getGameUserInfo(), nullptr);
    EXPECT_EQ(user->getGameUserInfo()->i32("vip_level"), 7);
    EXPECT_EQ(user->getGameUserInfo()->number("coins"), 4321);
    EXPECT_TRUE(functionStateIn(user->getFunction_list(), 12, "1.4.0"));
    EXPECT_TRUE(functionStateIn(user->getFunction_list(), 9, "1.4.0"));  // closed in the data file
    EXPECT_FALSE(functionStateIn(user->getFunction_list(), 8, "1.4.0"));  // kept as the data file has it
    EXPECT_EQ(cross.count("st_login"), 1u);
    EXPECT_NE(user->getst_player_id(), 0);
    player.expectText("青云子");  // still on the hub
}

TEST(HasField, ReadsNumbersAndTextsOfBothKindsOfRequest) {
    auto* fields = engine::Dictionary::create();
    fields->set("grid_id", engine::boxInt(7));
    fields->set("nickname", engine::box(std::string("青云子")));
    sandbox::ReceivedRequest request;
    request.fields = {{"username", "lingxiao"}, {"server", "3"}};
    const std::optional<sandbox::ReceivedRequest> got = request, none;

    EXPECT_THAT(fields, HasField("grid_id", 7));
    EXPECT_THAT(fields, HasField("nickname", "青云子"));
    EXPECT_THAT(fields, testing::Not(HasField("grid_id", 8)));
    EXPECT_THAT(fields, testing::Not(HasField("missing", 0))) << "a missing field is no zero";
    EXPECT_THAT(static_cast<engine::Dictionary*>(nullptr), testing::Not(HasField("grid_id", 7)));
    EXPECT_THAT(got, HasField("username", "lingxiao"));
    EXPECT_THAT(got, HasField("server", 3));
    EXPECT_THAT(got, testing::Not(HasField("server", 4)));
    EXPECT_THAT(none, testing::Not(HasField("server", 3)));
}

}  // namespace
