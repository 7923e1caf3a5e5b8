// The contest bet pages and 我的支持 on the contact sheet, each in a state a player meets:
// rows backed, open and later, the drop-down open, the contest over. Logged in nowhere, the
// pages show the sandbox's kind of answers instead of asking.

#include "activity/contests/bet_pages/DFDJBetActionScene.h"
#include "activity/contests/bet_pages/MySupportScene.h"
#include "activity/contests/bet_pages/SLHBetActionScene.h"
#include "activity/contests/bet_pages/XDHBetScene.h"
#include "engine/runtime/Screens.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

namespace {

engine::Dictionary* reply(const char* json) { return json::sampleReply(json); }

/// The schedule the hub hands over: step 47 at 20:00 of the clock's first day, each later
/// step a quarter of an hour after the one before.
engine::Array* schedule() {
    auto* list = engine::Array::create();
    const long long start = 1767297600;  // 20:00 UTC on the clock's first day
    for (int step = 47; step <= 57; ++step) {
        auto* record = engine::Dictionary::create();
        record->set("race_step", engine::CocoData<long long>::create(step));
        record->set("time", engine::CocoData<long long>::create(start + (step - 47) * 900));
        list->add(record);
    }
    return list;
}

constexpr const char* kTeams = R"("can_bet_team": [
    { "bet_team_id": 301, "team_id": 301, "attack_power": 862000, "stage_name": "天榜", "server_name": "青云一服",
      "member_info": [ { "player_level": 88, "nickname": "凌霄子" }, { "player_level": 85, "nickname": "碧落" },
                       { "player_level": 84, "nickname": "孤鸿" } ] },
    { "bet_team_id": 302, "team_id": 302, "attack_power": 915000, "stage_name": "天榜", "server_name": "紫霞二服",
      "member_info": [ { "player_level": 90, "nickname": "玄冥" }, { "player_level": 87, "nickname": "素心" } ] },
    { "bet_team_id": 303, "team_id": 303, "attack_power": 640500, "stage_name": "地榜", "server_name": "青云一服",
      "member_info": [ { "player_level": 80, "nickname": "白鹤" }, { "player_level": 79, "nickname": "清风" } ] } ])";

std::string teamState(int step, const char* results) {
    return std::string("{ \"cur_race_step\": ") + std::to_string(step) + ", " + kTeams + ", \"result\": [" + results +
           "] }";
}

bool offline() { return !UserinfoModel::getInstanceModel()->getIsInGame(); }

/// The player a logged-in page would show: the ingot bar reads the model.
void samplePlayer() {
    if (offline()) sample::player();
}

template <class Page>
Page* page(const std::string& state, void (Page::*show)(engine::Dictionary*)) {
    samplePlayer();
    Page* scene = Page::create();
    if (!scene) return nullptr;
    scene->setsaiChenData(schedule());
    if (offline()) {
        scene->setIsLoadSceneData(true);
        (scene->*show)(reply(state.c_str()));
    }
    return scene;
}

constexpr const char* kBacked8 = R"({ "race_step": 50, "stage_name": "天榜", "server_name": "紫霞二服",
    "member_info": [ { "player_level": 90, "nickname": "玄冥" }, { "player_level": 87, "nickname": "素心" } ],
    "result": 0, "win_coin": 0 })";

}  // namespace

// 仙道会 in the interval before the 8-strong: the 16-strong row backed, the 8-strong open.
COMPANION_SCREEN("contest_bets_immortal", [] {
    XDHBetScene* scene = page<XDHBetScene>(R"({ "cur_race_step": 49,
      "can_bet_player": [
        { "bet_player_id": 7001, "bet_nickname": "云中鹤", "attack_power": 520000, "stage_name": "天榜", "server_name": "青云一服" },
        { "bet_player_id": 7002, "bet_nickname": "踏雪无痕", "attack_power": 610000, "stage_name": "天榜", "server_name": "紫霞二服" } ],
      "result": [ { "race_step": 48, "player_id": 7002, "nickname": "踏雪无痕", "stage_name": "天榜", "server_name": "紫霞二服",
                    "result": 1, "win_coin": 100000 } ] })",
                                           &XDHBetScene::get_server_war_bet);
    if (scene) scene->setRaceType(37);
    return scene;
});
// 双龙会 at step 49: the 8-strong and the 4-strong rows open at once.
COMPANION_SCREEN("contest_bets_twin_dragons",
                 [] { return page<SLHBetActionScene>(teamState(49, ""), &SLHBetActionScene::get_twin_dragons_bet); });
// The same with the 8-strong row's drop-down list open.
COMPANION_SCREEN("contest_bets_twin_dragons_list", [] {
    SLHBetActionScene* scene = page<SLHBetActionScene>(teamState(49, ""), &SLHBetActionScene::get_twin_dragons_bet);
    if (scene && scene->getitemviewList() && !scene->getitemviewList()->empty())
        scene->layerActionDelegate(0, BetItem::kDropDownPressed, scene->getitemviewList()->at(0));
    return scene;
});
// 巅峰对决 while its 4-strong runs: the 8-strong backed, the 4-strong not, the later stages shut.
COMPANION_SCREEN("contest_bets_peak_duel", [] {
    return page<DFDJBetActionScene>(teamState(52, kBacked8), &DFDJBetActionScene::get_new_top_war_bet);
});
// 双龙会 over: every row shows only its bet.
COMPANION_SCREEN("contest_bets_over", [] {
    return page<SLHBetActionScene>(teamState(57, kBacked8), &SLHBetActionScene::get_twin_dragons_bet);
});
// 我的支持 of 仙道会 before its final: a won, a lost, an unbacked, a waiting and a later stage.
COMPANION_SCREEN("contest_my_bets", [] {
    samplePlayer();
    MySupportScene* scene = MySupportScene::create();
    if (!scene) return scene;
    engine::Dictionary* bets = reply(R"({ "result": [
      { "race_step": 48, "nickname": "踏雪无痕", "result": 1, "win_coin": 100000 },
      { "race_step": 50, "nickname": "云中鹤", "result": 2, "win_coin": 0 },
      { "race_step": 54, "nickname": "云中鹤", "result": 0, "win_coin": 0 } ] })");
    auto* list = engine::Array::create();
    for (engine::Dictionary* bet : bets->list("result")) list->add(bet);
    scene->setCurRaceStep(55);
    scene->setResultData(list, false);
    return scene;
});
// 双龙会's page as a player reaches it: Home, 精彩活动, 双龙会 waiting for its 8-strong.
COMPANION_SCREEN_JOURNEY(
    "contest_bets_from_hub",
    "reach hub\ntap 精彩活动\nexpect icon_SLH.png\nwait 1s\ntap icon_SLH.png\nexpect 8强赛\nwait 1s\n");
