// Result codes to what the player sees and which notifications go out, for both modules; the
// families of replies that are only posted or handed to the scene on screen. A built feature
// keeps its own actions' cases beside its own tests (tests/growth/items/ItemRepliesTest.cpp).

#include <gtest/gtest.h>

#include "ReplyFixture.h"
#include "engine/core/Log.h"
#include "scene/stack/BasicScene.h"
#include "text/LanguageManage.h"

using namespace replytest;

namespace {

using ResultCodes = ReplyTest;

}  // namespace

// Both modules register their processors while the log is caught, so that complaints about unknown
// names end up in lines. Then each catalogue action is looked up in the table of its module.
TEST_F(ResultCodes, EveryActionHasItsProcessors) {
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Module_Mobile::getInstance()->addProcessors();
    Module_St_mobile::getInstance()->addProcessors();
    for (const auto& a : messages::actions()) {
        // Module 100 is looked up in Module_Mobile, every other id in Module_St_mobile.
        auto& table = a.moduleId == 100 ? Module_Mobile::getInstance()->processors()
                                        : Module_St_mobile::getInstance()->processors();
        // Action 193 of module 100 has two processors and the rest exactly one, so a missing
        // registration fails as well as a doubled one.
        EXPECT_EQ(table.count(a.actionId), a.moduleId == 100 && a.actionId == 193 ? 2u : 1u) << a.actionName;
    }
    // The sink holds lines by reference, so it has to be removed before this function ends; later
    // log output would otherwise go into a destroyed vector.
    engine::setLogSink(nullptr);
    // The streamed part is evaluated only when the check fails, and then lines has at least one
    // entry, so front() is valid.
    EXPECT_TRUE(lines.empty()) << lines.front();  // every name of the tables is in the catalogue
}

TEST_F(ResultCodes, EveryTextKeyOfTheTablesHasAText) {
    LanguageManage* texts = LanguageManage::getInstance();
    for (auto tables : {Module_Mobile::resultTables(), Module_St_mobile::resultTables()}) {
        for (const auto* t : tables)
            for (const auto& o : t->outcomes)
                for (const auto& s : o.steps) {
                    // Only for ShowText steps is the name a text key; other steps are passed over.
                    // The comparison is by content, against the marker that stands for a missing
                    // text.
                    if (s.kind == replies::Step::Kind::ShowText) {
                        EXPECT_STRNE(texts->getString(s.name), LanguageManage::kMissingText)
                            << t->action << " " << s.name;
                    }
                }
    }
}

