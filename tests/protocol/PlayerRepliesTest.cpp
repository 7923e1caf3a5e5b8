// The processors that keep the user model in step, the gift and award messages, the mail
// notices and the cross-server login and arena answers.

#include <gtest/gtest.h>

#include "ReplyFixture.h"

using namespace replytest;

namespace {

using Player = LinkedReplyTest;
using Awards = ReplyTest;

}  // namespace

// Feeds each case's answers to assistant_login one after another, so that a row shows how the
// count of refused logins carries over from one answer to the next. The events, the requests at
// the host and the state of the connection are checked after each answer, the player's state and
// the count once the row is done.
TEST_F(Player, GameLoginResults) {
    connect();
    struct Step {
        std::vector<std::pair<const char*, Value>> fields;
        Events expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> replies;
        bool inGame;
        int playerId;
    };
    // A second stale answer in a row posts accountOtherLogin instead of asking for a renewal. An
    // answer between two stale ones, accepted or blocked, starts the count again, so the third
    // step is once more a first refusal. A refusal does not undo an earlier login: "stale, in,
    // stale" ends in game with id 7. In "unknown" the reply carries id 9, yet the model keeps 0.
    const Case cases[] = {
        {"in game", {{{{"result", 0}, {"player_id", 10086}}, {}}}, true, 10086},
        {"stale twice",
         {{{{"result", 1}}, {"post getHashCode"}}, {{{"result", 1}}, {"post accountOtherLogin"}}},
         false,
         0},
        {"stale, in, stale",
         {{{{"result", 1}}, {"post getHashCode"}},
          {{{"result", 0}, {"player_id", 7}}, {}},
          {{{"result", 1}}, {"post getHashCode"}}},
         true,
         7},
        {"stale, blocked, stale",
         {{{{"result", 1}}, {"post getHashCode"}},
          {{{"result", 3}}, {"show 帐号屏蔽"}},
          {{{"result", 1}}, {"post getHashCode"}}},
         false,
         0},
        {"anti-addiction", {{{{"result", 2}}, {"show 防沉迷下线时间不足"}}}, false, 0},
        {"unknown", {{{{"result", 7}, {"player_id", 9}}, {"show 登陆失败未知问题"}}}, false, 0},
        // Cut short before its result: no login with player id 0.
        {"no result", {{{}, {"show 登陆失败未知问题"}}}, false, 0},
    };
    // The host lives for the whole test and its counts are never set back, so this total has to
    // run across the cases too.
    std::size_t logins = 0;
    for (const Case& c : cases) {
        // The count is static and the user model is shared, so each case must clear both, or a
        // refusal left by the case before would turn its first refusal into a second.
        Module_Mobile::loginfailTimes = 0;
        user()->resetGameState();
        user()->setplayer_id(0);
        for (const Step& s : c.replies) {
            if (!link()->getSocket()->getIsConnect()) connect();  // as the renewed login does
            engine::Ref<Dictionary> r = reply({});
            // Passing each value through reply() gives it the box its name calls for: result goes
            // into an unsigned-char box, player_id into an int box.
            for (const auto& [k, v] : s.fields) r->set(k, reply({{k, v}})->get(k));
            EXPECT_EQ(mobileRun("assistant_login", r), s.expected) << c.name;
            // A login asks for the player and the function list; no other answer does.
            if (r->has("result") && r->u8("result") == 0) ++logins;
            // The wait ends at "at least this many", so the exact comparison after it is what
            // catches a request too many. While no login has gone through yet, the wait is for 0
            // and ends at once.
            ASSERT_TRUE(received("get_game_function_list", logins)) << c.name;
            EXPECT_EQ(game_.count("get_player_info"), logins) << c.name;
            // A renewal closes the refused connection, so that it can reconnect afresh.
            EXPECT_EQ(link()->getSocket()->getIsConnect(), s.expected != Events{"post getHashCode"}) << c.name;
        }
        // These are read after the last step only, so they show what the whole row of answers
        // leaves behind.
        EXPECT_EQ(user()->getIsInGame(), c.inGame) << c.name;
        EXPECT_EQ(user()->getplayer_id(), c.playerId) << c.name;
        // The count is 1 only when the row ends on a first refusal. After "stale twice" it is 0
        // again, so a later login starts afresh.
        EXPECT_EQ(Module_Mobile::loginfailTimes, c.replies.back().expected == Events{"post getHashCode"} ? 1 : 0)
            << c.name;
    }
    // "in game" and "stale, in, stale" log in once each. The fixed number shows that the counts
    // compared above did not simply stay at 0.
    EXPECT_EQ(logins, 2u);
}

