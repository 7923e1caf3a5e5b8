// The replies of the scripture escort.

#include "protocol/Module_St_mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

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

// Each row names an action and the notice its reply posts; "sttb_deeds_so_activity" names no
// notice of its own. The old and new versions of an action share one notice, so a screen observes
// a single name whichever version was answered.
const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_st_take_bible_info", notice::kScriptureEscortInfo},
    {"get_sttb_recent_rob_player", notice::kRecentRobbers},
    {"sttb_deeds_so_activity"},
    {"get_sttb_recent_rob_player_new", notice::kRecentRobbers},  // the older action's screens
    {"get_st_take_bible_info_new", notice::kScriptureEscortInfo},  // take the newer replies
};

// Each row gives an action its result codes, and each code its steps. A code's text can depend on
// the action: 9 has one message for the refresh and another for the start. Both rob actions use
// kRobOutcomes, so a change there affects both. For the purchase of robberies, bookSpend is listed
// ahead of the notice.
const ResultTable kCrossResults[] = {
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
     {{0, {bookSpend, post("buy_sttb_rob_times")}}, {8, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

// Nothing reads this constant; initialising it is what registers the tables. It has to stay below
// them, because objects in one source file are initialised in the order of their definition, and
// kCrossResults in turn needs kRobOutcomes above it.
const bool kCrossRows [[maybe_unused]] =
    registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts, .results = kCrossResults});

}  // namespace
