#pragma once
// Module 100 "mobile": its request builders and its reply processors.
//
// Most processors are data: a notification to post, a scene to hand the reply to, or a table
// of result codes (MobileReplies.cpp for the shared layers' actions, a registration in each
// feature's folder for its own, protocol/ReplyRows.h). The members below are the processors that do more:
// the game login, the player's values and the server clock, hero sweeps, gifts, awards and
// mail notices.

#include <vector>

#include "engine/core/Object.h"
#include "protocol/ProcessorTable.h"
#include "protocol/RequestBuilders.h"
#include "protocol/ResultTable.h"

class Module_Mobile : public engine::Object, public MobileRequests {
public:
    static constexpr int kModuleId = 100;
    static Module_Mobile* getInstance();
    ProcessorTable& processors() { return processors_; }

    /// Fills the processor table with every processor of the module (done at creation; a test
    /// that cleared the table calls it again).
    void addProcessors();
    /// The result-code tables, the module's own and the features', for checks over all of them.
    static std::vector<const replies::ResultTable*> resultTables();

    /// Non-zero while the silent re-login that a first refused game login started is under way.
    static inline int loginfailTimes = 0;

    using Dictionary = engine::Dictionary;

    // The game login and the player's values.
    int procAssistant_login(Dictionary& reply);
    int procGet_player_info(Dictionary& reply);
    int procServer_time(Dictionary& reply);
    int procAnother_login_notify(Dictionary& reply);
    int procGet_stone(Dictionary& reply);
    int procGet_player_grid_info(Dictionary& reply);
    int procIs_can_get_camp_salary(Dictionary& reply);
    int procGet_hero_max_lock(Dictionary& reply);
    int procPeach_info(Dictionary& reply);
    int procGet_xun_xian_ling_number(Dictionary& reply);
    int procGet_buy_power_data(Dictionary& reply);
    int procNotify_player_data(Dictionary& reply);
    int procGet_player_ingot(Dictionary& reply);
    int procGet_player_moral_info(Dictionary& reply);
    int procGet_game_function_list(Dictionary& reply);
    int procBuy_power(Dictionary& reply);

    // Bag and warehouse lists, hero sweeps, formation slots.
    int procGet_player_pack_item_list(Dictionary& reply);
    int procGet_player_warehouse_grids(Dictionary& reply);
    int procStart_hero_practice(Dictionary& reply);
    int procNotify_hero_rank_report(Dictionary& reply);
    int procUp_super_deploy(Dictionary& reply);
    int procDown_super_deploy(Dictionary& reply);

    // Mail notices, gifts and awards.
    int procReceive_player_delay_notify_message(Dictionary& reply);
    int procPlayer_get_super_gift(Dictionary& reply);
    int procGet_player_camp_salary(Dictionary& reply);
    int procGet_day_stone(Dictionary& reply);
    int procPlayer_get_xian_ling_gift(Dictionary& reply);
    int procFeed_pet_animal(Dictionary& reply);
    int procIncense(Dictionary& reply);
    int procFaction_incense(Dictionary& reply);
    int procGet_peach(Dictionary& reply);
    int procHarvest(Dictionary& reply);
    int procGet_moral_award(Dictionary& reply);

    /// The second processor of "get_courtyard_pet_list": posts "all_pet_list".
    int petTask_all_pet_List(Dictionary& reply);

private:
    Module_Mobile();
    ProcessorTable processors_{kModuleId};
};

/// Hands a pet call reply to the scene on screen, as the module's processor of
/// "courtyard_pet_call" does; kept for callers outside the dispatcher.
int procCourtyard_pet_call(engine::Dictionary& reply);
