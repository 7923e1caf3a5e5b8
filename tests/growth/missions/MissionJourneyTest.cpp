// Journeys through the mission sweeps: from the home hub, by taps, over real sockets to the
// sandbox game host, which the tests turn into the server's state of each moment.

#include "growth/missions/MissionEnd.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

/// One round's reward record of a report.
std::string award(int coins, int itemId, int number) {
    // Each record carries 100 experience for one role, so three reports read 经验+ 300 in the
    // result. The item sits inside a wrapper record under its long dotted name, not directly in
    // the award_item list.
    return R"({ "award_coin": )" + std::to_string(coins) +
           R"(, "award_experience": [ { "role_id": 3, "experience": 100 } ], "award_item": [ )"
           R"({ "mission.award_item_level_item_props": { "item_id": )" +
           std::to_string(itemId) + R"(, "number": )" + std::to_string(number) + " } } ] }";
}

// One report holds one round, so a sweep of three rounds takes three pushes. Type 12 is the one
// the result code table pairs with missionResultData; type 13 posts nothing there.
std::string roundReport(int coins, int itemId, int number) {
    return R"({ "notify_type": 12, "rank_award": [ )" + award(coins, itemId, number) + " ] }";
}

// The same award under type 11, pushed as notify_hero_rank_report. It brings the items but does
// not end a hero sweep: that takes a further report of type 79.
std::string heroReport(int coins, int itemId, int number) {
    return R"({ "notify_type": 11, "rank_award": [ )" + award(coins, itemId, number) + " ] }";
}

/// The elements of a list field of a request.
std::vector<long long> listed(engine::Dictionary* request, const char* field) {
    // Reads the keys "0", "1", … up to the first one missing. A null request gives an empty
    // vector, so the comparison in the test fails instead of the helper crashing.
    std::vector<long long> values;
    engine::Dictionary* list = request ? request->dict(field) : nullptr;
    for (std::size_t i = 0; list && list->has(std::to_string(i)); ++i) {
        // Each element as decoded: a record of its one value.
        engine::Dictionary* element = list->dict(std::to_string(i));
        // An element without a record of its own is read as a plain number under the same key, so
        // both shapes compare alike.
        values.push_back(element ? element->number("value") : list->number(std::to_string(i)));
    }
    return values;
}

