// Journeys through fate hunting and the fate bag: from the function hall, by taps, over real
// sockets to the sandbox game host, which the tests turn into the server's state of each
// moment.

#include "engine/controls/ControlButton.h"
#include "growth/cultivation/fate/HuntingLifePackScene.h"
#include "growth/cultivation/fate/HuntingLifeScene.h"
#include "home/FunctionHallScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "widget/button/IconButton.h"

using journey::HasField;

namespace {

constexpr int kFateHuntingIcon = 12;

std::vector<std::string> names(const HuntingLifeResultLayer* list) {
    std::vector<std::string> shown;
    for (const fate::Fate& row : list->getresultlist()) shown.push_back(row.name);
    return shown;
}

class Fate : public journey::PhoneJourney {
protected:
    // Fate hunting opens from level 90.
    Fate() { setPlayer({.level = 92, .coins = 3560000}); }

    sandbox::GameHost& host() { return server.host(); }

    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    /// A finger on a control that shows no text of its own.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        app.probe().tapAt(node->worldBoundingBox().center());
        player.wait(0.1);
    }
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }

    /// The hub, the function hall, and the fate hunting icon.
    void openHall() {
        reachHub();
        player.wait(1);
        player.tap("功能大厅");
        player.wait(2);  // the slide in, and the hall's first-start templates
    }
    void openHunting() {
        openHall();
        tapHuntingIcon();
        player.expectText("今日还可免费猎命");
        waitFor([&] { return server.count("get_fate_npc") >= 1; });
        player.expectText("10万");  // the coin menu, from the template
    }
    void tapHuntingIcon() {
        auto* hall = screen<FunctionHallScene>();
        ASSERT_NE(hall, nullptr);
        auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(kFateHuntingIcon));
        ASSERT_NE(icon, nullptr);
        tapNode(icon->getbutn());
        player.wait(0.5);
    }
    /// How often the account service was asked for a template.
    std::size_t fetched(const std::string& type) {
        std::size_t n = 0;
        for (const auto& request : account.service().received())
            if (request.path == "/v1/game/cdn_template" && request.fields.count("type") &&
                request.fields.at("type") == type)
                ++n;
        return n;
    }
    HuntingLifeScene* hunting() const { return screen<HuntingLifeScene>(); }
    /// Opens a menu of the hunting screen and picks a row by its text.
    void choose(DropDownChooseMenu* menu, const std::string& row) {
        tapNode(menu->dropButton());
        player.tap(row);
        player.wait(0.2);
    }
};

TEST_F(Fate, AHuntWithAMillionAndGoldListsTheFatesBestFirstAndTheSalesLast) {
    openHunting();
    HuntingLifeScene* scene = hunting();
    ASSERT_NE(scene, nullptr);
    player.expectText("3");  // free hunts left, from the server
    EXPECT_EQ(scene->freeHunts(), 3);
    EXPECT_EQ(scene->teller(), 2);
    EXPECT_FALSE(scene->resultLayer()->isVisible());

    choose(scene->huntingLayer()->getmenu(), "100万");
    choose(scene->huntingLayer()->getcolorMenu(), "金色");
    player.tap("开始猎命");
    player.expectText("猎命成功");
    EXPECT_THAT(server.last("auto_appoint_fate_npc"), HasField("coin_number", 1000000));
    EXPECT_THAT(server.last("auto_appoint_fate_npc"), HasField("merge_type", 200));

    // Three 青龙 make one row; the grey 凡尘 are sold; 天煞 (quality 6) comes after the rest.
    player.expectText("x3");
    EXPECT_TRUE(scene->resultLayer()->isVisible());
    EXPECT_EQ(names(scene->resultLayer()),
              (std::vector<std::string>{"麒麟", "朱雀", "玄武", "青龙", "天煞", "卖出灰色命格：铜钱+1500"}));
    EXPECT_FALSE(player.sees("凡尘"));
    player.expectText("攻击+70和防御+45");
    waitFor([&] { return server.count("get_fate_npc") >= 2; });
    // The sales row stands last, under the five that fit.
    app.probe().swipe(engine::Probe::Direction::Up, scene->resultLayer()->worldBoundingBox().center());
    player.wait(1);
    player.expectText("卖出灰色命格：铜钱+1500");

    // Not enough coins: the text, and the list stays as it was.
    host().setReply("auto_appoint_fate_npc", R"({ "result": 111 })");
    player.tap("开始猎命");
    player.expectText("铜币不足");
    player.wait(0.5);
    EXPECT_EQ(names(scene->resultLayer()).size(), 6u);
    EXPECT_EQ(server.count("get_fate_npc"), 2u);
}

