// Journeys through the home hub: from the login, by taps, over real sockets to the sandbox.

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "home/EamilScene.h"
#include "home/EamilTableLayer.h"
#include "home/FunctionHallScene.h"
#include "home/HomeScene.h"
#include "home/HomeTopLayer.h"
#include "home/ReceiveRewardsItem.h"
#include "home/ReceiveRewardsNew.h"
#include "home/UserInfoScene.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "text/LanguageManage.h"
#include "widget/button/IconButton.h"

using journey::HasField;
using journey::phone;

namespace {

class Home : public journey::PhoneJourney {
protected:
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    /// A finger on a control that shows no text of its own (an icon, a picture button).
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        app.probe().tapAt(node->worldBoundingBox().center());
        player.wait(0.1);
    }
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }
    /// Waits until the server has received `n` requests of this name.
    void expectRequests(const std::string& name, std::size_t n) {
        waitFor([&] { return server.count(name) >= n; });
        player.wait(0.2);
        EXPECT_EQ(server.count(name), n) << name;
    }
    void openRewards() {
        player.tap("领取奖励");
        waitFor([&] { return row("领取灵石") != nullptr; });
    }
    /// The one-key button stands under the rows: scroll down to it first.
    void tapOneKey() {
        for (int i = 0; i < 8 && !player.sees("一键领取"); ++i) {
            player.swipe(journey::Swipe::Up);
            player.wait(0.5);
        }
        player.tap("一键领取");
    }
    ReceiveRewardsItem* row(const std::string& title) const {
        auto* page = screen<ReceiveRewardsNew>();
        if (!page) return nullptr;
        for (const auto& object : *page->getitemList()) {
            auto* item = dynamic_cast<ReceiveRewardsItem*>(object.get());
            if (item && item->title()->string() == title) return item;
        }
        return nullptr;
    }
};

TEST_F(Home, TheChosenServerOpensTheHomeHubWithThePlayersValues) {
    reachHub();
    EXPECT_THAT(server.last("assistant_login"), HasField("player_name", "凌霄子"));
    for (const char* shown : {"88", "35万", "1280", "96/200", "领取奖励", "功能大厅", "背包", "布阵"})
        player.expectText(shown);
    expectRequests("get_player_info", 1);

    // Each later entry of the hub, while in game, asks for the player again, once.
    player.tap("功能大厅");
    player.wait(0.5);  // the slide in
    player.back();
    player.expectText("领取奖励");
    expectRequests("get_player_info", 2);
}

TEST_F(Home, ThePlayerPanelOpensLikeADrawerAndClosesOnce) {
    reachHub();
    player.expectText("96/200");
    waitFor([] { return UserinfoModel::getInstanceModel()->getGameUserInfo() != nullptr; });
    auto* home = screen<HomeScene>();
    ASSERT_NE(home, nullptr);
    player.wait(1);
    const std::size_t entries = server.count("get_player_info");

    player.tap("青云子");  // a touch on the top bar
    player.expectText("声望 1200");
    player.expectText("竞技 321");
    EXPECT_NE(screen<UserInfoScene>(), nullptr);
    EXPECT_FALSE(home->topLayer()->getAdditionBox()->isVisible()) << "the buffs are not in the pictures";

    // Taps while it opens change nothing; once open, a tap closes it and the back key during
    // the closing pops it only once.
    player.wait(0.6);
    app.probe().tapAt({360, 300});
    player.wait(0.1);
    player.back();
    player.wait(1.5);
    EXPECT_EQ(screen<HomeScene>(), home);
    EXPECT_EQ(engine::Director::shared().runningScene(), home);
    expectRequests("get_player_info", entries + 1);
    EXPECT_TRUE(home->topLayer()->getAdditionBox()->isVisible()) << "the buffs show again on the next entry";
}