// Builds the acceptance alone, result 6, as a list of one named message. With it as the reply, the
// test pushes the round reports itself and so decides when they come. Tests that keep the
// sandbox's own answer to start_practice can reach 扫荡结果 without pushing anything.
std::string accepted(const char* action) {
    return std::string(R"([ { "message": ")") + action + R"(", "fields": { "result": 6 } } ])";
}

// The helpers build on each other: openPage calls openList, which goes to the hub. Whatever the
// login or the opening of a list reads must therefore be set on the host before the first helper
// call. A test that needs other stamina than the default calls stamina() first, which replaces the
// login reply.
class Missions : public journey::PhoneJourney {
protected:
    // 96 pays 19 rounds at five stamina each, so the stamina is no obstacle unless a test lowers
    // it.
    Missions() { stamina(96); }

    sandbox::GameHost& host() { return server.host(); }

    /// The player's stamina as the server reports it at the login.
    void stamina(int power) {
        // Several tests read these numbers off the screen: 1280 ingots become 1260 after a
        // purchase of 20, and 96 stamina becomes 81 after three rounds. A change here has to be
        // followed in those expectations.
        host().setReply("get_player_info", R"({ "nickname": "青云子", "level": 88, "ingot": 1280, "coins": 356000,
                                                "power": )" +
                                               std::to_string(power) +
                                               R"(, "vip_level": 3, "main_role_id": 3, "player_function_lock": 60,
                                                "player_mission_practise_lock": 30 })");
    }

    // Leaves the normal list open with its towns still folded. The bag starts at 6 of 30, and the
    // later bag checks count from there: five items make 11/30, three make 9/30.
    void openList() {
        reachHub();
        player.wait(1);  // the hub's own templates have come
        player.tap("副本扫荡");
        player.expectText("幽冥涧");
        player.expectText("背包6/30");
    }

    // Ends on the settings page of 寒潭水妖, which a start sends as mission 303. The button is chosen
    // by its row because the opened town lists other missions as well. The page comes up with all
    // stamina chosen, so a test that wants counted rounds must call chooseRounds next.
    void openPage() {
        openList();
        player.tap("幽冥涧");
        player.expectText("寒潭水妖");
        player.tapInRow("寒潭水妖", "扫荡");
        player.expectText("消耗完剩余体力");
        player.wait(1);  // the item template has come
    }

    // Finds the rounds field by the 10 it shows at first, so it needs a page where no rounds have
    // been picked yet.
    void chooseRounds(int rounds) {
        player.tap("10");
        player.expectText("请选择轮数");
        // The picker shows four rows; a drag on the list brings the later ones.
        if (rounds > 4) app.probe().swipe(engine::Probe::Direction::Up, engine::Vec2(360, 100));
        player.tap(std::to_string(rounds) + "轮");
        // Picking a number alone leaves the choice on all stamina; this tap moves it to the
        // counted rounds.
        player.tap("扫荡");
        // A round costs five stamina: 3 rounds read 15, 6 rounds read 30. Waiting for the text
        // also makes sure the pick has arrived before the test starts the sweep.
        player.expectText("轮需消耗体力" + std::to_string(rounds * 5) + "点");
    }

    // 已扫荡 is absent from the normal list, so waiting for it shows that the hero list is up and the
    // swept missions have arrived. A test that sets its own get_hero_mission_list reply must keep
    // something swept in it, or this wait fails.
    void openHeroList() {
        openList();
        player.tap("英雄副本");
        player.expectText("已扫荡");
    }
};

TEST_F(Missions, TheListShowsUnlockedTownsAndATownOpensAlone) {
    openList();
    EXPECT_TRUE(player.sees("体力96"));
    EXPECT_TRUE(player.sees("落霞谷"));
    EXPECT_TRUE(player.sees("青云镇"));
    EXPECT_FALSE(player.sees("天机阁")) << "every mission of it is locked";
    player.tap("幽冥涧");
    player.expectText("涧底蛟龙");
    EXPECT_FALSE(player.sees("幽冥鬼将")) << "locked";
    EXPECT_FALSE(player.sees("精英·鬼王")) << "elite";
    // Opening a second town folds the first, so 涧底蛟龙 disappears although its own town was not
    // tapped.
    player.tap("青云镇");
    player.expectText("林间妖藤");
    EXPECT_FALSE(player.sees("涧底蛟龙"));
    // A tap on the town that is already open folds it and leaves no town open.
    player.tap("青云镇");
    player.wait(1);
    EXPECT_FALSE(player.sees("林间妖藤"));
}