// Sends one reply for each action that writes to the user model and reads the model back. The link
// is not connected here, because what counts is the stored value and the notification, not a
// request.
TEST_F(Player, ModelUpdates) {
    mobileRun("server_time", reply({{"time", 1767229200}}));
    EXPECT_EQ(user()->getserver_time(), 1767229200);
    // The fixture sets the clock to a fixed time, so the stored local time can be compared for
    // equality.
    EXPECT_EQ(user()->getlocal_time(), engine::Clock::shared().wallSeconds());
    // The 5 is a marker the clock would not give: if the next reply touched the pair, it would be
    // overwritten.
    user()->setlocal_time(5);
    mobileRun("server_time", reply({}));  // cut short: the clock pair stays
    EXPECT_EQ(user()->getserver_time(), 1767229200);
    EXPECT_EQ(user()->getlocal_time(), 5);

    // The star in the expected event means that the notification carries an object other than the
    // reply itself. The two checks that follow read the stored grid numbers under other names than
    // the reply's: unlock_pack_grid_number 40 is read back as totalPGrids.
    EXPECT_EQ(mobileRun("get_player_grid_info", reply({{"unlock_pack_grid_number", 40},
                                                       {"cur_pack_grid_item_number", 12},
                                                       {"unlock_warehouse_grid_number", 30},
                                                       {"cur_warehouse_grid_item_number", 3}})),
              (Events{"post upItemNum *"}));
    EXPECT_EQ(user()->getItemGirdsNum()->i32("totalPGrids"), 40);
    EXPECT_EQ(user()->getItemGirdsNum()->i32("nowWGrids"), 3);

    mobileRun("get_stone", reply({{"state", 1}}));
    mobileRun("is_can_get_camp_salary", reply({{"state", 2}}));
    EXPECT_EQ(mobileRun("peach_info", reply({{"peach_lv", 4}})), (Events{"post peach_info"}));
    EXPECT_EQ(mobileRun("get_xun_xian_ling_number", reply({{"number", 12}})),
              (Events{"post get_xun_xian_ling_number"}));
    EXPECT_EQ(mobileRun("get_hero_max_lock", reply({{"player_hero_mission_practise_lock", 45}})),
              (Events{"post player_hero_mission_practise_lock"}));
    // Each reply above used a different number, so a value stored in the wrong field would show
    // here.
    EXPECT_EQ(user()->getGet_stone_state(), 1);
    EXPECT_EQ(user()->getIs_can_get_camp_salary(), 2);
    EXPECT_EQ(user()->getPeach_lv(), 4);
    EXPECT_EQ(user()->getYuLongLing(), 12);
    EXPECT_EQ(user()->getPlayer_hero_mission_practise_lock(), 45);

    // Only data type 170 is the extra power; every push is passed on.
    EXPECT_EQ(mobileRun("notify_player_data", reply({{"data_type", 171}, {"data_value", 9}})),
              (Events{"post get_player_addition_status"}));
    EXPECT_EQ(user()->getExtra_power(), 0);
    // The same value 9 as in the push before, with only the data type changed, so the type alone
    // decides whether it is stored.
    mobileRun("notify_player_data", reply({{"data_type", 170}, {"data_value", 9}}));
    EXPECT_EQ(user()->getExtra_power(), 9);

    EXPECT_EQ(mobileRun("get_player_ingot", reply({{"cur_ingot", 777}})), (Events{"post upUserIngot *"}));
    EXPECT_EQ(user()->getIngot(), 777);
    // The payload is the new amount as an unsigned box, not the reply. The recorder holds it only
    // until the next run clears its payloads, so the pointer must be used before then.
    auto* ingots = dynamic_cast<engine::CCUInt*>(rec.lastPayload());
    ASSERT_NE(ingots, nullptr);
    EXPECT_EQ(ingots->value, 777u);

    // The moral record and the function list are compared by address: the model keeps the very
    // dictionary that was delivered, not a copy of it.
    engine::Ref<Dictionary> moral = reply({{"cur_level", 3}});
    mobileRun("get_player_moral_info", moral);
    EXPECT_EQ(user()->getplayer_moral_info(), moral.get());
    engine::Ref<Dictionary> functions = reply({});
    mobileRun("get_game_function_list", functions);
    EXPECT_EQ(user()->getFunction_list(), functions.get());

    mobileRun("another_login_notify", reply({}));
    EXPECT_TRUE(link()->getIsOtherPlaceLogin());
    // The flag sits on the link, which the tests share, so it is put back by hand and does not
    // reach the next one.
    link()->setIsOtherPlaceLogin(false);
}

