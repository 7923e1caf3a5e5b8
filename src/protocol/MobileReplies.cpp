// The processors of module "mobile" that are data and belong to the shared layers (the login,
// the player, mail, awards and the home hub): replies that are only posted, replies that need
// nothing, and the result codes of the actions whose whole answer is a switch on their code.
// A feature keeps its own actions' rows in its own folder (protocol/ReplyRows.h).
// addProcessors() puts these, the member processors and the features' rows into the module's
// processor table.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

using PostRow = ProcessorTable::PostRow;

const PostRow kPosts[] = {
    // Posted under the action's name.
    {"get_server_faction_war_sign_up_state"},
    {"get_player_rob_times"},
    {"get_player_addition_status"},
    {"get_take_bible_refresh_price"},
    {"get_player_remain_rune_count"},
    {"get_player_gift_all_info"},
    {"game_function_end_gift"},
    {"end_gift_random_award"},
    {"is_player_get_xian_ling_gift"},
    {"is_can_get_camp_salary_new"},
    {"get_stone_new"},
    // Posted under a name of their own.
    {"get_player_super_gift", "getGiftList"},
    {"get_take_bible_info_new", "fetchInfo"},
};

/// Replies the companion takes no action on.
const char* const kIgnored[] = {
    "cancel_practice",
    "auth_token",
    "sign_up_faction_war",
    "get_top_war_step",
    "get_faction_war_state",
    "start_take_bible",
    "get_take_bible_info",
    "refresh",
    "buy_protection",
    "rob",
    "notify_take_bible",
    "notify_kill_monster",
    "lucky_shop_item_list",
    "buy_lucky_shop_item",
    "refresh_lucky_shop",
    "check_role_state",
    "harvest_check_remain_exp",
    "get_simple_farmlandinfo",
    "take_bible_buy_bless",
    "take_bible_quickly",
    "get_travel_activity_info",
    "get_travel_event_and_answer",
    "answer_travel_event",
    "cancel_travel_cd",
    "coin_tree_count_notify",
    "get_player_role_exclusive_artifact_info",
    "upgrade_level",
    "upgrade_stage",
    "close_seal_satan",
    "get_the_total_num_by_item_id",
    "get_player_coins",
};
/// Of those, the one whose processor reports having acted (nothing reads it).
const char* const kIgnoredButAnswered[] = {"get_top_war_step"};

/// The actions whose whole answer is their result code.
const ResultTable kResultTables[] = {
    {"get_game_function_end_gift",  // 151
     {{6, {post("get_game_function_end_gift")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {158, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}}}},
};

}  // namespace

std::vector<const ResultTable*> Module_Mobile::resultTables() {
    std::vector<const ResultTable*> tables;
    for (const ResultTable& t : kResultTables) tables.push_back(&t);
    for (const ResultTable* t : registeredResultTables(kModuleId)) tables.push_back(t);
    return tables;
}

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
    for (const char* action : kIgnored) {
        const bool answered =
            std::find_if(std::begin(kIgnoredButAnswered), std::end(kIgnoredButAnswered),
                         [&](const char* a) { return std::string_view(a) == action; }) != std::end(kIgnoredButAnswered);
        table.add(action, [answered](Dictionary&) { return answered ? 1 : -1; });
    }
    table.addResultTables(kResultTables);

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
    addRegisteredRows(kModuleId, table);
}
