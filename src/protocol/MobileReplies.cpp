// The processors of module "mobile" that are data: replies that are only posted, replies
// handed to the scene on screen, replies that need nothing, and the result codes of the
// actions whose whole answer is a switch on their code. addProcessors() puts them, and the
// member processors, into the module's processor table.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"

using engine::Dictionary;
using namespace replies;

namespace {

using PostRow = ProcessorTable::PostRow;

const PostRow kPosts[] = {
    // Posted under the action's name.
    {"get_server_war_sign_up_state"}, {"get_server_faction_war_sign_up_state"}, {"up_pet_animal"},
    {"player_get_peach_info"}, {"faction_roll_cake_remain_times"}, {"open_find_immortal"},
    {"start_find_immortal"}, {"faction_roll_cake_info"}, {"info_assistant"}, {"get_farmlandinfo_list"},
    {"get_player_roleinfo_list"}, {"get_herbs_seed"}, {"get_player_rob_times"}, {"buy_coin_tree_count_info"},
    {"seal_satan_join_notify"}, {"seal_satan_award_notify"}, {"seal_satan_member_list"},
    {"get_buy_hero_challenge_info"}, {"get_player_addition_status"}, {"is_new_faction_member"},
    {"get_take_bible_refresh_price"}, {"get_player_remain_rune_count"}, {"rune_list"}, {"nimbus_info"},
    {"open_hunt_demon"}, {"get_fate_bag_list"}, {"get_fate_npc"}, {"get_player_gift_all_info"},
    {"game_function_end_gift"}, {"end_gift_random_award"}, {"is_player_get_xian_ling_gift"},
    {"is_can_get_camp_salary_new"}, {"get_stone_new"}, {"get_server_war_bet"}, {"get_twin_dragons_bet"},
    {"super_deploy_list"}, {"get_player_resource"}, {"get_twin_dragons_sign_up_state"},
    {"get_new_top_war_sign_up_state"}, {"get_new_top_war_bet"}, {"get_sign_in_info"},
    {"get_player_dragonball_info"}, {"dragonball_sacrifice"}, {"get_player_dragonball_pack"},
    {"player_forbidden_book_info"}, {"explore_forbidden_book"}, {"player_skill_book_pack"},
    {"player_can_juan_pack"}, {"get_player_space_find_info"}, {"get_space_find"}, {"get_player_chaos_pack"},
    // Posted under a name of their own.
    {"get_player_super_gift", "getGiftList"},
    {"get_remain_incense_times", "DukeGuanMessage"},
    {"faction_god_info", "OfferingGodMessage"},
    {"pet_animal_info", "petAnimalInfo"},
    {"get_roll_cake_count", "roll_cake_count"},
    {"get_roll_cake_award", "roll_cake_award"},
    {"get_roll_cake_state", "roll_cake_state"},
    {"get_hero_mission_list", "heroMissionList"},
    {"get_player_faction_level", "player_faction_level"},
    {"get_player_state_point_info", "player_state_point_info"},
    {"get_take_bible_info_new", "fetchInfo"},
    {"get_lucky_store_item_list", notice::kLuckyShopItemList},        // the first list
    {"notify_auto_refresh_lucky_store", notice::kLuckyShopItemList},  // a pushed refresh
    {"laba_info", "five_element_laba_info"},
    {"get_pack_five_elements_equip_list", "five_element_get_pack_five_elements_equip_list"},
    {"courtyard_pet_reload", "all_game_pet_task"},
};

/// A reply handed straight to the scene on screen; the scene of that kind takes it, every
/// other scene ignores it.
struct SceneRow {
    const char* action;
    SCENETYPE scene;
    DATATYPE data;
};

const SceneRow kToScene[] = {
    {"get_player_fishhook", SCENE_FISHING, DATA_PLAYER_FISHHOOK},
    {"do_fishing", SCENE_FISHING, DATA_DO_FISHING},
    {"get_player_pet_call_info", SCENE_PET_HOUSE, DATA_PET_CALL_INFO},
    {"courtyard_pet_call", SCENE_PET_HOUSE, DATA_PET_CALL},
    {"get_courtyard_pet_list", SCENE_PET_HOUSE, DATA_PET_LIST},
    {"get_courtyard_pet_quest_list", SCENE_PET_QUEST_LIST, DATA_PET_QUEST_LIST},
    {"accept_courtyard_pet_quest", SCENE_PET_QUEST_ACCEPT, DATA_ACCEPT_PET_QUEST},
    {"get_courtyard_pet_award", SCENE_PET_QUEST_LIST, DATA_PET_QUEST_AWARD},
};

/// Replies the companion takes no action on.
const char* const kIgnored[] = {
    "cancel_practice", "set_auto_sale_item", "cancel_auto_sale_item", "auth_token", "sign_up_faction_war",
    "get_top_war_step", "get_faction_war_state", "start_take_bible", "hero_quickly", "get_take_bible_info",
    "refresh", "buy_protection", "rob", "notify_take_bible", "notify_kill_monster", "player_rulai_incense",
    "get_player_incense_type", "lucky_shop_item_list", "buy_lucky_shop_item", "refresh_lucky_shop",
    "check_role_state", "harvest_check_remain_exp", "get_simple_farmlandinfo", "take_bible_buy_bless",
    "take_bible_quickly", "get_travel_activity_info", "get_travel_event_and_answer", "answer_travel_event",
    "cancel_travel_cd", "coin_tree_count_notify", "get_player_role_exclusive_artifact_info", "upgrade_level",
    "upgrade_stage", "close_seal_satan", "get_the_total_num_by_item_id", "close_lucky_store_panel",
    "lucky_store_online", "get_player_coins",
};
/// Of those, the ones whose processor reports having acted (nothing reads it).
const char* const kIgnoredButAnswered[] = {"get_top_war_step", "close_lucky_store_panel", "lucky_store_online"};

/// Grids a purchase opened: from "begin_grid_id" to "end_grid_id", or one when the reply does
/// not say.
int boughtGrids(const Dictionary& reply) {
    const auto begin = reply.maybeNumber("begin_grid_id");
    const auto end = reply.maybeNumber("end_grid_id");
    return begin && end && *end >= *begin ? static_cast<int>(std::min<std::int64_t>(*end - *begin + 1, 1000)) : 1;
}
// A bought grid counts in the user model, so that moves and the next purchase see it.
void countPackGrids(Dictionary& reply) { UserinfoModel::getInstanceModel()->addUnlockedGrids(boughtGrids(reply), 0); }
void countWarehouseGrids(Dictionary& reply) {
    UserinfoModel::getInstanceModel()->addUnlockedGrids(0, boughtGrids(reply));
}

/// The actions whose whole answer is their result code.
const ResultTable kResultTables[] = {
    {"start_practice",  // 2
     {{6, {post("missionResult")}},
      {7, {show("message_content_ti_li_bu_zu"), postNothing("hyposthenia")}},
      {8, {show("fu_ben_BAG_FULL")}},
      {9, {show("fu_ben_NOT_ENOUGH_POWER")}}}},
    {"quickly",  // 6
     {{10, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"practise_notify",  // 7
     {{12, {post("missionResultData")}}}, "notify_type"},
    {"move_warehouse_grid_item_to_pack",  // 10
     {{14, {moveItems(1, -1), show("fang_bei_bao_ACTION_SUCCESS"), post(notice::kDeleteItem)}},
      {17, {show("cang_ku_PLAYER_GRID_NO_EXIST")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {19, {show("bei_bao_PACK_FULL")}}}},
    {"move_pack_grid_item_to_warehouse",  // 11
     {{14, {moveItems(-1, 1), show("fang_cang_ku_ACTION_SUCCESS"), post(notice::kDeleteItem)}},
      {17, {show("cang_ku_PLAYER_GRID_NO_EXIST")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {20, {show("bei_bao_WAREHOUSE_FULL")}},
      {21, {show("GONG_NENG_WEI_KAI_QI")}}}},
    {"player_sell_item",  // 12
     {{14, {show("chu_shou_ACTION_SUCCESS"), post("player_sell_item")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {22, {show("chu_shou_ITEM_LOCK")}},
      {23, {show("chu_shou_HAVE_SOUL")}}}},
    {"sign_up_server_war",  // 24
     {{6, {post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {27, {show("DENG_JI_BU_ZU")}},
      {28, {show("FEI_BAO_MING_JIE_DUAN")}}}},
    {"sign_up_world_faction_war",  // 25
     {{6, {post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {27, {show("DENG_JI_BU_ZU")}},
      {28, {show("FEI_BAO_MING_JIE_DUAN")}}}},
    {"sign_up_top_war",  // 26
     {{6, {show("BAO_MING_CHENG_GONG"), postNothing(notice::kSignUpServerWar)}},
      {29, {show("socket_model_baoming_SIGN_NOT_OPEN")}},
      {30, {show("socket_model_baoming_TEAM_IS_SIGN")}},
      {31, {show("socket_model_baoming_ERROR")}}}},
    {"roll",  // 36
     {{6, {post("roll")}},
      {10, {show("message_content_INSUFFICIENT_INGOT"), postNothing("roll_refused")}},
      {75, {show("ZCSF_FAILED"), postNothing("roll_refused")}},
      // Any other answer, a reply cut short too, is refused as well: a run waiting on it ends.
      {kAnyOtherCode, {postNothing("roll_refused")}}}},
    {"buy_monkeys",  // 59
     {{6, {bookSpend, show("socket_model_ZHDS_SUCCESS"), post("buy_monkeysSuccess")}},
      {75, {show("socket_model_ZHDS_FAILURE")}}}},
    {"roll_cake",  // 68
     {{6, {post("roll_cake")}},
      {109, {show("socket_model_jixinggaozhao_NO_ENOUGH_TIMES")}},
      {110, {show("socket_model_jixinggaozhao_AWARDING_ROLL_CAKE")}}}},
    {"pickup_award",  // 72
     {{1, {show("socket_model_PICKUP_AWARD_FAILED")}},
      {6, {post("pickup_award")}}}},
    {"add_pack_grid",  // 75
     {{14, {show("socket_model_ADD_GRIDS_PACK_ACTION_SUCCESS"), call(countPackGrids), post(notice::kAddGridSuccess),
            bookSpend}},
      {16, {show("message_content_INSUFFICIENT_INGOT")}},
      {19, {show("socket_model_ADD_GRIDS_PACK_FULL")}}}},
    {"add_warehouse_grid",  // 76
     {{14, {show("buy_grids_ACTION_SUCCESS"), call(countWarehouseGrids), post(notice::kAddGridSuccess), bookSpend}},
      {16, {show("message_content_INSUFFICIENT_INGOT")}},
      {20, {show("tips_cang_ku_PACK_FULL")}}}},
    {"get_award_assistant",  // 79
     {{6, {post("get_award_assistant_sucess")}},
      {19, {show("bei_bao_PACK_FULL")}},
      {106, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}},
      {115, {show("xiao_ZS_NOT_ENOUGH_NUM")}},
      {116, {show("xiao_ZS_HAVE_DONE")}}}},
    {"refresh_herbs_seed",  // 86
     {{6, {post("refresh_herbs_seed"), bookSpend}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {129, {show("YYZZ_TOP_HERBS")}}}},
    {"get_top_herbs_seed",  // 87
     {{6, {post("get_top_herbs_seed")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {130, {show("YYZZ_IS_TOP_HERBS")}}}},
    {"plant_herbs",  // 88
     {{6, {post(notice::kPlantHerbs)}},
      {131, {show("YYZZ_xian_lu_bu_zhu")}},
      {132, {show("XIAN_LING_ZHONG_ZI_BU_ZU")}}}},
    {"clear_farmland_cd",  // 93
     {{6, {bookSpend, post("clear_farmland_cd")}},
      {139, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"buy_coin_tree_count",  // 104
     {{6, {post("buy_coin_tree_count"), bookSpend}},
      {139, {show("message_content_INSUFFICIENT_INGOT")}},
      {150, {show("message_content_gou_mai_ci_shu_bu_gou")}}}},
    {"buy_hero_challenge",  // 106
     {{6, {post("buy_hero_challenge"), bookSpend}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {85, {show("message_content_gou_mai_ci_shu_bu_gou")}}}},
    {"plant_herbs_new",  // 107
     {{6, {post(notice::kPlantHerbs)}},
      {131, {show("YYZZ_xian_lu_bu_zhu")}},
      {132, {show("socket_model_NO_ENOUGHT_XIANLING_TREE_COUNT")}}}},
    {"join_seal_satan",  // 112
     {{161, {show("socket_model_JOIN_SEAL_SATAN_JOIN_SUCCESS"), post("join_seal_satan"), bookSpend}},
      {162, {show("socket_model_JOIN_SEAL_SATAN_IS_JOIN")}},
      {163, {show("socket_model_JOIN_SEAL_SATAN_FULL_MEMBER")}},
      {164, {show("socket_model_JOIN_SEAL_SATAN_TEAM_EXPIRED")}}}},
    {"seal_satan_call_npc",  // 113
     {{16, {show("message_content_INSUFFICIENT_INGOT")}},
      {163, {show("socket_model_JOIN_SEAL_SATAN_FULL_MEMBER")}},
      {164, {show("socket_model_JOIN_SEAL_SATAN_TEAM_EXPIRED")}},
      {165, {show("socket_model_JSEAL_SATAN_CALL_NPC_SUCCESS"), post("seal_satan_call_npc"), bookSpend}},
      {166, {show("socket_model_JSEAL_SATAN_CALL_NPC_FULL_NPC")}},
      {167, {show("socket_model_JSEAL_SATAN_CALL_NPC_NOT_JOIN")}}}},
    {"buy_lucky_store_item",  // 124
     {{175, {bookSpend, post("buy_lucky_shop_item_sucess")}},
      {176, {show("SMSR_LUCKY_NPC_NO_EXIST")}},
      {177, {show("SMSR_LUCKY_NPC_ITEM_NO_EXIST")}},
      {178, {show("SMSR_LUCKY_ITEM_ALREADY_BOUGHT")}},
      {179, {show("SMSR_LUCKY_NO_FREE_GRID")}},
      {180, {show("lie_yao_NO_ENOUGH_COIN")}},
      {181, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"rune_use",  // 132
     {{0, {bookSpend, post("rune_use")}},
      {1, {show("ZCSF_FAILED")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"batch_rune_use",  // 133
     {{0, {bookSpend, post("batch_rune_use")}},
      {1, {show("ZCSF_FAILED")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"gather_nimbus",  // 139
     {{1, {show("ling_mai_FAILED")}},
      {6, {bookSpend, post("gather_nimbus")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {193, {show("ling_mai_NOT_ENOUGH_LEVEL")}},
      {194, {show("ling_mai_NOT_ENOUGH_TIME")}}}},
    {"hunt_demon",  // 141
     {{6, {bookSpend, post("hunt_demon")}},
      {19, {show("bei_bao_PACK_FULL")}},
      {109, {show("lie_yao_NO_ENOUGH_TIMES")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}},
      {195, {show("lie_yao_NO_ENOUGH_COIN")}},
      {196, {show("lie_yao_NO_ENOUGH_TIMES")}}}},
    {"appoint_fate_npc",  // 144
     {{6, {show("lie_ming_SUCCESS"), post("appoint_fate_npc")}},
      {111, {show("lie_ming_NOT_ENOUGH_COIN")}},
      {197, {show("lie_ming_INVALID_FATE_NPC_ID")}},
      {198, {show("lie_ming_FATE_PACK_FULL")}}}},
    {"auto_appoint_fate_npc",  // 145
     {{6, {show("lie_ming_SUCCESS"), post("auto_appoint_fate_npc")}},
      {111, {show("lie_ming_NOT_ENOUGH_COIN")}},
      {198, {show("lie_ming_FATE_PACK_FULL"), post("auto_appoint_fate_npc")}}}},
    {"agate_list",  // 146
     {{1, {show("ju_bao_peng_zhao_cai_FAILED")}},
      {6, {post("agate_list")}}}},
    {"agate_use",  // 147
     {{1, {show("socket_model_AGATE_USE_FAILED")}},
      {6, {bookSpend, post("agate_use")}},
      {115, {show("socket_model_jixinggaozhao_NO_ENOUGH_TIMES")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"get_game_function_end_gift",  // 151
     {{6, {post("get_game_function_end_gift")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {158, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}}}},
    {"bet_server_war",  // 158
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
    {"bet_twin_dragons",  // 160
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
    {"sign_up_twin_dragons",  // 166
     {{6, {show("BAO_MING_CHENG_GONG"), post(notice::kSignUpServerWar)}},
      {26, {show("CHONG_FU_BAO_MING")}},
      {218, {show("BU_SHI_DUI_ZHANG")}},
      {219, {show("FEI_BAO_MING_JIE_DUAN")}},
      {220, {show("CHENG_YUAN_BU_ZU")}}}},
    {"bet_new_top_war",  // 169
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
    {"player_sign_in",  // 171
     {{1, {show("QIAN_DAO_SHI_BAI")}},
      {6, {show("QIAN_DAO_CHENG_GONG"), post("player_sign_in")}},
      {221, {show("YI_JING_QIAN_DAO")}}}},
    {"player_repair_sign_in",  // 172
     {{1, {show("QIAN_DAO_SHI_BAI")}},
      {6, {bookSpend, show("QIAN_DAO_CHENG_GONG"), post("player_repair_sign_in")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"laba_draw",  // 174
     {{6, {bookSpend, post("five_element_laba_draw")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {115, {show("lie_yao_NO_ENOUGH_TIMES")}},
      {224, {show("WU_XING_BEI_BAO_MANG")}}}},
    {"exchange_laba_box",  // 175
     {{6, {post("five_element_exchange_laba_box")}},
      {19, {show("BEI_BAO_YI_MANG")}},
      {225, {show("JI_FEN_BU_ZU")}}}},
};

}  // namespace

std::span<const ResultTable> Module_Mobile::resultTables() { return kResultTables; }

int procCourtyard_pet_call(Dictionary& reply) {
    handToScene(SCENE_PET_HOUSE, DATA_PET_CALL, reply);
    return 1;
}

int Module_Mobile::petTask_all_pet_List(Dictionary& reply) {
    engine::post("all_pet_list", &reply);
    return 1;
}

void Module_Mobile::addProcessors() {
    ProcessorTable& table = processors_;
    table.clear();

    table.addPosts(kPosts);
    for (const SceneRow& row : kToScene) {
        table.add(row.action, [row](Dictionary& reply) {
            handToScene(row.scene, row.data, reply);
            return 1;
        });
    }
    // The pet list goes to the scene first (above), then to its observers.
    table.add("get_courtyard_pet_list", [this](Dictionary& reply) { return petTask_all_pet_List(reply); });

    for (const char* action : kIgnored) {
        const bool answered = std::find_if(std::begin(kIgnoredButAnswered), std::end(kIgnoredButAnswered),
                                           [&](const char* a) { return std::string_view(a) == action; }) !=
                              std::end(kIgnoredButAnswered);
        table.add(action, [answered](Dictionary&) { return answered ? 1 : -1; });
    }
    table.addResultTables(kResultTables);
    // Paid searches and the fortune dice's reroll: posted whatever the result, the spend
    // booked on success.
    for (const char* action : {"do_space_find", "buy_space_find_count", "reroll"}) {
        table.add(action, [action](Dictionary& reply) {
            if (codeOf(reply) == 6) UserinfoModel::getInstanceModel()->clearWillSpend();
            engine::post(action, &reply);
            return 1;
        });
    }
    // The falling sky's blow: posted whatever the result, the spend booked for a blow that
    // took place (6 a success, 1 a failure), whatever screen is on top.
    table.add("goad", [](Dictionary& reply) {
        const int code = codeOf(reply).value_or(-1);
        if (code == 6 || code == 1) UserinfoModel::getInstanceModel()->clearWillSpend();
        engine::post("goad", &reply);
        return 1;
    });

    using Member = int (Module_Mobile::*)(Dictionary&);
    static const std::pair<const char*, Member> kMembers[] = {
        {"assistant_login", &Module_Mobile::procAssistant_login},
        {"get_player_info", &Module_Mobile::procGet_player_info},
        {"server_time", &Module_Mobile::procServer_time},
        {"another_login_notify", &Module_Mobile::procAnother_login_notify},
        {"get_stone", &Module_Mobile::procGet_stone},
        {"get_player_grid_info", &Module_Mobile::procGet_player_grid_info},
        {"is_can_get_camp_salary", &Module_Mobile::procIs_can_get_camp_salary},
        {"get_hero_max_lock", &Module_Mobile::procGet_hero_max_lock},
        {"peach_info", &Module_Mobile::procPeach_info},
        {"get_xun_xian_ling_number", &Module_Mobile::procGet_xun_xian_ling_number},
        {"get_buy_power_data", &Module_Mobile::procGet_buy_power_data},
        {"notify_player_data", &Module_Mobile::procNotify_player_data},
        {"get_player_ingot", &Module_Mobile::procGet_player_ingot},
        {"get_player_moral_info", &Module_Mobile::procGet_player_moral_info},
        {"get_game_function_list", &Module_Mobile::procGet_game_function_list},
        {"buy_power", &Module_Mobile::procBuy_power},
        {"get_player_pack_item_list", &Module_Mobile::procGet_player_pack_item_list},
        {"get_player_warehouse_grids", &Module_Mobile::procGet_player_warehouse_grids},
        {"start_hero_practice", &Module_Mobile::procStart_hero_practice},
        {"notify_hero_rank_report", &Module_Mobile::procNotify_hero_rank_report},
        {"up_super_deploy", &Module_Mobile::procUp_super_deploy},
        {"down_super_deploy", &Module_Mobile::procDown_super_deploy},
        {"receive_player_delay_notify_message", &Module_Mobile::procReceive_player_delay_notify_message},
        {"player_get_super_gift", &Module_Mobile::procPlayer_get_super_gift},
        {"get_player_camp_salary", &Module_Mobile::procGet_player_camp_salary},
        {"get_day_stone", &Module_Mobile::procGet_day_stone},
        {"player_get_xian_ling_gift", &Module_Mobile::procPlayer_get_xian_ling_gift},
        {"feed_pet_animal", &Module_Mobile::procFeed_pet_animal},
        {"incense", &Module_Mobile::procIncense},
        {"faction_incense", &Module_Mobile::procFaction_incense},
        {"get_peach", &Module_Mobile::procGet_peach},
        {"harvest", &Module_Mobile::procHarvest},
        {"get_moral_award", &Module_Mobile::procGet_moral_award},
    };
    table.addMembers<Module_Mobile>(*this, kMembers);
}