// Follows the purchase record through a purchase, three refusals and a purchase with no record
// yet.
TEST_F(Player, BuyingPower) {
    engine::Ref<Dictionary> record = reply({{"left_buy_times", 3}, {"next_buy_ingot", 20}, {"recovery_power", 60}});
    mobileRun("get_buy_power_data", record);
    user()->setPhysical(100);
    user()->setIngot(300);
    // The amount to be spent is kept as a negative number and is added to the ingots when the
    // purchase succeeds: 300 + (-20) = 280. The power rises by the recovery of 60, from 100 to
    // 160.
    user()->setWillSpendIngot(-20);
    EXPECT_EQ(mobileRun("buy_power",
                        reply({{"result", 6}, {"left_buy_times", 2}, {"next_buy_ingot", 40}, {"recovery_power", 60}})),
              (Events{"post up_power *", "post upUserIngot *", "show 体力购买成功"}));
    EXPECT_EQ(user()->getPhysical(), 160);
    EXPECT_EQ(user()->getIngot(), 280);
    // Only the two fields are replaced; the record keeps the rest.
    EXPECT_EQ(user()->getBuyPowerData(), record.get());
    // The record reported earlier is changed in place: the times left go from 3 to 2 and the next
    // price from 20 to 40, while the pointer compared above stays the same.
    EXPECT_EQ(record->i32("left_buy_times"), 2);
    EXPECT_EQ(record->i32("next_buy_ingot"), 40);
    EXPECT_EQ(record->i32("recovery_power"), 60);

    EXPECT_EQ(mobileRun("buy_power", reply({{"result", 10}})), (Events{"show 元宝不足"}));
    EXPECT_EQ(mobileRun("buy_power", reply({{"result", 85}})), (Events{"show 当天购买次数已满"}));
    // A result without an outcome of its own shows nothing and posts nothing.
    EXPECT_EQ(mobileRun("buy_power", reply({{"result", 14}})), Events{});

    // Bought before the first report: the record starts with the reply's two fields.
    user()->setBuyPowerData(nullptr);
    mobileRun("buy_power", reply({{"result", 6}, {"left_buy_times", 1}, {"next_buy_ingot", 80}}));
    // This has to be an ASSERT, since the next line reads through the pointer.
    ASSERT_NE(user()->getBuyPowerData(), nullptr);
    EXPECT_EQ(user()->getBuyPowerData()->i32("next_buy_ingot"), 80);
}