// Each case gives an action, the fields of its reply and the full list of expected events in
// order. An empty list means that nothing may show or be posted, as for buy_lucky_store_item with
// 6, since its own success code is 175.
TEST_F(ResultCodes, ModuleMobile) {
    user()->setIngot(500);
    user()->upItmeNum(20, 5, 30, 2);
    const ResultCase cases[] = {
        // The same code means different things in different actions.
        {"roll", {{"result", 6}}, {"post roll"}},
        {"roll", {{"result", 75}}, {"show 失败", "post roll_refused -"}},
        {"roll", {{"result", 7}}, {"post roll_refused -"}},
        {"roll", {}, {"post roll_refused -"}},  // cut short before its code
        {"roll", {{"result", 10}}, {"show 元宝不足", "post roll_refused -"}},
        {"roll_cake", {{"result", 110}}, {"show 正在奖励吉星高照"}},
        {"hunt_demon", {{"result", 109}}, {"show 龙鱼令数量满"}},
        {"hunt_demon", {{"result", 196}}, {"show 龙鱼令数量满"}},
        {"appoint_fate_npc", {{"result", 111}}, {"show 铜币不足"}},
        {"bet_server_war", {{"result", 111}}, {"show 铜钱不足"}},
        {"laba_draw", {{"result", 111}}, {"show 铜钱不足"}},
        {"pickup_award", {{"result", 1}}, {"show 获取失败"}},
        {"agate_list", {{"result", 1}}, {"show 招财失败"}},
        // Shared names: one screen serves several actions.
        {"sign_up_server_war", {{"result", 6}}, {"post sign_up_server_war"}},
        {"sign_up_top_war", {{"result", 6}}, {"show 报名成功", "post sign_up_server_war -"}},
        {"sign_up_twin_dragons", {{"result", 220}}, {"show 成员不足"}},
        {"bet_twin_dragons", {{"result", 6}}, {"show 下注成功", "post bet_server_war"}},
        {"plant_herbs_new", {{"result", 132}}, {"show 仙令种子不足"}},
        {"plant_herbs", {{"result", 132}}, {"show 仙令树种子不足"}},
        {"plant_herbs_new", {{"result", 6}}, {"post plant_herbs"}},
        // A failure after the fate bag filled still tells the auto hunt to stop.
        {"auto_appoint_fate_npc", {{"result", 198}}, {"show 命格背包已满", "post auto_appoint_fate_npc"}},
        {"appoint_fate_npc", {{"result", 198}}, {"show 命格背包已满"}},
        // Their own success codes.
        {"rune_use", {{"result", 0}}, {"post upUserIngot *", "post rune_use"}},
        {"batch_rune_use", {{"result", 0}}, {"post upUserIngot *", "post batch_rune_use"}},
        {"rune_use", {{"result", 1}}, {"show 失败"}},
        {"join_seal_satan", {{"result", 161}}, {"show 加入成功", "post join_seal_satan", "post upUserIngot *"}},
        {"seal_satan_call_npc", {{"result", 165}}, {"show 召唤成功", "post seal_satan_call_npc", "post upUserIngot *"}},
        {"buy_lucky_store_item", {{"result", 175}}, {"post upUserIngot *", "post buy_lucky_shop_item_sucess"}},
        {"buy_lucky_store_item", {{"result", 6}}, {}},
        {"practise_notify", {{"notify_type", 12}}, {"post missionResultData"}},
        {"practise_notify", {{"result", 12}}, {}},
        {"start_practice", {{"result", 7}}, {"show 体力不足", "post hyposthenia -"}},
        {"player_sign_in", {{"result", 221}}, {"show 已经签到过了"}},
        {"exchange_laba_box", {{"result", 225}}, {"show 积分不足"}},
        // A reply cut short before its result is no success, not even where success is 0.
        {"rune_use", {}, {}},
        {"batch_rune_use", {{"times", 5}}, {}},
    };
    // The pending spend gives the actions that book one something to book; rune_use with 0, for
    // example, then also posts upUserIngot.
    expectResults(100, cases, [] { user()->setWillSpendIngot(-50); });
}

// A spend is kept as a negative number and added to the ingots when booked: 500 and -50 give 450.
// A refusal leaves 500.
TEST_F(ResultCodes, ASpendIsBookedOnlyOnSuccess) {
    struct Spend {
        const char* action;
        int code;
        int ingotsAfter;
    };
    // Which code books the spend is up to the action: 0 for rune_use, 6 for buy_monkeys, and both
    // 6 and 1 for goad.
    const Spend cases[] = {
        {"rune_use", 0, 450},
        {"rune_use", 186, 500},
        {"buy_monkeys", 6, 450},
        {"buy_monkeys", 75, 500},
        {"gather_nimbus", 6, 450},
        {"gather_nimbus", 10, 500},
        {"refresh_herbs_seed", 6, 450},
        {"buy_hero_challenge", 85, 500},
        {"buy_coin_tree_count", 6, 450},
        // A blow that took place costs its price, a success or not; a refused one costs nothing.
        {"goad", 6, 450},
        {"goad", 1, 450},
        {"goad", 10, 500},
        {"goad", 114, 500},
    };
    for (const Spend& c : cases) {
        // Both values are set anew before each run, since a case that books takes 50 off the
        // ingots and clears the pending spend.
        user()->setIngot(500);
        user()->setWillSpendIngot(-50);
        mobileRun(c.action, reply({{"result", c.code}}));
        EXPECT_EQ(user()->getIngot(), c.ingotsAfter) << c.action << " " << c.code;
        // Booking has to clear the spend, or the next success would take it a second time. After a
        // refusal the pending value is left unchecked here.
        if (c.ingotsAfter == 450) {
            EXPECT_EQ(user()->getWillSpendIngot(), 0) << c.action;
        }
    }
    // Without a result the spend stays pending.
    user()->setIngot(500);
    // 0 is the success code of rune_use, so a missing result must not be read as 0: that would
    // book the spend and leave 450.
    user()->setWillSpendIngot(-50);
    mobileRun("rune_use", reply({}));
    EXPECT_EQ(user()->getIngot(), 500);
    EXPECT_EQ(user()->getWillSpendIngot(), -50);
}

