// The replies of the gods-and-demons arena that are data.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_player_st_super_sport"},
    {"stss_challenge_list"},
    {"clear_stss_cd_time"},
};

// Keyed by result code: 0 posts the reply to its observers, after a success message for the
// purchase, while 30 shows the message about ingots and posts nothing.
const ResultTable kCrossResults[] = {
    {"refresh_stss_challenge_list",  // 16
     {{0, {post("refresh_stss_challenge_list")}}, {30, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"buy_stss_challenge_times",  // 17
     {{0, {show("CHENG_GONG"), post("buy_stss_challenge_times")}}, {30, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

// Registration happens during static initialisation; the constant exists only to run the call.
const bool kCrossRows [[maybe_unused]] =
    registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts, .results = kCrossResults});

}  // namespace