TEST_F(Missions, ThreeRoundsCountDownWhileTheReportsComeThenTheSumAndContinue) {
    host().setReply("start_practice", accepted("start_practice"));
    openPage();
    chooseRounds(3);
    player.tap("开始扫荡");
    player.expectText("剩余 3 轮");
    EXPECT_THAT(server.last("start_practice"), HasField("mission_id", 303));
    // practice_time counts stamina, not rounds: 3 rounds at five each are 15.
    EXPECT_THAT(server.last("start_practice"), HasField("practice_time", 15));
    EXPECT_THAT(server.last("start_practice"), HasField("is_auto_sale_item", 0));
    // 96 less the 15 of this sweep. The stamina goes down once the start is accepted, before any
    // round has been reported.
    player.expectText("体力81");
    player.expectText("正在扫荡");
    // quickly goes out in addition to the start, so it gets a moment to reach the host before its
    // fields are read.
    player.wait(0.5);
    EXPECT_THAT(server.last("quickly"), HasField("quickly_time", 0));
    EXPECT_EQ(server.count("get_player_addition_status"), 2u) << "once at the login, once for the sweep";

    // The waits between the pushes keep the reports apart and in step with the count on the page.
    host().push("practise_notify", roundReport(1000, 301, 2));
    player.expectText("剩余 2 轮");
    host().push("practise_notify", roundReport(1000, 303, 1));
    player.expectText("剩余 1 轮");
    host().push("practise_notify", roundReport(1000, 301, 2));
    // The three reports add up to 3 × 100 experience, 3 × 1000 coins, 2 + 2 of item 301 and 1 of
    // item 303. Those five items lift the bag from 6 to 11.
    player.expectText("扫荡结果");
    EXPECT_TRUE(player.sees("经验+ 300"));
    EXPECT_TRUE(player.sees("铜钱+ 3000"));
    EXPECT_TRUE(player.sees("灵符 +4"));
    EXPECT_TRUE(player.sees("聚灵石 +1"));
    EXPECT_TRUE(player.sees("背包11/30")) << "the items join the bag";

    // A late report and a second count's end change nothing shown.
    host().push("practise_notify", roundReport(1000, 301, 2));
    player.wait(2);
    // Had the late report been counted, this would read +6 and the bag 13/30.
    EXPECT_TRUE(player.sees("灵符 +4"));
    EXPECT_TRUE(player.sees("背包11/30"));

    // Continue starts again straight from the result with the same 15 stamina, without a new visit
    // to the settings: 81 becomes 66.
    player.tap("继续扫荡");
    player.expectText("剩余 3 轮");
    EXPECT_EQ(server.count("start_practice"), 2u);
    EXPECT_THAT(server.last("start_practice"), HasField("practice_time", 15));
    player.expectText("体力66");
}

TEST_F(Missions, AllStaminaSendsZeroAndTakesItAll) {
    // 13 is deliberately no multiple of five: it pays two rounds and leaves three over, which
    // tells all stamina apart from two counted rounds.
    stamina(13);
    openPage();
    // A touch above the picker closes it; rounds picked while all stamina is chosen change the
    // rounds shown, not the choice.
    player.tap("10");
    player.expectText("请选择轮数");
    // The picker's own layer takes the touch above it: a finger on the page's words there.
    for (const auto& text : app.probe().visibleTexts())
        if (text.text == "扫荡轮数") app.probe().tapAt(text.world.center());
    player.wait(1);
    // The touch closed the picker without picking, so the field still reads 10 and the next tap
    // can find it by that text.
    EXPECT_FALSE(player.sees("请选择轮数"));
    player.tap("10");
    // No tap on 扫荡 follows, so the page shows the cost of three rounds, 15, while all stamina
    // remains the choice.
    player.tap("3轮");
    player.expectText("轮需消耗体力15点");
    player.tap("开始扫荡");
    // Two rounds, from 13 / 5, and not the three just picked.
    player.expectText("剩余 2 轮");
    // Zero stands for all stamina; the amount itself is not sent.
    EXPECT_THAT(server.last("start_practice"), HasField("practice_time", 0));
    // The three points that pay no round are taken too. A counted sweep of two rounds would have
    // left 体力3.
    player.expectText("体力0");
    player.expectText("扫荡结果");

    // Continuing without stamina is refused on the page, as a start is.
    player.tap("继续扫荡");
    player.expectText("体力不足");
    // A request sent by mistake would need time to arrive, so the count is read after a pause. The
    // same pause stands before other checks that nothing was sent.
    player.wait(1);
    EXPECT_EQ(server.count("start_practice"), 1u);
}

// Six rounds need 30 and the player has 25. The sweep is refused as a whole, not cut down to the
// five rounds that could be paid. Both counts stay at zero, so the page decides this itself
// without asking the server.
TEST_F(Missions, TooLittleStaminaIsRefusedOnThePage) {
    stamina(25);
    openPage();
    chooseRounds(6);
    player.tap("开始扫荡");
    player.expectText("体力不足");
    player.wait(1);
    EXPECT_EQ(server.count("start_practice"), 0u);
    EXPECT_EQ(server.count("quickly"), 0u);
}