// Codes are read per action here too: 8 means too few ingots for refresh_st_take_bible but has no
// effect for refresh_stss_challenge_list, which uses 30 for that. Several actions succeed with 0,
// so their replies without a result check that an absent code is not taken for 0.
TEST_F(ResultCodes, ModuleStMobile) {
    const ResultCase cases[] = {
        {"refresh_st_take_bible", {{"result", 0}}, {"post refresh_st_take_bible"}},
        {"refresh_st_take_bible", {{"result", 8}}, {"show 元宝不足"}},
        {"refresh_st_take_bible", {{"result", 9}}, {"show 护送取经状态不能刷新"}},
        {"start_st_take_bible", {{"result", 9}}, {"show 取经状态不能重复护送"}},
        {"buy_sttb_protection", {{"result", 10}}, {"show VIP等级不足"}},
        {"st_take_bible_rob", {{"result", 17}}, {"show 被打劫光了"}},
        {"st_take_bible_rob_new", {{"result", 0}}, {"post st_take_bible_rob"}},
        {"st_take_bible_rob_new", {{"result", 13}}, {"show 受保护时间"}},
        {"sttb_quickly", {{"result", 18}}, {"show 加速类型无效"}},
        {"refresh_stss_challenge_list", {{"result", 30}}, {"show 元宝不足"}},
        {"refresh_stss_challenge_list", {{"result", 8}}, {}},
        // The message shows before the screen hears of the purchase.
        {"buy_stss_challenge_times", {{"result", 0}}, {"show 成功", "post buy_stss_challenge_times"}},
        {"stss_bet", {{"result", 0}}, {"show 支持成功", "post stss_bet"}},
        {"stss_bet", {{"result", 59}}, {"show 重复下注"}},
        {"stss_bet", {{"result", 62}}, {"show 无效赛程"}},
        {"stss_bet", {{"result", 63}}, {"show 铜钱不足"}},
        {"stss_bet", {{"result", 60}}, {}},
        {"buy_daoyuan_shop_item", {{"result", 0}}, {"show 购买成功", "post buy_daoyuan_shop_item"}},
        {"buy_daoyuan_shop_item", {{"result", 66}}, {"show 喇叭上限"}},
        {"buy_daoyuan_shop_item", {{"result", 68}}, {"show 背包满"}},
        // Cut short: no success text, no success notice.
        {"stss_bet", {}, {}},
        {"buy_daoyuan_shop_item", {{"item_id", 3}}, {}},
        {"get_stss_rank_award", {}, {}},
        {"stss_challenge", {}, {}},
    };
    expectResults(200, cases);
}

namespace {

/// A scene that notes the replies handed to it.
class Taker : public engine::Make<Taker, BasicScene> {
public:
    // Pairs of scene and data type in the order of the calls, so that a test can compare a whole
    // run at once.
    std::vector<std::pair<int, int>> handed;
    void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary*) override { handed.emplace_back(scene, data); }
};

}  // namespace

// First come replies that end as a notification, partly under a name other than the action's, then
// those handed to the current scene. get_courtyard_pet_list and get_st_practice_rooms do both.
TEST_F(ResultCodes, PostedAndHandedOverReplies) {
    struct Post {
        int module;
        const char* action;
        Events expected;
    };
    const Post posts[] = {
        {100, "get_lucky_store_item_list", {"post lucky_shop_item_list"}},
        {100, "notify_auto_refresh_lucky_store", {"post lucky_shop_item_list"}},
        {100, "lucky_shop_item_list", {}},  // the old list action has no effect
        {100, "get_roll_cake_state", {"post roll_cake_state"}},
        {100, "get_take_bible_info_new", {"post fetchInfo"}},
        {100, "seal_satan_award_notify", {"post seal_satan_award_notify"}},
        {200, "get_sttb_recent_rob_player_new", {"post get_sttb_recent_rob_player"}},
        {200, "get_st_take_bible_info_new", {"post get_st_take_bible_info"}},
        {200, "get_player_st_union_info", {"post get_player_st_union_info"}},
        {200, "get_st_union_shop_info", {"post get_st_union_shop_info"}},
    };
    for (const Post& p : posts) {
        EXPECT_EQ(rec.run(p.module, p.action, reply({{"result", 0}})), p.expected) << p.action;
    }

    engine::Ref<Taker> scene(Taker::create());
    // The scene has to be current before the replies run, because the processors hand their data
    // to whichever scene is current at that moment.
    SceneControl::getInstance()->setCurrentScene(scene);
    EXPECT_EQ(mobileRun("get_courtyard_pet_list", reply({})), (Events{"post all_pet_list"}));
    mobileRun("do_fishing", reply({}));
    mobileRun("get_courtyard_pet_award", reply({}));
    mobileRun("accept_courtyard_pet_quest", reply({}));
    // This processor is called directly and not through an action name, yet it hands over to the
    // same scene.
    procCourtyard_pet_call(*reply({}));
    EXPECT_EQ(crossRun("get_st_practice_rooms", reply({})), (Events{"post get_st_practice_rooms"}));
    // Six replies give six pairs in call order: the pet list {3, 4}, do_fishing {1, 1}, and at the
    // end the practice rooms of the cross-server module {5, 10}.
    EXPECT_EQ(scene->handed, (std::vector<std::pair<int, int>>{{3, 4}, {1, 1}, {2, 9}, {4, 8}, {3, 3}, {5, 10}}));

    // Without a scene on screen the pet list is still posted.
    SceneControl::getInstance()->setCurrentScene(nullptr);
    EXPECT_EQ(mobileRun("get_courtyard_pet_list", reply({})), (Events{"post all_pet_list"}));
}