TEST_F(Home, TheFunctionHallShowsTheOpenFunctionsAndOpensThem) {
    server.host().setReply("get_player_moral_info", R"({"cur_moral": 3200, "cur_level": 3, "is_get": 188})");
    reachHub();
    // What the hall shows is decided when it opens: after the moral record has come.
    waitFor([] { return UserinfoModel::getInstanceModel()->getplayer_moral_info() != nullptr; });
    player.tap("功能大厅");
    // The slide in, and the templates of the first start fetched.
    player.wait(2);
    player.expectText("3");  // the fortune runes left, on the rune icon
    auto* hall = screen<FunctionHallScene>();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(server.count("get_player_remain_rune_count"), 1u);
    ASSERT_NE(hall->iconByTag(9), nullptr);
    EXPECT_NE(hall->iconByTag(9)->getChildByTag(FunctionHallScene::kBadgeTag), nullptr);

    // Fate hunting wants level 90; the player is 88. The hall's icons carry their words in
    // their pictures, so they are tapped by their pictures' names.
    player.tap("icon_lieming.png");
    player.expectText("等级不够暂时不能使用该功能");
    player.wait(1.6);  // the message holds the touches while it shows

    // The moral award is collected in place and its icon leaves the grid.
    player.tap("icon_DXJL.png");
    expectRequests("get_moral_award", 1);
    EXPECT_THAT(server.last("get_moral_award"), HasField("moral_level", 3));
    waitFor([&] { return hall->iconByTag(14) == nullptr; });
    player.wait(1.6);  // the award's message

    // The cornucopia has no gate.
    player.tap("icon_JBP.png");
    player.expectText("聚宝盆");
    player.wait(0.5);
    player.back();
    player.expectText("功能大厅");
    expectRequests("get_player_remain_rune_count", 2);

    // The courtyard templates are fetched on the first start only.
    auto fetched = [&](const std::string& type) {
        std::size_t n = 0;
        for (const auto& request : account.service().received())
            if (request.path == "/v1/game/cdn_template" && request.fields.count("type") &&
                request.fields.at("type") == type)
                ++n;
        return n;
    };
    EXPECT_EQ(fetched("courtyard_pet_quest"), 1u);
    EXPECT_EQ(fetched("courtyard_pet"), 1u);
    player.wait(0.5);
    player.back();
    player.expectText("领取奖励");
    player.wait(0.5);
    player.tap("功能大厅");
    player.wait(2);
    EXPECT_NE(screen<FunctionHallScene>(), nullptr);
    EXPECT_EQ(fetched("courtyard_pet_quest"), 1u);
}

TEST_F(Home, DraggingTheHallByAnIconScrollsItAndOpensNothing) {
    reachHub();
    player.tap("功能大厅");
    player.wait(2);
    auto* hall = screen<FunctionHallScene>();
    ASSERT_NE(hall, nullptr);
    auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(13));
    ASSERT_NE(icon, nullptr);
    for (auto direction : {engine::Probe::Direction::Up, engine::Probe::Direction::Down}) {
        app.probe().swipe(direction, icon->getbutn()->worldBoundingBox().center());
        player.wait(1);
        EXPECT_FALSE(player.sees("聚宝盆")) << "a drag that began on the cornucopia";
    }
    // A tap after the drags still opens it.
    player.tap("icon_JBP.png");
    player.expectText("聚宝盆");
}