TEST_F(Missions, ARefusedStartKeepsTheSettingsAndASecondTapSendsNothingMore) {
    // The host receives the start but does not answer, which holds the page in its waiting state
    // until the test pushes an answer by hand.
    host().setSilent("start_practice");
    openPage();
    chooseRounds(3);
    player.tap("开始扫荡");
    player.tap("开始扫荡");
    player.wait(1);
    EXPECT_EQ(server.count("start_practice"), 1u) << "the button is off while the start is out";
    // The stamina is not touched while the answer is open; it goes down with an acceptance.
    EXPECT_TRUE(player.sees("体力96"));

    // Result 8 is the full bag. The refusal has to leave the three rounds chosen, with their cost
    // of 15 still shown, so the player can try again without setting them anew.
    host().push("start_practice", R"({ "result": 8 })");
    player.expectText("背包满无法挂机");
    EXPECT_TRUE(player.sees("轮需消耗体力15点"));
    EXPECT_TRUE(player.sees("开始扫荡"));
    EXPECT_TRUE(player.sees("体力96"));

    // An acceptance nobody asked for starts no count.
    host().push("start_practice", R"({ "result": 6 })");
    player.wait(1);
    EXPECT_FALSE(player.sees("正在扫荡"));
    EXPECT_TRUE(player.sees("体力96"));

    // The refusal gave the button back: a second start goes out.
    host().setReply("start_practice", accepted("start_practice"));
    player.tap("开始扫荡");
    player.expectText("剩余 3 轮");
    EXPECT_EQ(server.count("start_practice"), 2u);
}

// With 96 stamina the page's own check lets the start through, so this refusal comes from the
// server as result 7. The text is the same as for the page's own refusal, and here too the stamina
// shown must not change.
TEST_F(Missions, AStartRefusedForStaminaKeepsThePageOpen) {
    host().setReply("start_practice", R"({ "result": 7 })");
    openPage();
    player.tap("开始扫荡");
    player.expectText("体力不足");
    player.wait(1);
    EXPECT_TRUE(player.sees("消耗完剩余体力")) << "the settings stay, the page stays";
    EXPECT_TRUE(player.sees("开始扫荡"));
    EXPECT_TRUE(player.sees("体力96"));
}

TEST_F(Missions, TheAutoSaleSwitchTellsTheServerAndGoesWithTheStart) {
    openPage();
    player.tap("自动出售副本掉落物品");
    player.wait(1);
    // The switch sends its own message at once, before any sweep starts; the start then repeats
    // the setting in is_auto_sale_item.
    EXPECT_EQ(server.count("set_auto_sale_item"), 1u);
    player.tap("开始扫荡");
    player.expectText("正在扫荡");
    EXPECT_THAT(server.last("start_practice"), HasField("is_auto_sale_item", 1));
}

TEST_F(Missions, BuyingStaminaGoesThroughTheConfirmation) {
    openPage();
    player.tap("购买体力");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(1);
    // The price is shown first and cancelling sends nothing, so the ingots stay at 1280.
    EXPECT_EQ(server.count("buy_power"), 0u);
    EXPECT_TRUE(player.sees("1280"));

    player.tap("购买体力");
    player.tap("继续");
    // The purchase adds 60 stamina to the 96 and takes the 20 ingots named in the confirmation.
    player.expectText("体力156");
    player.expectText("1260");
    EXPECT_EQ(server.count("buy_power"), 1u);
}

