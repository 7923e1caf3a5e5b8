// The processors of module "st_mobile": replies posted as they came, result codes as data,
// and the cross-server login, arena awards and practice rooms.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyText.h"

using engine::Dictionary;
using namespace replies;

namespace {

using PostRow = ProcessorTable::PostRow;

const PostRow kPosts[] = {
    {"get_st_take_bible_info", notice::kScriptureEscortInfo},
    {"get_sttb_recent_rob_player", notice::kRecentRobbers},
    {"get_st_super_sport_status"},
    {"get_player_st_super_sport"},
    {"stss_challenge_list"},
    {"clear_stss_cd_time"},
    {"get_player_stss_group_score"},
    {"get_stss_score_rank"},
    {"get_stss_race_bet"},
    {"get_stss_race_list"},
    {"get_stss_player_bet"},
    {"sttb_deeds_so_activity"},
    {"get_sttb_recent_rob_player_new", notice::kRecentRobbers},      // the older action's screens
    {"get_st_take_bible_info_new", notice::kScriptureEscortInfo},   // take the newer replies
    {"daoyuan_shop_item_list"},
    {"get_st_practice_room_info"},
    {"st_practice_sit_down"},
    {"buy_st_practice_rob_times"},
    {"get_st_practice_room_exp"},
    {"player_leave_st_practice_seat"},
    {"get_st_union_donate_list"},
    {"st_union_donate"},
    {"notify_get_st_union_shop_info", "get_st_union_shop_info"},
    {"notify_st_union_shop_exchange", "st_union_shop_exchange"},
    {"get_st_union_tree_info"},
    {"choose_wish_item"},
    {"start_bless"},
    {"player_get_tree_gift"},
    {"need_bless_player"},
    {"bless_st_union_player"},
    {"notify_get_player_st_union_info", "get_player_st_union_info"},  // the home hub's alliance level
};

/// The rob answers of both escort versions.
const std::vector<Outcome> kRobOutcomes = {
    {0, {post(notice::kScriptureRob)}},
    {12, {show("HSQJ_xianjie_STM_REROB")}},
    {13, {show("HSQJ_xianjie_STM_PROTECT_TIME")}},
    {14, {show("HSQJ_xianjie_STM_FULL_ROB_COUNT")}},
    {15, {show("HSQJ_xianjie_STM_INVALID_PLAYER_ID")}},
    {16, {show("HSQJ_xianjie_STM_HAVE_CD_TIME")}},
    {17, {show("HSQJ_xianjie_STM_BE_ROB_ALL")}},
};

/// The actions whose whole answer is their result code; 0 is success throughout.
const ResultTable kResultTables[] = {
    {"refresh_st_take_bible",  // 3
     {{0, {post("refresh_st_take_bible")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {9, {show("HSQJ_xianjie_STM_TAKING_STATUS")}}}},
    {"buy_sttb_protection",  // 4
     {{0, {post("buy_sttb_protection")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {10, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}}}},
    {"buy_sttb_bless",  // 5
     {{0, {post("buy_sttb_bless")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {10, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}}}},
    {"start_st_take_bible",  // 6
     {{0, {post("start_st_take_bible")}},
      {9, {show("HSQJ_xianjie_STM_TAKING_STATUS2")}},
      {11, {show("HSQJ_xianjie_STM_FULL_TAKE_COUNT")}}}},
    {"st_take_bible_rob", kRobOutcomes},  // 8
    {"st_take_bible_rob_new", kRobOutcomes},  // 27
    {"sttb_quickly",  // 9
     {{0, {post("sttb_quickly")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {10, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}},
      {18, {show("HSQJ_xianjie_STM_INVALID_TYPE")}}}},
    {"buy_sttb_rob_times",  // 10
     {{0, {bookSpend, post("buy_sttb_rob_times")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"refresh_stss_challenge_list",  // 16
     {{0, {post("refresh_stss_challenge_list")}},
      {30, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"buy_stss_challenge_times",  // 17
     {{0, {show("CHENG_GONG"), post("buy_stss_challenge_times")}},
      {30, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"stss_bet",  // 23
     {{0, {say("支持成功"), post("stss_bet")}},
      {59, {say("重复下注")}},
      {62, {say("无效赛程")}},
      {63, {say("铜钱不足")}}}},
    {"buy_daoyuan_shop_item",  // 30
     {{0, {show("socket_model_ADD_GRIDS_PACK_ACTION_SUCCESS"), post("buy_daoyuan_shop_item")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {64, {show("SMSR_LUCKY_NPC_ITEM_NO_EXIST")}},
      {65, {show("DAO_YUAN_BU_ZU")}},
      {66, {show("LA_BA_SHANG_XIAN")}},
      {67, {show("WEI_ZHI_CUO_WU")}},
      {68, {show("bei_bao_PACK_FULL")}}}},
};

UserinfoModel* model() { return UserinfoModel::getInstanceModel(); }

/// "text+number", the pieces of the arena's award messages.
std::string plus(const char* key, long long amount) { return textFor(key) + "+" + longLongToString(amount); }

}  // namespace

std::span<const ResultTable> Module_St_mobile::resultTables() { return kResultTables; }

int Module_St_mobile::procGet_st_login_info(Dictionary& reply) {
    PINetwork::getInstance()->connectToSTHost(reply);
    return 1;
}

int Module_St_mobile::procSt_login(Dictionary& reply) {
    // Only what the answer carries is stored: a short answer must not reset the player id or
    // the clock pair to 0. The device clock is taken with the server's.
    if (reply.has("st_player_id")) model()->setst_player_id(reply.i32("st_player_id"));
    if (reply.has("server_time")) {
        model()->setserver_time(reply.i32("server_time"));
        model()->setlocal_time(static_cast<std::int32_t>(engine::Clock::shared().wallSeconds()));
    }
    static const std::vector<Outcome> outcomes = {
        {0, {post("st_login")}},
        {1, {show("HSQJ_xianjie_STM_FAILED")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_St_mobile::procStss_challenge(Dictionary& reply) {
    constexpr int kWon = 0, kLost = 25;
    const std::optional<int> result = codeOf(reply);
    if (result == kWon || result == kLost) {
        // The coins and dao yuan are unsigned 32-bit and the score unsigned 16-bit.
        const std::string content = plus("user_coin", reply.u32("award_coin")) + " " +
                                    plus("user_fame", reply.u8("award_fame")) + " " +
                                    plus("XUE_MAI_JING_HUA", reply.u8("award_blood_essence")) + " " +
                                    plus("HSQJ_dao_yuan", reply.u32("award_dao_yuan")) + " " +
                                    plus("BPJXGZ_jifen", reply.u16("award_score"));
        Dictionary* message = Dictionary::create();
        message->set("showMessageTitel", engine::box(textFor(*result == kWon ? "TIAO_ZHAN_CHENG_GONG" : "TIAO_ZHAN_SHI_BAI")));
        message->set("showMessageContent", engine::box(content));
        for (const auto& [key, value] : message->items()) engine::logf("%s:%s", key.c_str(), engine::textOf(value.get()).c_str());
        engine::post("showMessageWithTitel", message);
        engine::post("stss_challenge", message);
        return 1;
    }
    static const std::vector<Outcome> outcomes = {
        {26, {show("HSQJ_xianjie_STM_BE_ROB_ALL")}},
        {27, {show("YI_JING_TIAO_ZHAN_GUO")}},
        {28, {show("JI_FEN_SAI_JIE_SU")}},
        {29, {show("MEI_YOU_TIAO_ZHAN_CI_SHU")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_St_mobile::procGet_stss_rank_award(Dictionary& reply) {
    static const std::vector<Outcome> outcomes = {
        {0, {call([](Dictionary& r) {
                 // The coins are unsigned 32-bit, the fame and blood awards unsigned 16-bit.
                 showMessage(plus("user_coin", r.u32("award_coin")) + " " + plus("user_fame", r.u16("award_fame")) + " " +
                             plus("XUE_MAI_JING_HUA", r.u16("award_blood")));
             }),
             post("get_stss_rank_award")}},
        {25, {show("LING_QU_JIANG_LI_SHI_BAI")}},
    };
    runOutcome(outcomes, reply);
    return 1;
}

int Module_St_mobile::procGet_st_practice_rooms(Dictionary& reply) {
    engine::post("get_st_practice_rooms", &reply);
    handToScene(SCENE_PRACTICE_ROOMS, DATA_PRACTICE_ROOMS, reply);
    return 1;
}

void Module_St_mobile::addProcessors() {
    ProcessorTable& table = processors_;
    table.clear();
    table.addPosts(kPosts);
    table.addResultTables(kResultTables);
    using Member = int (Module_St_mobile::*)(Dictionary&);
    static const std::pair<const char*, Member> kMembers[] = {
        {"get_st_login_info", &Module_St_mobile::procGet_st_login_info},
        {"st_login", &Module_St_mobile::procSt_login},
        {"stss_challenge", &Module_St_mobile::procStss_challenge},
        {"get_stss_rank_award", &Module_St_mobile::procGet_stss_rank_award},
        {"get_st_practice_rooms", &Module_St_mobile::procGet_st_practice_rooms},
    };
    table.addMembers<Module_St_mobile>(*this, kMembers);
}