TEST_F(Home, TheMailboxListsTheNoticesAndReadingOneDeletesIt) {
    reachHub();
    auto* home = screen<HomeScene>();
    ASSERT_NE(home, nullptr);
    tapNode(home->topLayer()->mailButton());
    player.expectText("未读邮件3封");
    expectRequests("receive_player_delay_notify_message", 1);
    player.expectText("您在仙道会中获得[铜...");
    player.expectText("云溪剑阁的盟主邀请您...");

    player.tap("云溪剑阁的盟主邀请您...");
    player.expectText("云溪剑阁的盟主邀请您参加今晚的七星封魔。");
    player.expectText("未读邮件2封");

    // A second batch of notices reloads the one list.
    server.host().push(
        "receive_player_delay_notify_message",
        R"({"delay_notify_message_list": [{"message": "<b>仙盟</b>捐献已到账", "type": 4, "time": 0}]})");
    player.expectText("未读邮件3封");
    player.expectText("b仙盟/b捐献已到账");
    auto* mailbox = screen<EamilScene>();
    ASSERT_NE(mailbox, nullptr);
    int lists = 0;
    for (const auto& child : mailbox->children()) lists += dynamic_cast<EamilTableLayer*>(child.get()) ? 1 : 0;
    EXPECT_EQ(lists, 1);

    // A notice that was read is gone for good.
    server.host().setReply("receive_player_delay_notify_message", R"({"delay_notify_message_list": []})");
    player.tap("确认");
    player.back();
    player.expectText("领取奖励");
    player.wait(0.5);
    tapNode(screen<HomeScene>()->topLayer()->mailButton());
    player.expectText("未读邮件3封");
    EXPECT_FALSE(player.sees("云溪剑阁的盟主邀请您..."));
}

TEST_F(Home, GiftsAreCollectedOneByOneAndThenAllAtOnce) {
    reachHub();
    openRewards();
    // Both templates arrive on the first visit; the lists are still asked for once.
    player.wait(1);
    EXPECT_EQ(server.count("game_function_end_gift"), 1u);
    EXPECT_EQ(server.count("get_player_gift_all_info"), 1u);
    auto* page = screen<ReceiveRewardsNew>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getitemList()->size(), 7u) << "two end gifts, two super gifts, xian-ling, salary, stones";

    tapNode(row("领取俸禄")->getrewardButn());
    expectRequests("get_player_camp_salary", 1);
    waitFor([&] { return row("领取俸禄") == nullptr; });

    tapOneKey();
    expectRequests("player_get_super_gift", 2);
    expectRequests("player_get_xian_ling_gift", 1);
    expectRequests("get_day_stone", 1);
    EXPECT_THAT(server.last("get_day_stone"), HasField("type", 0));
    player.expectText("领取成功");
    EXPECT_EQ(phone().busy, 2) << "the busy indicator is off";
    EXPECT_FALSE(page->isOneKeyRunning());
    EXPECT_EQ(page->getitemList()->size(), 2u) << "the end gifts stay";
    EXPECT_EQ(server.count("get_player_camp_salary"), 1u) << "nothing is collected twice";
}

TEST_F(Home, RefusedCollectionsDoNotStopTheOneKeyRun) {
    server.host().setReply("player_get_super_gift", R"({"result": 19})");  // the bag is full
    server.host().setReply("get_player_camp_salary", R"({"result": 24})");  // already taken today
    reachHub();
    openRewards();
    tapOneKey();
    expectRequests("player_get_super_gift", 2);
    expectRequests("player_get_xian_ling_gift", 1);
    // The refused salary says nothing back; the run goes on after waiting for it.
    waitFor([&] { return server.count("get_day_stone") == 1; }, ReceiveRewardsNew::kCollectWaitSeconds + 5);
    auto* page = screen<ReceiveRewardsNew>();
    ASSERT_NE(page, nullptr);
    waitFor([&] { return !page->isOneKeyRunning(); });
    EXPECT_EQ(phone().busy, 2) << "the busy indicator is off";
    EXPECT_NE(row("仙道会奖励"), nullptr) << "a refused gift stays";
    EXPECT_NE(row("领取俸禄"), nullptr);
    EXPECT_EQ(row("领取灵石"), nullptr);
    EXPECT_FALSE(player.sees("领取成功"));
}

