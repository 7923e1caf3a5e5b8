// The processors of module "mobile" that keep the user model in step with the game server:
// the game login, the player's values, the server clock, power, bag lists and hero sweeps.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"

using engine::Dictionary;
using namespace replies;

namespace {

UserinfoModel* model() { return UserinfoModel::getInstanceModel(); }

/// The game login's answers.
enum LoginResult : int {
    kLoggedIn = 0,
    kLoginExpired = 1,  // the stored credential is stale, or the account plays elsewhere
    kAntiAddiction = 2,  // not offline long enough
    kAccountBlocked = 3,
};

/// Sets the power to `value`; a drop is taken from the extra power first.
/// The change that takes the power to `value`, worked out in 64 bits: a server's 32-bit value
/// and the power held may lie further apart than a 32-bit change can say, so the change is
/// held at the 32-bit range (the power itself is held there too).
void setPowerTo(std::int64_t value) {
    const std::int64_t change = value - std::int64_t{model()->getPhysical()};
    model()->upPowerByChangeNum(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        change, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

/// After a sweep stops or a bag list arrives: fresh grid counts and the sweep's state.
void askGridsAndSweep() {
    Module_Mobile::getInstance()->sendGet_player_grid_info();
    Module_Mobile::getInstance()->sendHero_quickly();
}

void superDeployChanged(Dictionary&) { Module_Mobile::getInstance()->sendSuper_deploy_list(); }

}  // namespace

int Module_Mobile::procAssistant_login(Dictionary& reply) {
    engine::logLine("procAssistant_loginprocAssistant_loginprocAssistant_login登陆成功");
    const bool retrying = loginfailTimes != 0;
    loginfailTimes = 0;
    // A reply cut short before its result is no login: it takes the unknown-failure road.
    const int result = codeOf(reply).value_or(-1);
    switch (result) {
        case kLoggedIn:
            model()->setIsInGame(true);
            model()->setplayer_id(reply.i32("player_id"));
            sendGet_player_info();
            sendGet_game_function_list();
            break;
        case kLoginExpired:
            if (!retrying) {
                engine::logLine("帐号登陆凭证过期重新登陆");
                loginfailTimes = 1;
                // The renewed login reconnects with the fresh server record; the refused
                // connection is closed quietly first, or that reconnect would find it up and
                // no second login would ever go out.
                PINetwork::getInstance()->getSocket()->close();
                engine::post("getHashCode", &reply);
            } else {
                engine::logLine("该账号在其他地方登陆");
                engine::post("accountOtherLogin", &reply);
            }
            break;
        case kAntiAddiction:
            engine::logLine("防沉迷下线时间不足");
            showText("socket_model_login_AGAINST_WALLOWS");
            break;
        case kAccountBlocked:
            engine::logLine("帐号屏蔽");
            showText("socket_model_login_DISABLE_LOGIN");
            break;
        default:
            engine::logLine("登陆失败未知问题");
            showText("socket_model_login_deful");
            break;
    }
    return 1;
}

int Module_Mobile::procGet_player_info(Dictionary& reply) {
    UserinfoModel* m = model();
    m->setPlayer_function_lock(reply.i32("player_function_lock"));
    m->setPhysical(reply.i32("power"));
    m->setIngot(reply.i32("ingot"));
    m->setExtra_power(reply.i32("extra_power"));
    m->setGameUserInfo(&reply);
    engine::post("userInnfo", &reply);
    sendGet_buy_power_data();
    sendGet_stone();
    sendIs_can_get_camp_salary();
    sendGet_player_addition_status();
    sendGet_player_moral_info();
    sendGet_player_grid_info();
    return 1;
}

int Module_Mobile::procServer_time(Dictionary& reply) {
    // A reply cut short before its time keeps the clock pair that was there: a server time
    // of 0 would turn every countdown into decades.
    if (reply.has("time")) {
        model()->setserver_time(reply.i32("time"));
        model()->setlocal_time(static_cast<std::int32_t>(engine::Clock::shared().wallSeconds()));
    }
    engine::post("serviceUpTime");
    return 1;
}

int Module_Mobile::procAnother_login_notify(Dictionary&) {
    PINetwork::getInstance()->setIsOtherPlaceLogin(true);
    return 1;
}

int Module_Mobile::procGet_stone(Dictionary& reply) {
    model()->setGet_stone_state(reply.u8("state"));
    return 1;
}

int Module_Mobile::procGet_player_grid_info(Dictionary& reply) {
    model()->upItmeNum(reply.i16("unlock_pack_grid_number"), reply.i16("cur_pack_grid_item_number"),
                       reply.i16("unlock_warehouse_grid_number"), reply.i16("cur_warehouse_grid_item_number"));
    return 1;
}

int Module_Mobile::procIs_can_get_camp_salary(Dictionary& reply) {
    model()->setIs_can_get_camp_salary(reply.u8("state"));
    return 1;
}

int Module_Mobile::procGet_hero_max_lock(Dictionary& reply) {
    model()->setPlayer_hero_mission_practise_lock(reply.i32("player_hero_mission_practise_lock"));
    engine::post("player_hero_mission_practise_lock", &reply);
    return 1;
}

int Module_Mobile::procPeach_info(Dictionary& reply) {
    model()->setPeach_lv(reply.u8("peach_lv"));
    engine::post("peach_info", &reply);
    return 1;
}

int Module_Mobile::procGet_xun_xian_ling_number(Dictionary& reply) {
    model()->setYuLongLing(reply.i16("number"));
    engine::post("get_xun_xian_ling_number", &reply);
    return 1;
}

int Module_Mobile::procGet_buy_power_data(Dictionary& reply) {
    model()->setBuyPowerData(&reply);
    return 1;
}

int Module_Mobile::procNotify_player_data(Dictionary& reply) {
    constexpr int kExtraPower = 170;
    if (reply.u8("data_type") == kExtraPower) model()->setExtra_power(reply.i32("data_value"));
    engine::post("get_player_addition_status", &reply);
    return 1;
}

int Module_Mobile::procGet_player_ingot(Dictionary& reply) {
    const std::int32_t ingot = reply.i32("cur_ingot");
    engine::logf("cur_ingot----->> %d", ingot);
    model()->setIngot(ingot);
    // Ingot observers read an unsigned box, as the model's own ingot notices carry.
    engine::post("upUserIngot", engine::CCUInt::create(static_cast<std::uint32_t>(ingot)));
    return 1;
}

int Module_Mobile::procGet_player_moral_info(Dictionary& reply) {
    engine::logf("moral_level----->> %d", reply.u8("cur_level"));
    model()->setplayer_moral_info(&reply);
    return 1;
}

int Module_Mobile::procGet_game_function_list(Dictionary& reply) {
    model()->setFunction_list(&reply);
    return 1;
}

int Module_Mobile::procBuy_power(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {6,
         {call([](Dictionary& r) {
              UserinfoModel* m = model();
              const int recovered = r.u8("recovery_power");
              Dictionary* record = m->getBuyPowerData();
              if (!record) {  // bought before the first report: start the record here
                  record = Dictionary::create();
                  m->setBuyPowerData(record);
              }
              for (const char* field : {"left_buy_times", "next_buy_ingot"}) {
                  if (engine::Object* box = r.get(field)) record->set(field, box);
              }
              m->upPowerByChangeNum(recovered);
          }),
          bookSpend, show("socket_model_GMTL_SUCCESS")}},
        {10, {show("message_content_INSUFFICIENT_INGOT")}},
        {85, {show("socket_model_GMTL_FULL_BUY_TIMES")}},
    };
    runOutcome(outcomes, reply);
    return 0;
}

int Module_Mobile::procGet_player_pack_item_list(Dictionary& reply) {
    askGridsAndSweep();
    engine::post(notice::kItemList, &reply);
    engine::post(notice::kBagList, &reply);
    return 1;
}

int Module_Mobile::procGet_player_warehouse_grids(Dictionary& reply) {
    askGridsAndSweep();
    static const std::vector<Outcome> outcomes = {
        {14, {post(notice::kItemList), post(notice::kWarehouseList)}},
        {15, {show("socket_model_FUN_NOT_OPEN")}},
        {16, {show("message_content_INSUFFICIENT_INGOT")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procStart_hero_practice(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {6, {post("missionResult")}},
        {7, {show("fu_ben_NOT_ENOUGH_POWER")}},
        {8,
         {postNothing(notice::kHeroMissionStop), show("fu_ben_BAG_FULL"), call([](Dictionary&) { askGridsAndSweep(); }),
          call([](Dictionary& r) { setPowerTo(r.u32("practice_time")); })}},
        {78, {postNothing(notice::kHeroMissionStop), show("fu_ben_NOT_ENOUGH_POWER")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procNotify_hero_rank_report(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {7, {show("message_content_ti_li_bu_zu"), postNothing("hyposthenia"), call([](Dictionary&) {
                 askGridsAndSweep();
             })}},
        {8,
         {show("socket_model_fubenshaodang_BAG_FULL"), postNothing(notice::kHeroMissionStop),
          call([](Dictionary& r) { setPowerTo(r.i16("empty_bag_number")); }),
          call([](Dictionary&) { askGridsAndSweep(); })}},
        {11, {post("missionResultData")}},
        {79, {post("missionHeroEnd")}},
    };
    runOutcome(outcomes, reply, "notify_type");
    return 1;
}

int Module_Mobile::procUp_super_deploy(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {0, {call(superDeployChanged)}},
        {134, {show("ZHU_JUE_BU_NENG_XIA_ZHEN"), post("super_deploy_faile")}},
        {155, {show("ling_mai_NOT_ENOUGH_LEVEL"), post("super_deploy_faile")}},
        {156, {show("WAN_JIA_JUE_SE_BU_CUN_ZAI"), post("super_deploy_faile")}},
        {163, {show("SHANG_ZHEN_REN_SHU_MANG"), post("super_deploy_faile")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_Mobile::procDown_super_deploy(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {0, {call(superDeployChanged)}},
        {134, {show("ZHU_JUE_BU_NENG_XIA_ZHEN"), post("super_deploy_faile")}},
        {156, {show("WAN_JIA_JUE_SE_BU_CUN_ZAI"), post("super_deploy_faile")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}
