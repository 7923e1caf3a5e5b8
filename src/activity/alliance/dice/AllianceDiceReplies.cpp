// The replies of the alliance dice.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// The dice screen observes both names and the ranking observes the second as well, so a name
// changed here must change there too.
const ProcessorTable::PostRow kPosts[] = {
    {"faction_roll_cake_remain_times"},
    {"faction_roll_cake_info"},
};

// Result 6 is the code whose row posts "roll_cake" to the dice screen; 109 and 110 list a message
// instead.
const ResultTable kResults[] = {
    {"roll_cake",  // 68
     {{6, {post("roll_cake")}},
      {109, {show("socket_model_jixinggaozhao_NO_ENOUGH_TIMES")}},
      {110, {show("socket_model_jixinggaozhao_AWARDING_ROLL_CAKE")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