// Runs the replies that end or refuse a sweep, and the bag and warehouse replies, against a known
// power. Each row gives the power and extra power before and after, and whether the reply makes
// the client send hero_quickly and get_player_grid_info.
TEST_F(Player, SweepsSetThePowerAndAskForTheGrids) {
    connect();
    struct Case {
        const char* action;
        std::vector<std::pair<const char*, Value>> fields;
        int power, extra;
        Events expected;
        int powerAfter, extraAfter;
        bool asks;
    };
    // The reply brings the new power, and the difference to the power held is what gets applied; a
    // loss is taken from the extra power first. With 20 held, 10 extra and 5 reported, the change
    // is -15: the extra power pays 10, the remaining 5 come off the power, leaving 15 and 0.
    // Without extra power the same reply leaves 5. In the large row the change is 3405747405 -
    // 1993015188 = 1412732217, and adding it would pass 2147483647, so the power stops there.
    const Case cases[] = {
        {"notify_hero_rank_report",
         {{"notify_type", 8}, {"empty_bag_number", 5}},
         20,
         0,
         {"show 背包满,停止挂机", "post heroMissionStop -", "post up_power *"},
         5,
         0,
         true},
        {"notify_hero_rank_report",
         {{"notify_type", 8}, {"empty_bag_number", 5}},
         20,
         10,
         {"show 背包满,停止挂机", "post heroMissionStop -", "post up_power *"},
         15,
         0,
         true},
        {"notify_hero_rank_report", {{"notify_type", 7}}, 20, 0, {"show 体力不足", "post hyposthenia -"}, 20, 0, true},
        {"notify_hero_rank_report", {{"notify_type", 11}}, 20, 0, {"post missionResultData"}, 20, 0, false},
        {"notify_hero_rank_report", {{"notify_type", 79}}, 20, 0, {"post missionHeroEnd"}, 20, 0, false},
        {"start_hero_practice",
         {{"result", 8}, {"practice_time", 30}},
         20,
         0,
         {"post heroMissionStop -", "show 背包满无法挂机", "post up_power *"},
         30,
         0,
         true},
        // A value beyond the signed range, far from the power held: the change is worked out
        // without overflowing and the power stops at the largest it can hold.
        {"start_hero_practice",
         {{"result", 8}, {"practice_time", 3405747405LL}},
         1993015188,
         0,
         {"post heroMissionStop -", "show 背包满无法挂机", "post up_power *"},
         2147483647,
         0,
         true},
        {"start_hero_practice",
         {{"result", 8}, {"practice_time", 0}},
         2147483647,
         0,
         {"post heroMissionStop -", "show 背包满无法挂机", "post up_power *"},
         0,
         0,
         true},
        {"start_hero_practice", {{"result", 7}}, 20, 0, {"show 没有可以扫荡的副本"}, 20, 0, false},
        {"start_hero_practice",
         {{"result", 78}},
         20,
         0,
         {"post heroMissionStop -", "show 没有可以扫荡的副本"},
         20,
         0,
         false},
        {"start_hero_practice", {{"result", 6}}, 20, 0, {"post missionResult"}, 20, 0, false},
        {"get_player_warehouse_grids", {{"result", 16}}, 20, 0, {"show 元宝不足"}, 20, 0, true},
        {"get_player_warehouse_grids", {{"result", 14}}, 20, 0, {"post itemList"}, 20, 0, true},
        {"get_player_warehouse_grids", {{"result", 15}}, 20, 0, {"show 功能未开放"}, 20, 0, true},
        {"get_player_pack_item_list", {}, 20, 0, {"post itemList"}, 20, 0, true},
    };
    // A running total over all rows, because the host's counts are not cleared between them.
    std::size_t asked = 0;
    for (const Case& c : cases) {
        // Both values are set anew for every row, as the outcome depends on what is held when the
        // reply arrives.
        user()->setPhysical(c.power);
        user()->setExtra_power(c.extra);
        engine::Ref<Dictionary> r = reply({});
        for (const auto& [k, v] : c.fields) r->set(k, reply({{k, v}})->get(k));
        EXPECT_EQ(mobileRun(c.action, r), c.expected)
            << c.action << " " << r->number("result") << r->number("notify_type");
        EXPECT_EQ(user()->getPhysical(), c.powerAfter) << c.action;
        EXPECT_EQ(user()->getExtra_power(), c.extraAfter) << c.action;
        // The flag adds 1 or 0. A row that must not ask leaves the total as it was, so an unwanted
        // request makes the exact count too high, in this row or in a later one if it is still on
        // its way.
        asked += c.asks;
        ASSERT_TRUE(received("hero_quickly", asked)) << c.action;
        EXPECT_EQ(game_.count("get_player_grid_info"), asked) << c.action;
    }
}

// The same result code can mean something for one direction and nothing for the other: 163 shows
// that the formation is full when putting a hero in, and causes nothing when taking one out.
TEST_F(Player, FormationSlots) {
    connect();
    EXPECT_EQ(mobileRun("up_super_deploy", reply({{"result", 163}})),
              (Events{"show 上阵人数满", "post super_deploy_faile"}));
    EXPECT_EQ(mobileRun("down_super_deploy", reply({{"result", 163}})), Events{});
    EXPECT_EQ(mobileRun("down_super_deploy", reply({{"result", 134}})),
              (Events{"show 主角色不能下阵", "post super_deploy_faile"}));
    EXPECT_EQ(mobileRun("up_super_deploy", reply({})), Events{});  // cut short: no fresh list asked for
    // Success causes a request instead of a notification: each of the two replies asks once for
    // the fresh list.
    mobileRun("up_super_deploy", reply({{"result", 0}}));
    mobileRun("down_super_deploy", reply({{"result", 0}}));
    ASSERT_TRUE(received("super_deploy_list", 2));
    // Exactly two. A third request would mean that one of the answers before, such as the one
    // without a result, had been taken for a success.
    EXPECT_EQ(game_.count("super_deploy_list"), 2u);
}