// Walks the steps of openPage by hand, because the template answer has to be replaced in the
// middle: after openList, which needs its own templates, and before the settings page asks for the
// items.
TEST_F(Missions, TheResultNamesNoItemWithoutTheItemTemplate) {
    openList();
    account.service().scriptAnswer("/v1/game/cdn_template", 200, R"({"ret": 1, "msg": "模板不存在"})");
    player.tap("幽冥涧");
    player.tapInRow("寒潭水妖", "扫荡");
    player.expectText("消耗完剩余体力");
    player.wait(1);
    chooseRounds(3);
    player.tap("开始扫荡");
    player.expectText("扫荡结果");
    // The leading space matters: the label is the name, a space and the count, and the name is
    // empty here.
    EXPECT_TRUE(player.sees(" +4")) << "an unnamed item shows its count";

    // The panel on its own: no template, a record with an unknown item.
    MissionEnd* panel = MissionEnd::create();
    panel->setTemplateData(nullptr);
    auto* records = engine::Array::create();
    auto* record = engine::Dictionary::create();
    auto* item = engine::Dictionary::create();
    item->set("item_id", engine::boxInt(1001));
    item->set("number", engine::boxInt(2));
    auto* items = engine::Dictionary::create();
    // Lists arrive from the decoder as dictionaries keyed "0", "1", …, so the hand-made record
    // follows that shape.
    items->set("0", item);
    record->set("award_item", items);
    records->add(record);
    panel->setData(records);
    // The item number counts pieces while the nodes count labels: two pieces of one item give 2
    // here but a single label below. The record has no coins or experience, so no other label
    // joins it.
    EXPECT_EQ(panel->getItemNum(), 2);
    ASSERT_EQ(panel->getNodeList()->size(), 1u);
}

// --- hero missions --------------------------------------------------------------------------

TEST_F(Missions, TheHeroListAsksTheLockThenTheSweptMissionsAndShowsTheTowns) {
    openHeroList();
    EXPECT_EQ(server.count("get_hero_max_lock"), 1u);
    // Both requests name the towns in the order of the list, highest id first, not in ascending
    // order.
    EXPECT_EQ(listed(server.last("get_hero_mission_list"), "town_list"), (std::vector<long long>{3, 2, 1}));
    EXPECT_EQ(listed(server.last("get_buy_hero_challenge_info"), "town_id_list"), (std::vector<long long>{3, 2, 1}));
    player.tap("青云镇");
    player.expectText("精英·藤妖");
    EXPECT_FALSE(player.sees("精英·狼王")) << "swept today";
    EXPECT_FALSE(player.sees("山道野狼")) << "not elite";
    player.tap("普通副本");
    player.expectText("幽冥涧");
    EXPECT_FALSE(player.sees("已扫荡"));
}

// The result needs both the end of the count and the end report, whichever comes last. Here the
// count ends first, so the page has to hold the items back until type 79 arrives.
TEST_F(Missions, AHeroSweepsResultWaitsForTheCountAndTheEndReport) {
    host().setReply("start_hero_practice", accepted("start_hero_practice"));
    openHeroList();
    player.tap("青云镇");
    player.expectText("精英·藤妖");
    player.tap("扫荡");
    player.expectText("消耗完剩余体力");
    player.wait(1);
    player.tap("开始扫荡");
    // One of the town's elite missions, 精英·狼王, is already swept, which leaves one to sweep. One
    // round costs five stamina: 96 becomes 91.
    player.expectText("剩余 1 轮");
    EXPECT_THAT(server.last("start_hero_practice"), HasField("town_id", 1));
    EXPECT_THAT(server.last("start_hero_practice"), HasField("hero_mission_type", 2));
    player.expectText("体力91");

    host().push("notify_hero_rank_report", heroReport(3000, 305, 3));
    player.wait(2);  // the count has ended
    EXPECT_FALSE(player.sees("扫荡结果")) << "the end report has not come";
    host().push("notify_hero_rank_report", R"({ "notify_type": 79 })");
    player.expectText("扫荡结果");
    EXPECT_TRUE(player.sees("灵石 +3"));
    player.expectText("背包9/30");

    // A repeated end report and a late stop build nothing again and count nothing again.
    host().push("notify_hero_rank_report", R"({ "notify_type": 79 })");
    // Both messages arrive after the result is up. If either added the items a second time, the
    // bag would read 12/30.
    host().push("start_hero_practice", R"({ "result": 78 })");
    player.wait(1);
    EXPECT_TRUE(player.sees("背包9/30"));
    EXPECT_TRUE(player.sees("灵石 +3"));

    // Continue goes back to the list, which asks again.
    const std::size_t asked = server.count("get_hero_mission_list");
    player.tap("继续扫荡");
    player.expectText("英雄副本");
    player.wait(1);
    EXPECT_EQ(server.count("get_hero_mission_list"), asked + 1);
}

