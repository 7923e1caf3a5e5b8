// The replies of the chaos-void beast hunt.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"get_player_space_find_info"},
    {"get_space_find"},
    {"get_player_chaos_pack"},
};

/// The paid searches: posted whatever the result, the spend booked on success.
const CodeRow kCode[] = {
    {"do_space_find", [](Dictionary& reply) { return postBookingSpendOnSuccess("do_space_find", reply); }},
    {"buy_space_find_count",
     [](Dictionary& reply) { return postBookingSpendOnSuccess("buy_space_find_count", reply); }},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .code = kCode});

}  // namespace