// Checks how the stored gift record becomes the text shown, and which replies clear that record.
// The message comes from the record, not from the reply, which brings only the result.
TEST_F(Awards, SuperGifts) {
    auto gift = [](const char* message, int type) {
        engine::Ref<Dictionary> g = reply({{"message", std::string(message)}, {"type", type}});
        user()->setGiftDataMesseg(g);
    };
    // The stored message is a code here, and the player is shown a whole sentence made from it.
    gift("<1_0_28_17>", 12);
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 14}})),
              (Events{"show 恭喜您在本服仙道会天榜比赛获得16强礼包", "post new_action_success -"}));
    // The record is gone once the reply is handled, so the same gift cannot be announced a second
    // time.
    EXPECT_EQ(user()->getGiftDataMesseg(), nullptr);

    // The square brackets and the "Gt" are markup and are taken out before the text is shown:
    // "[铜钱]Gt+500" becomes "铜钱+500".
    gift("[铜钱]Gt+500", 3);
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 14}})),
              (Events{"show 铜钱+500", "post new_action_success -"}));

    // Once the markup is removed nothing is left to show, so nothing_tip goes out in place of a
    // message and carries the type of the gift.
    gift("[[Gt]]Gt", 7);
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 14}})),
              (Events{"post nothing_tip *", "post new_action_success -"}));
    // The first payload is read, because new_action_success follows without an object and the last
    // payload would be null.
    EXPECT_EQ(engine::integerOf(rec.payloads.front().get()), 7);

    gift("礼包", 3);
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 19}})),
              (Events{"show 背包满", "post new_action_fail -"}));
    EXPECT_EQ(user()->getGiftDataMesseg(), nullptr);
    // The record is cleared even for a result that shows and posts nothing.
    gift("礼包", 3);
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 7}})), Events{});
    EXPECT_EQ(user()->getGiftDataMesseg(), nullptr);

    // Without a stored gift the message is empty.
    EXPECT_EQ(mobileRun("player_get_super_gift", reply({{"result", 14}})),
              (Events{"post nothing_tip *", "post new_action_success -"}));

    // Salary and day stone clear the record after every reply; the xian-ling gift leaves it.
    gift("x", 1);
    // With 0 coins the message still appears, but upUserConis is not posted; with 1500 coins it
    // is.
    EXPECT_EQ(mobileRun("get_player_camp_salary", reply({{"result", 14}, {"coins", 0}})),
              (Events{"show 铜钱+0", "post get_player_camp_salary"}));
    EXPECT_EQ(user()->getGiftDataMesseg(), nullptr);
    EXPECT_EQ(mobileRun("get_player_camp_salary", reply({{"result", 14}, {"coins", 1500}})),
              (Events{"post upUserConis *", "show 铜钱+1500", "post get_player_camp_salary"}));
    EXPECT_EQ(mobileRun("get_player_camp_salary", reply({{"result", 25}})), (Events{"show 未选择阵营"}));
    gift("x", 1);
    EXPECT_EQ(mobileRun("get_day_stone", reply({{"state", 1}, {"stone_coun", 50}})),
              (Events{"show 成功领取50个灵石", "post get_day_stone"}));
    EXPECT_EQ(user()->getGiftDataMesseg(), nullptr);
    // Only state 1 is a success for the day stone. State 0 is a plain failure and state 3 a VIP
    // level that is too low.
    EXPECT_EQ(mobileRun("get_day_stone", reply({{"state", 0}})), (Events{"show 灵石领取失败"}));
    EXPECT_EQ(mobileRun("get_day_stone", reply({{"state", 3}})), (Events{"show VIP等级不足"}));
    gift("x", 1);
    EXPECT_EQ(mobileRun("player_get_xian_ling_gift", reply({{"result", 6}, {"get_count", 3}})),
              (Events{"show 仙令礼包领取成功获得仙令3：个", "post player_get_xian_ling_gift"}));
    EXPECT_NE(user()->getGiftDataMesseg(), nullptr);
    EXPECT_EQ(mobileRun("player_get_xian_ling_gift", reply({{"result", 1}})), (Events{"show 仙令礼包领取失败"}));
}

