// The replies of the fortune dice.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"get_roll_cake_count", "roll_cake_count"},
    {"get_roll_cake_award", "roll_cake_award"},
    {"get_roll_cake_state", "roll_cake_state"},
    {"get_player_state_point_info", "player_state_point_info"},
};

const ResultTable kResults[] = {
    {"roll",  // 36
     {{6, {post("roll")}},
      {10, {show("message_content_INSUFFICIENT_INGOT"), postNothing("roll_refused")}},
      {75, {show("ZCSF_FAILED"), postNothing("roll_refused")}},
      // Any other answer, a reply cut short too, is refused as well: a run waiting on it ends.
      {kAnyOtherCode, {postNothing("roll_refused")}}}},
};

/// The reroll: posted whatever the result, the spend booked on success.
const CodeRow kCode[] = {
    {"reroll", [](Dictionary& reply) { return postBookingSpendOnSuccess("reroll", reply); }},
};

const bool kRows [[maybe_unused]] =
    registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults, .code = kCode});

}  // namespace
