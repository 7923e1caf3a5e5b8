// The processors of module "st_mobile" that the shared layers own: the home hub's alliance
// level, the cross-server login, arena awards and practice rooms. A feature keeps its own
// actions' rows in its own folder (protocol/ReplyRows.h).

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "link/PINetwork.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"
#include "protocol/ReplyText.h"

using engine::Dictionary;
using namespace replies;

namespace {

using PostRow = ProcessorTable::PostRow;

const PostRow kPosts[] = {
    {"notify_get_player_st_union_info", "get_player_st_union_info"},  // the home hub's alliance level
};

UserinfoModel* model() { return UserinfoModel::getInstanceModel(); }

/// "text+number", the pieces of the arena's award messages.
std::string plus(const char* key, long long amount) { return textFor(key) + "+" + longLongToString(amount); }

}  // namespace

std::vector<const ResultTable*> Module_St_mobile::resultTables() { return registeredResultTables(kModuleId); }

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
        const std::string content =
            plus("user_coin", reply.u32("award_coin")) + " " + plus("user_fame", reply.u8("award_fame")) + " " +
            plus("XUE_MAI_JING_HUA", reply.u8("award_blood_essence")) + " " +
            plus("HSQJ_dao_yuan", reply.u32("award_dao_yuan")) + " " + plus("BPJXGZ_jifen", reply.u16("award_score"));
        Dictionary* message = Dictionary::create();
        message->set("showMessageTitel",
                     engine::box(textFor(*result == kWon ? "TIAO_ZHAN_CHENG_GONG" : "TIAO_ZHAN_SHI_BAI")));
        message->set("showMessageContent", engine::box(content));
        for (const auto& [key, value] : message->items())
            engine::logf("%s:%s", key.c_str(), engine::textOf(value.get()).c_str());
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
        {0,
         {call([](Dictionary& r) {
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
    using Member = int (Module_St_mobile::*)(Dictionary&);
    static const std::pair<const char*, Member> kMembers[] = {
        {"get_st_login_info", &Module_St_mobile::procGet_st_login_info},
        {"st_login", &Module_St_mobile::procSt_login},
        {"stss_challenge", &Module_St_mobile::procStss_challenge},
        {"get_stss_rank_award", &Module_St_mobile::procGet_stss_rank_award},
        {"get_st_practice_rooms", &Module_St_mobile::procGet_st_practice_rooms},
    };
    table.addMembers<Module_St_mobile>(*this, kMembers);
    addRegisteredRows(kModuleId, table);
}