// Runs a table of replies whose text depends on amounts and flags, then looks into the payloads of
// the incense replies and of the moral award, which the event names alone do not show.
TEST_F(Awards, AwardMessages) {
    struct Case {
        const char* action;
        std::vector<std::pair<const char*, Value>> fields;
        Events expected;
    };
    // Experience is written out up to 99999; from 100000 it is given in units of 万, and large
    // amounts in 亿, cut rather than rounded: 250000000 gives 2亿. With no experience, is_win
    // decides between a full level and a lost fight, and only the former posts the success. For
    // the harvest, 5000000000 does not fit in 32 bits and must still come out whole, while 0 coins
    // give an empty message that is shown all the same.
    const Case cases[] = {
        {"get_peach", {{"result", 6}, {"exp", 99999}}, {"show 经验+99999", "post getpeach_infoSuccess -"}},
        {"get_peach", {{"result", 6}, {"exp", 100000}}, {"show 经验+10万", "post getpeach_infoSuccess -"}},
        {"get_peach", {{"result", 6}, {"exp", 250000000}}, {"show 经验+2亿", "post getpeach_infoSuccess -"}},
        {"get_peach", {{"result", 6}, {"exp", 0}, {"is_win", 1}}, {"show 等级已满", "post getpeach_infoSuccess -"}},
        {"get_peach", {{"result", 6}, {"exp", 0}, {"is_win", 0}}, {"show 未能战胜怪物"}},
        {"get_peach", {{"result", 77}}, {"show 失败 战斗太频繁"}},
        {"feed_pet_animal",
         {{"result", 6}, {"type", 1}, {"is_lucky", 1}, {"award_exp", 120}},
         {"post upUserIngot *", "show 暴击经验＋120 培养次数+1", "post feed_pet_animal"}},
        {"feed_pet_animal",
         {{"result", 6}, {"type", 1}, {"is_lucky", 2}, {"award_exp", 240}},
         {"post upUserIngot *", "show 大暴击经验＋240 培养次数+1", "post feed_pet_animal"}},
        {"feed_pet_animal", {{"result", 6}, {"award_exp", 60}}, {"show 经验+60", "post feed_pet_animal"}},
        {"feed_pet_animal", {{"result", 63}}, {"show 已经是最高级"}},
        {"harvest", {{"result", 6}, {"type", 125}}, {"show 获得仙令一个", "post harvest"}},
        {"harvest", {{"result", 6}, {"type", 124}, {"coin", 300}}, {"show 铜钱:＋300  ", "post harvest"}},
        {"harvest", {{"result", 6}, {"type", 124}, {"coin", 0}}, {"show ", "post harvest"}},
        {"harvest", {{"result", 6}, {"type", 1}, {"exp", 5000000000LL}}, {"show 经验:＋5000000000", "post harvest"}},
        {"harvest", {{"result", 7}, {"type", 125}}, {}},
        {"incense", {{"result", 6}}, {"post jishengSuccsee *"}},
        {"incense", {{"result", 66}}, {"show VIP等级不足", "post jishengSuccsee *"}},
        {"faction_incense", {{"result", 80}}, {"post jishengSuccsee *"}},
        {"get_moral_award", {{"result", 192}}, {"show 已经领取"}},
    };
    for (const Case& c : cases) {
        engine::Ref<Dictionary> r = reply({});
        // Fields such as type and is_lucky get their one-byte box here, as reply() chooses the box
        // by name.
        for (const auto& [k, v] : c.fields) r->set(k, reply({{k, v}})->get(k));
        EXPECT_EQ(mobileRun(c.action, r), c.expected) << c.action << " " << r->number("result");
    }

    // Runs one incense reply and returns the two texts of its payload. The question marks stand
    // for a payload that is no dictionary, so that case fails the comparison instead of reading
    // through a null pointer.
    auto incense = [&](const char* action, int code) {
        mobileRun(action, reply({{"result", code}}));
        auto* d = dynamic_cast<Dictionary*>(rec.lastPayload());
        return d ? std::make_pair(d->text("zhufu"), d->text("lingqu"))
                 : std::make_pair(std::string("?"), std::string("?"));
    };
    // The two actions share the notification but not the texts. A refused "incense" leaves both
    // texts empty and shows its reason as a message, while a refused "faction_incense" puts the
    // reason into zhufu and shows nothing.
    EXPECT_EQ(incense("incense", 6), std::make_pair(std::string("武神祝福"), std::string("关帝像灵气")));
    EXPECT_EQ(incense("incense", 66), std::make_pair(std::string(), std::string()));
    EXPECT_EQ(incense("faction_incense", 6), std::make_pair(std::string("祝福"), std::string("神像灵气")));
    EXPECT_EQ(incense("faction_incense", 80), std::make_pair(std::string("无此会员"), std::string()));
    EXPECT_EQ(incense("faction_incense", 16), std::make_pair(std::string("元宝不足"), std::string()));

    // The moral award reads the level of the stored record and posts that record.
    engine::Ref<Dictionary> moral = reply({{"cur_level", 3}});
    // The reply holds only the result, so the amounts must come from the level stored here: level
    // 3 gives 1120 and 8000.
    user()->setplayer_moral_info(moral);
    EXPECT_EQ(mobileRun("get_moral_award", reply({{"result", 6}})),
              (Events{"show 成功领取1120声望,8000阅历", "post get_moral_award *"}));
    EXPECT_EQ(rec.lastPayload(), moral.get());
    // Level 0 has no amounts, so the short text is shown. The record is still posted.
    moral->set("cur_level", engine::boxInt(0));
    EXPECT_EQ(mobileRun("get_moral_award", reply({{"result", 6}})),
              (Events{"show 成功领取", "post get_moral_award *"}));
    // Without a record the short text is shown as well, and the notification goes out without an
    // object.
    user()->setplayer_moral_info(nullptr);
    EXPECT_EQ(mobileRun("get_moral_award", reply({{"result", 6}})),
              (Events{"show 成功领取", "post get_moral_award -"}));
}