TEST_F(Home, OnlyTheDoublingOfAnEndGiftCostsIngots) {
    reachHub();
    openRewards();
    player.expectText("吉运祈福");

    // An all-zero gift draws anew for free.
    ReceiveRewardsItem* free = row("吉运祈福");
    ASSERT_NE(free, nullptr);
    tapNode(free->getbigButn());
    expectRequests("end_gift_random_award", 1);
    EXPECT_THAT(server.last("end_gift_random_award"), HasField("end_gift_id", 1));
    player.wait(0.5);
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getIngot(), 1280);

    // Doubling asks first; cancelling sends nothing.
    player.tapInRow("画龙点睛", "翻倍");
    player.expectText("花费20元宝奖励翻2倍");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("end_gift_random_award"), 1u);

    player.tapInRow("画龙点睛", "翻倍");
    player.expectText("花费20元宝奖励翻2倍");
    player.tap("继续");
    expectRequests("end_gift_random_award", 2);
    EXPECT_THAT(server.last("end_gift_random_award"), HasField("end_gift_id", 4));
    player.expectText("1260");
    EXPECT_EQ(UserinfoModel::getInstanceModel()->getIngot(), 1260);
    player.expectText("24万");  // the doubled experience

    // Collecting it shows what it gave and, without a next gift, removes the row.
    player.tapInRow("画龙点睛", "领取");
    expectRequests("get_game_function_end_gift", 1);
    player.expectText("阅历 + 24万");
    waitFor([&] { return row("画龙点睛") == nullptr; });
}

TEST_F(Home, AGiftsButtonCollectsOnceUntilTheServerAnswers) {
    server.host().setSilent("get_player_camp_salary");
    reachHub();
    openRewards();
    ReceiveRewardsItem* salary = row("领取俸禄");
    ASSERT_NE(salary, nullptr);
    tapNode(salary->getrewardButn());
    expectRequests("get_player_camp_salary", 1);
    EXPECT_FALSE(salary->getrewardButn()->isEnabled());
    tapNode(salary->getrewardButn());
    player.wait(1);
    EXPECT_EQ(server.count("get_player_camp_salary"), 1u) << "the second tap while it is out";
    // Refused: the button is back.
    server.host().push("get_player_camp_salary", R"({"result": 24})");
    waitFor([&] { return salary->getrewardButn()->isEnabled(); });
    tapNode(salary->getrewardButn());
    expectRequests("get_player_camp_salary", 2);
}

TEST_F(Home, TheLostLinkLeadsBackToTheAccountPageAndTheHubComesBack) {
    reachHub();
    server.host().dropClients();
    player.expectText("选择服务器");
    EXPECT_FALSE(UserinfoModel::getInstanceModel()->getIsInGame());
    chooseServer();
    expectRequests("assistant_login", 2);
    player.expectText("96/200");
}

// The reason a player is sent back stays its whole time over the account page, whichever
// link was lost.
TEST_F(Home, ALostLinksMessageStaysReadableOverTheAccountPage) {
    const auto dropAndRead = [&](sandbox::GameHost& host) {
        host.dropClients();
        player.expectText("选择服务器");
        ASSERT_TRUE(app.waitUntil([] { return !engine::Director::shared().isInTransition(); }, 2));
        EXPECT_TRUE(player.sees("断开连接")) << "the account page has slid in with the message";
        player.wait(1);
        EXPECT_TRUE(player.sees("选择服务器"));
        EXPECT_TRUE(player.sees("断开连接")) << "still readable a second later";
        player.wait(1);
        EXPECT_FALSE(player.sees("断开连接")) << "gone after its time";
    };
    {
        SCOPED_TRACE("the game link");
        reachHub();
        dropAndRead(server.host());
    }
    {
        SCOPED_TRACE("the cross-server link");
        chooseServer();
        bool loggedIn = false;
        engine::Ref<engine::Dictionary> listener(engine::Dictionary::create());
        engine::NotificationCenter::shared().observe(listener, "st_login", [&](engine::Object*) { loggedIn = true; });
        Module_St_mobile::getInstance()->sendGet_st_login_info();
        const bool in = app.waitUntil([&] { return loggedIn; }, 10);
        engine::NotificationCenter::shared().removeAll(listener);
        ASSERT_TRUE(in) << "logged in on the cross-server link";
        dropAndRead(cross.host());
    }
}