TEST_F(Fate, WhileAMenuIsOpenTheStartButtonDoesNothing) {
    openHunting();
    HuntingLifeScene* scene = hunting();
    ASSERT_NE(scene, nullptr);
    tapNode(scene->huntingLayer()->getcolorMenu()->dropButton());
    EXPECT_FALSE(scene->huntingLayer()->getbutn()->isEnabled());
    player.tap("开始猎命");
    player.wait(0.5);
    EXPECT_EQ(server.count("auto_appoint_fate_npc"), 0u);
    // Choosing closes the menu and the button works again, with purple (the first row).
    player.tap("紫色");
    player.wait(0.2);
    EXPECT_TRUE(scene->huntingLayer()->getbutn()->isEnabled());
    player.tap("开始猎命");
    waitFor([&] { return server.count("auto_appoint_fate_npc") == 1; });
    EXPECT_THAT(server.last("auto_appoint_fate_npc"), HasField("merge_type", 199));
    EXPECT_THAT(server.last("auto_appoint_fate_npc"), HasField("coin_number", 100000));

    // An unanswered hunt keeps the button off, menus or not, until the time-out.
    host().setSilent("auto_appoint_fate_npc");
    player.wait(1.6);  // the success message holds the touches while it shows
    player.tap("开始猎命");
    player.tap("开始猎命");
    player.wait(0.5);
    EXPECT_EQ(server.count("auto_appoint_fate_npc"), 2u);
    EXPECT_FALSE(scene->huntingLayer()->getbutn()->isEnabled());
    tapNode(scene->huntingLayer()->getcolorMenu()->dropButton());
    player.tap("金色");
    player.wait(0.2);
    EXPECT_FALSE(scene->huntingLayer()->getbutn()->isEnabled());
    player.wait(31);
    EXPECT_TRUE(scene->huntingLayer()->getbutn()->isEnabled());
}

TEST_F(Fate, TheFateBagListsTheHeldFatesAndBackFindsTheHuntAsItWas) {
    openHunting();
    HuntingLifeScene* scene = hunting();
    ASSERT_NE(scene, nullptr);
    player.tap("开始猎命");
    player.expectText("x3");

    tapNode(scene->bottomBar()->getChildByTag(HuntingLifeScene::kFateBagTag));
    player.expectText("命格背包");
    player.expectText("猎命背包2/20");
    player.expectText("Lv.3");
    player.expectText("攻击+140和防御+90");  // the values of level 3
    EXPECT_EQ(server.count("get_fate_bag_list"), 1u);
    player.wait(0.5);

    player.back();
    player.expectText("开始猎命");
    player.wait(0.5);
    EXPECT_EQ(hunting(), scene);
    EXPECT_TRUE(player.sees("x3"));
    EXPECT_EQ(names(scene->resultLayer()).size(), 6u);
}

TEST_F(Fate, WithoutTheFateTemplateNothingIsHuntedAndALateTemplateStillFillsTheBag) {
    openHall();
    // The template cannot be had, twice: the screen asks for it and waits.
    for (int i = 0; i < 2; ++i)
        account.service().scriptAnswer("/v1/game/cdn_template", 200, R"({"ret": 1, "msg": "模板不存在"})");
    tapHuntingIcon();
    player.expectText("今日还可免费猎命");
    player.wait(1);
    EXPECT_EQ(server.count("get_fate_npc"), 0u);

    // A teller reply that comes anyway leaves the coin menu as it is; a start asks for the
    // template again and sends no hunt.
    host().push("get_fate_npc", R"({ "free_appoint_times": 2, "fate_npc": [ { "fate_npc_id": 1, "status": 1 } ] })");
    player.expectText("2");
    player.wait(1.6);  // the refusal's message holds the touches while it shows
    player.tap("开始猎命");
    player.wait(1);
    EXPECT_EQ(server.count("auto_appoint_fate_npc"), 0u);
    EXPECT_EQ(fetched("fate"), 2u);
    player.wait(1.6);

    // A hunt result without the template (pushed late) lists the fates by their ids.
    host().push("auto_appoint_fate_npc", R"({ "result": 6, "fate_list": [ 42, 42 ], "sell_coin": 0 })");
    player.expectText("42");
    player.expectText("x2");

    // The fate bag asks for the template; its arrival brings the list.
    tapNode(hunting()->bottomBar()->getChildByTag(HuntingLifeScene::kFateBagTag));
    player.expectText("命格背包");
    player.wait(1);
    EXPECT_EQ(fetched("fate"), 3u);
    player.expectText("Lv.3");
    EXPECT_EQ(server.count("get_fate_bag_list"), 1u);
}

TEST_F(Fate, OddRepliesCrashNothing) {
    openHunting();
    HuntingLifeScene* scene = hunting();
    ASSERT_NE(scene, nullptr);
    // Empty, cut short and repeated replies; a fate the template lacks.
    host().push("get_fate_npc", "{}");
    player.expectText("0");
    host().push("auto_appoint_fate_npc", R"({ "result": 6 })");
    host().push("auto_appoint_fate_npc", R"({ "result": 198, "fate_list": [ 99, 5 ], "sell_coin": 10 })");
    player.expectText("白虎");
    player.expectText("99");
    host().push("auto_appoint_fate_npc", R"({ "result": 198, "fate_list": [ 99, 5 ], "sell_coin": 10 })");
    player.expectText("命格背包已满");
    EXPECT_EQ(names(scene->resultLayer()), (std::vector<std::string>{"白虎", "99", "卖出灰色命格：铜钱+10"}));
    host().pushRaw({0, 3, 0, 100});
    player.wait(0.5);
    EXPECT_EQ(hunting(), scene);
}

}  // namespace