TEST_F(Missions, AHeroSweepStoppedBeforeAnyReportClosesThePageAndTheTownComesBack) {
    host().setReply("start_hero_practice", accepted("start_hero_practice"));
    openHeroList();
    player.tap("幽冥涧");
    player.expectText("精英·鬼王");
    player.tap("扫荡");
    player.expectText("消耗完剩余体力");
    player.wait(1);
    player.tap("开始扫荡");
    player.expectText("剩余 1 轮");
    player.wait(0.5);
    // A stop before the first report leaves no items to show, so the page closes with the reason
    // and no result panel opens.
    host().push("notify_hero_rank_report", R"({ "notify_type": 7 })");
    player.expectText("体力不足");
    player.expectText("普通副本");  // the list's right button: the page has closed
    // 精英·鬼王 was not swept, so it must still be offered under its town.
    player.tap("幽冥涧");
    player.expectText("精英·鬼王");
    EXPECT_FALSE(player.sees("扫荡结果"));
}

TEST_F(Missions, ARefusedHeroStartLeavesNoMissionToSendAgain) {
    // The page shows another text for result 7 here than after start_practice, where the same code
    // reads 体力不足.
    host().setReply("start_hero_practice", R"({ "result": 7 })");
    openHeroList();
    player.tap("幽冥涧");
    player.tap("扫荡");
    player.expectText("消耗完剩余体力");
    player.wait(1);
    player.tap("开始扫荡");
    player.expectText("没有可以扫荡的副本");
    player.wait(2);
    // The refusal has cleared the mission to send, so this tap sends no request even though the
    // page is still open.
    player.tap("开始扫荡");
    player.wait(1);
    EXPECT_EQ(server.count("start_hero_practice"), 1u);
    EXPECT_TRUE(player.sees("体力96"));
}

TEST_F(Missions, AResetIsConfirmedOrCancelledAndItsAnswerGoesToItsTown) {
    // Towns 3 and 2 have every elite mission swept and so offer a reset; town 1 has nothing swept.
    host().setReply("get_hero_mission_list", R"({ "town_mission_list": [
        { "town_id": 3, "mission_list": [ { "mission_id": 305 } ] },
        { "town_id": 2, "mission_list": [ { "mission_id": 203 }, { "mission_id": 204 } ] },
        { "town_id": 1, "mission_list": [] } ] })");
    // Without an automatic answer the test can let the player move to another town before the
    // reset is answered.
    host().setSilent("buy_hero_challenge");
    openHeroList();
    player.tap("落霞谷");
    player.expectText("重置副本");
    player.tap("重置副本");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(1);
    EXPECT_EQ(server.count("buy_hero_challenge"), 0u);

    // Confirmed for 落霞谷; before the answer the player turns to 幽冥涧's reset and cancels.
    player.tap("重置副本");
    player.tap("继续");
    player.wait(1);
    EXPECT_THAT(server.last("buy_hero_challenge"), HasField("town_id", 2));
    player.tap("幽冥涧");
    player.expectText("重置副本");
    player.tap("重置副本");
    player.tap("取消");
    // The answer names no town. It belongs to 落霞谷, for which the request went out, and not to 幽冥涧,
    // whose reset the player opened last and cancelled.
    host().push("buy_hero_challenge",
                R"({ "result": 6, "remain_hero_challenge_buy_times": 1, "hero_challenge_buy_price": 40 })");
    host().push("get_player_ingot", R"({ "cur_ingot": 1260 })");
    player.expectText("1260");
    EXPECT_TRUE(player.sees("重置副本")) << "幽冥涧 is still swept";
    // Both missions of town 2 are back, while the one request counted below shows that the
    // cancelled reset of 幽冥涧 was not sent.
    player.tap("落霞谷");
    player.expectText("精英·石魔");
    player.expectText("精英·山贼头目");
    EXPECT_EQ(server.count("buy_hero_challenge"), 1u);
}