// Delivers a list of notices and reads them back from the mail table, which keeps its rows from
// one case to the next. All checks therefore count from the number of rows found at the start.
TEST_F(Awards, MailNoticesAreStoredInOrder) {
    EmailTable* mail = DataBaseManager::sharedDataBaseManager()->getEmailTable();
    // Other cases of this run may have kept notices already; these come after them.
    auto stored = [&](const std::string& name) {
        engine::Ref<engine::Array> all(mail->getAllEmail(name));
        return all ? all->size() : 0u;
    };
    // The rows without a player name are counted as well, for the last part of this test.
    const std::size_t before = stored("青云子"), namelessBefore = stored("");
    user()->setGameUserInfo(reply({{"nickname", std::string("青云子")}}));
    engine::Ref<Dictionary> r = reply({});
    // The list is a dictionary keyed "0" to "3". Its entries cover a complete notice, one with
    // time 0, one without a message and another complete one after it, which shows that the
    // skipped entry does not end the loop.
    r->set("delay_notify_message_list",
           listOf({reply({{"message", std::string("第一封")}, {"type", 1}, {"time", 1767000000}}),
                   reply({{"message", std::string("第二封")}, {"type", 2}, {"time", 0}}),
                   reply({{"type", 3}, {"time", 1767000100}}),  // cut short: no message
                   reply({{"message", std::string("第三封")}, {"type", 4}, {"time", 1767000200}})}));
    EXPECT_EQ(mobileRun("receive_player_delay_notify_message", r), (Events{"post emailUp *"}));
    // The notification carries the list itself, not the whole reply.
    EXPECT_EQ(rec.lastPayload(), r->dict("delay_notify_message_list"));

    engine::Ref<engine::Array> rows(mail->getAllEmail("青云子"));
    ASSERT_TRUE(rows);
    // Four entries arrive and three are kept, the one without a message being left out. The ASSERT
    // also guards the row reads that follow.
    ASSERT_EQ(rows->size(), before + 3);
    auto row = [&](std::size_t i) { return rows->atAs<Dictionary>(before + i); };
    EXPECT_EQ(row(0)->text("message"), "第一封");
    EXPECT_EQ(row(1)->text("message"), "第二封");
    // A time of 0 is replaced by the current time, here the fixed clock's.
    EXPECT_EQ(row(1)->number("time"), engine::Clock::shared().wallSeconds());
    EXPECT_EQ(row(2)->text("message"), "第三封");
    EXPECT_EQ(row(2)->number("type"), 4);

    // No list: nothing stored, still announced; after the link stopped there is no player.
    EXPECT_EQ(mobileRun("receive_player_delay_notify_message", reply({})), (Events{"post emailUp -"}));
    // With the player's record gone the notice has no name to be filed under, but it is still
    // kept.
    user()->setGameUserInfo(nullptr);
    // The quote, bracket and semicolon are part of the text and must be stored as they are: the
    // message is read back unchanged, and the rows of the named player are still all there.
    r->set("delay_notify_message_list",
           listOf({reply({{"message", std::string("无名'); DROP TABLE emailTable2;--")}, {"type", 1}})}));
    mobileRun("receive_player_delay_notify_message", r);
    engine::Ref<engine::Array> nameless(mail->getAllEmail(""));
    ASSERT_TRUE(nameless);
    ASSERT_EQ(nameless->size(), namelessBefore + 1);
    EXPECT_EQ(nameless->atAs<Dictionary>(namelessBefore)->text("message"), "无名'); DROP TABLE emailTable2;--");
    EXPECT_EQ(stored("青云子"), before + 3);
}