TEST_F(Home, TheLastEntryButtonComesOutFromBehindTheTabsWithADrag) {
    reachHub();
    auto* home = screen<HomeScene>();
    ASSERT_NE(home, nullptr);
    // The six entries are taller than the room between the bars: the last one starts hidden
    // behind the bottom bar, and a drag up brings it wholly above the bar.
    const auto lastEntry = [&] { return app.probe().findTarget("仙界活动"); };
    const float barTop = 189;
    const auto before = lastEntry();
    EXPECT_TRUE(!before || before->world.minY() < barTop);
    player.swipe(journey::Swipe::Up);
    player.wait(1);
    ASSERT_TRUE(lastEntry().has_value());
    EXPECT_GT(lastEntry()->world.minY(), barTop);
    // The drag itself pressed nothing; a tap on the entry now opens it.
    EXPECT_EQ(screen<HomeScene>(), home);
    player.tap("仙界活动");
    player.wait(0.5);
    EXPECT_NE(screen<HomeScene>(), home);
}

TEST_F(Home, TheAllianceEntryAsksForTheCrossServerLoginWhileThatLinkIsDown) {
    reachHub();
    player.tap("仙盟活动");
    expectRequests("get_st_login_info", 1);
    // Level 88: with the cross-server link up the entry asks nothing more.
    player.wait(1);
    player.tap("仙盟活动");
    player.wait(1);
    EXPECT_EQ(cross.count("get_player_st_union_info"), 0u);
    EXPECT_EQ(server.count("get_st_login_info"), 1u);
}

TEST_F(Home, APlayerOfLevelOneHundredReachesTheCrossServerAlliance) {
    server.host().setReply("get_player_info", R"({"nickname": "青云子", "level": 105, "ingot": 1280, "coins": 356000,
                                                  "power": 96, "vip_level": 3, "main_role_id": 3})");
    reachHub();
    player.expectText("105");
    player.wait(1);
    // The first press brings the cross-server link up; its login asks for the alliance, and the
    // answer opens the alliance hub.
    player.tap("仙盟活动");
    expectRequests("get_st_login_info", 1);
    waitFor([&] { return cross.count("get_player_st_union_info") >= 1; });
    player.expectText("immortalfaction_activity_donate.png");
    EXPECT_EQ(screen<HomeScene>(), nullptr) << "the alliance hub is on top";
    EXPECT_EQ(LanguageManage::getInstance()->G_UnionLevel, 3);

    // Back home, the press asks the cross-server host directly; without an alliance it says so.
    player.wait(0.5);
    player.back();
    player.expectText("仙盟活动");
    player.wait(0.5);
    cross.host().setReply("get_player_st_union_info", R"({"st_union_level": 0})");
    player.tap("仙盟活动");
    waitFor([&] { return cross.count("get_player_st_union_info") >= 2; });
    player.expectText("功能未开放");
    EXPECT_EQ(LanguageManage::getInstance()->G_UnionLevel, 0);
    EXPECT_NE(screen<HomeScene>(), nullptr) << "the hub stays";
    EXPECT_EQ(server.count("get_st_login_info"), 1u);

    // An answer that arrives while another screen covers the hub opens nothing.
    player.wait(1.6);
    player.tap("功能大厅");
    player.wait(1);
    cross.host().push("notify_get_player_st_union_info", R"({"st_union_level": 7})");
    player.wait(1);
    EXPECT_NE(screen<FunctionHallScene>(), nullptr);
    EXPECT_EQ(LanguageManage::getInstance()->G_UnionLevel, 0);
}

}  // namespace
