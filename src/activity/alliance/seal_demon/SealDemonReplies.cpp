// The replies of seal the demon.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// All three are posted under their own names, which SealTheMagicScene observes.
const ProcessorTable::PostRow kPosts[] = {
    {"seal_satan_join_notify"},
    {"seal_satan_award_notify"},
    {"seal_satan_member_list"},
};

// Each result code leads to its own actions. Only the successes, 161 for a join and 165 for a
// call, post a notification and run bookSpend; the other codes just show a message. An observer of
// these two names therefore hears of a success and need not look at the code again.
const ResultTable kResults[] = {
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
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