// Covers the cross-server login, the arena challenge and the arena's rank award. The values set
// first are markers that show which fields a reply leaves alone.
TEST_F(Awards, CrossServerLoginAndArena) {
    user()->setserver_time(1767225600);
    user()->setlocal_time(11);
    user()->setst_player_id(42);
    // Cut short: what is missing keeps its value.
    EXPECT_EQ(crossRun("st_login", reply({{"result", 0}})), (Events{"post st_login"}));
    EXPECT_EQ(user()->getserver_time(), 1767225600);
    EXPECT_EQ(user()->getlocal_time(), 11);
    EXPECT_EQ(user()->getst_player_id(), 42);
    // A reply without a result still stores the id it brings, but does not count as a successful
    // login, so nothing is posted.
    EXPECT_EQ(crossRun("st_login", reply({{"st_player_id", 7001}})), Events{});
    EXPECT_EQ(user()->getst_player_id(), 7001);
    // Any result stores what came.
    EXPECT_EQ(crossRun("st_login", reply({{"result", 2}, {"st_player_id", 7002}, {"server_time", 1767229000}})),
              Events{});
    EXPECT_EQ(user()->getst_player_id(), 7002);
    EXPECT_EQ(user()->getserver_time(), 1767229000);
    // The local time moves together with the server time: it was still 11 after the replies that
    // brought no server_time.
    EXPECT_EQ(user()->getlocal_time(), engine::Clock::shared().wallSeconds());
    EXPECT_EQ(crossRun("st_login", reply({{"result", 1}})), (Events{"show 仙界跨服登录失败"}));

    // Runs a challenge with fixed rewards and returns the events, the title, the content and
    // whether both notifications carry the same object. Only the result code differs between the
    // calls.
    auto titled = [&](int code) {
        Events e = crossRun("stss_challenge", reply({{"result", code},
                                                     {"award_coin", 2000},
                                                     {"award_fame", 15},
                                                     {"award_blood_essence", 3},
                                                     {"award_dao_yuan", 40},
                                                     {"award_score", 12}}));
        auto* d = dynamic_cast<Dictionary*>(rec.lastPayload());
        return std::make_tuple(e, d ? d->text("showMessageTitel") : "", d ? d->text("showMessageContent") : "",
                               rec.payloads.size() == 2 && rec.payloads[0] == rec.payloads[1]);
    };
    EXPECT_EQ(titled(0),
              std::make_tuple(Events{"post showMessageWithTitel *", "post stss_challenge *"}, std::string("挑战成功"),
                              std::string("铜钱+2000 声望+15 血脉精华+3 道缘+40 积分+12"), true));
    // The code alone turns the title into a defeat, as the rewards in the reply are the same.
    EXPECT_EQ(std::get<1>(titled(25)), "挑战失败");
    // The coins and dao yuan are unsigned 32-bit and the score unsigned 16-bit: boxed signed by
    // the decoder, large amounts still read as the numbers they are.
    engine::Ref<Dictionary> large = reply({{"result", 0}, {"award_fame", 255}, {"award_blood_essence", 200}});
    // These boxes are made by hand because reply() would put 3000000000 into a 64-bit box. As a
    // signed int it is held as -1294967296, 4294967295 as -1, and 40000 as the short -25536; the
    // text must show the unsigned values again.
    large->set("award_coin", engine::CocoData<int>::create(static_cast<int>(3000000000u)));
    large->set("award_dao_yuan", engine::CocoData<int>::create(static_cast<int>(4294967295u)));
    large->set("award_score", engine::CocoData<short>::create(static_cast<short>(40000)));
    crossRun("stss_challenge", large);
    auto* largeLine = dynamic_cast<Dictionary*>(rec.lastPayload());
    EXPECT_EQ(largeLine ? largeLine->text("showMessageContent") : "",
              "铜钱+3000000000 声望+255 血脉精华+200 道缘+4294967295 积分+40000");
    EXPECT_EQ(crossRun("stss_challenge", reply({{"result", 28}})), (Events{"show 积分赛结束了"}));
    EXPECT_EQ(crossRun("stss_challenge", reply({{"result", 30}})), Events{});

    // Amounts missing from the reply are shown as 0, and the award still counts as received.
    EXPECT_EQ(crossRun("get_stss_rank_award", reply({{"result", 0}})),
              (Events{"show 铜钱+0 声望+0 血脉精华+0", "post get_stss_rank_award"}));
    // The blood amount comes in award_blood here, while the challenge uses award_blood_essence.
    EXPECT_EQ(crossRun("get_stss_rank_award",
                       reply({{"result", 0}, {"award_coin", 5}, {"award_fame", 300}, {"award_blood", 2}})),
              (Events{"show 铜钱+5 声望+300 血脉精华+2", "post get_stss_rank_award"}));
    EXPECT_EQ(crossRun("get_stss_rank_award", reply({{"result", 25}})), (Events{"show 领取奖励失败"}));
    engine::Ref<Dictionary> largeAward = reply({{"result", 0}, {"award_fame", 300}, {"award_blood", 2}});
    // The same signed box as in the challenge, since this text is put together by another
    // processor's reply and must read the coins as unsigned too.
    largeAward->set("award_coin", engine::CocoData<int>::create(static_cast<int>(3000000000u)));
    EXPECT_EQ(crossRun("get_stss_rank_award", largeAward),
              (Events{"show 铜钱+3000000000 声望+300 血脉精华+2", "post get_stss_rank_award"}));
}