TEST_F(Missions, ARefusedResetSpendsNothingAndAFreeSweepAfterItNeither) {
    host().setReply("buy_hero_challenge", R"({ "result": 85 })");
    host().setReply("start_hero_practice", accepted("start_hero_practice"));
    openHeroList();
    player.tap("落霞谷");
    player.tap("重置副本");
    player.tap("继续");
    player.expectText("购买次数不足");
    EXPECT_TRUE(player.sees("1280"));
    EXPECT_TRUE(player.sees("重置副本")) << "still swept";

    player.tap("青云镇");
    player.expectText("精英·藤妖");
    player.tap("扫荡");
    player.expectText("消耗完剩余体力");
    player.wait(1);
    player.tap("开始扫荡");
    player.expectText("剩余 1 轮");
    player.wait(1);
    // The refused reset had a price of 20 waiting. If it outlived the refusal, the next accepted
    // request would book it and show 1260.
    EXPECT_TRUE(player.sees("1280")) << "a free sweep spends no ingots";
}

TEST_F(Missions, ASpentResetSendsNothing) {
    // The reply covers town 2 alone although the list holds three towns, so the entry has to find
    // its town by id. With no resets remaining, the button still shows, but a tap opens no
    // confirmation.
    host().setReply("get_buy_hero_challenge_info", R"({ "buy_hero_challenge_info_list": [
        { "town_id": 2, "remain_hero_challenge_buy_times": 0, "hero_challenge_buy_price": 20 } ] })");
    openHeroList();
    player.tap("落霞谷");
    player.expectText("重置副本");
    player.tap("重置副本");
    player.wait(1);
    EXPECT_EQ(server.count("buy_hero_challenge"), 0u);
    EXPECT_FALSE(player.sees("您将花费"));
}

TEST_F(Missions, AHeroListOpenedBeforeTheTemplateCameStillAsksForTheLock) {
    reachHub();
    player.wait(1);
    // Set once the hub's own templates are in, so the delay falls on what the mission list asks
    // for. openList is not used because it would wait for the towns and with them for the
    // template.
    account.service().setHostile(sandbox::AccountHostile::Slow);
    player.tap("副本扫荡");
    player.tap("英雄副本");
    // The slow service answers after three seconds of real time, however fast the app's clock
    // runs.
    player.expectText("已扫荡", 600);
    EXPECT_GE(server.count("get_hero_max_lock"), 1u);
}

TEST_F(Missions, OddHeroRepliesCannotBreakTheList) {
    openHeroList();
    // Cut short, repeated, for towns not asked, and empty.
    host().push("get_hero_mission_list", "{}");
    host().push("get_hero_mission_list",
                R"({ "town_mission_list": [ { "town_id": 99, "mission_list": [ { "mission_id": 1 } ] } ] })");
    host().push("get_buy_hero_challenge_info", "{}");
    // A success for a reset the player never asked for; the list has no town waiting for it.
    host().push("buy_hero_challenge", R"({ "result": 6 })");
    player.wait(1);
    player.tap("青云镇");
    // 精英·狼王 was swept when the list opened. The last reply names only town 99, so nothing the list
    // knows counts as swept any more and the mission returns.
    player.expectText("精英·狼王");
    EXPECT_FALSE(player.sees("已扫荡"));
}

}  // namespace