namespace {

/// Fills a reply from its catalogue fields in one of several shapes: zeros, the largest
/// values, texts where numbers belong, or records where values belong.
void fill(std::span<const messages::Field> fields, Dictionary& into, int shape, int depth) {
    for (const auto& f : fields) {
        const std::string name(f.name);
        if (f.kind == messages::Kind::List || f.kind == messages::Kind::Record || f.kind == messages::Kind::Wrapper) {
            Dictionary* nested = Dictionary::create();
            // Containers met at depth 0, 1 and 2 are filled, those at depth 3 are left as empty
            // dictionaries. The limit ends the recursion even if a record contains its own kind.
            if (depth < 3) {
                Dictionary* element = Dictionary::create();
                fill(messages::members(f), *element, shape, depth + 1);
                // A list is a dictionary keyed by position as text, so its single element sits
                // under "0"; for a record or wrapper the filled dictionary itself takes the
                // field's place.
                if (f.kind == messages::Kind::List) nested->set("0", element);
                else nested = element;
            }
            into.set(name, nested);
            continue;
        }
        switch (shape) {
            case 0: into.set(name, engine::boxInt(0)); break;
            // All 64 bits are set, which is 18446744073709551615: more than a signed or narrower
            // field can hold, so reading it has to survive the conversion.
            case 1: into.set(name, engine::CocoData<unsigned long long>::create(~0ull)); break;
            case 2: into.set(name, engine::box("x")); break;
            default: into.set(name, Dictionary::create()); break;
        }
    }
}

}  // namespace

// Runs every action of the catalogue through five shapes, from the empty reply (-1) to records in
// place of values (3). Getting through them at all is the first check; beyond that, no event may
// carry the marker for a missing text.
TEST_F(ResultCodes, NoReplyShapeUpsetsAProcessor) {
    engine::Ref<Taker> scene(Taker::create());
    // The code in this message has two pieces where a full one such as 1_0_28_17 has four, so
    // whatever reads the gift meets an incomplete award code.
    engine::Ref<Dictionary> gift = reply({{"message", std::string("[]Gt<1_0>")}, {"type", 12}});
    for (const auto& a : messages::actions()) {
        for (int shape = -1; shape < 4; ++shape) {
            // With and without a scene on screen, a gift record and a moral record.
            SceneControl::getInstance()->setCurrentScene(shape % 2 ? scene.get() : nullptr);
            // In C++ -1 % 2 is -1, which counts as true, so shapes -1, 1 and 3 run with scene and
            // gift, and 0 and 2 with neither. Both are set before each run because they are shared
            // state and would otherwise stay as the previous shape left them.
            user()->setGiftDataMesseg(shape % 2 ? gift.get() : nullptr);
            // Each shape gets a fresh reply, so no field of the previous one remains; for shape -1
            // it stays empty, like a reply cut short before its first field.
            engine::Ref<Dictionary> r(Dictionary::create());
            if (shape >= 0) fill(messages::fields(a.reply), *r, shape, 0);
            for (const std::string& e : rec.run(a.moduleId, a.actionName, r))
                EXPECT_EQ(e.find(LanguageManage::kMissingText), std::string::npos)
                    << a.actionName << " " << shape << ": " << e;
        }
    }
}
