// The replies of the monthly sign-in.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// Its name is the one SignInScene observes for the info reply.
const ProcessorTable::PostRow kPosts[] = {
    {"get_sign_in_info"},
};

// Only result 6 posts to the scene, which then redraws; the other results listed just show a text.
// The make-up's success also lists bookSpend.
const ResultTable kResults[] = {
    {"player_sign_in",  // 171
     {{1, {show("QIAN_DAO_SHI_BAI")}},
      {6, {show("QIAN_DAO_CHENG_GONG"), post("player_sign_in")}},
      {221, {show("YI_JING_QIAN_DAO")}}}},
    {"player_repair_sign_in",  // 172
     {{1, {show("QIAN_DAO_SHI_BAI")}},
      {6, {bookSpend, show("QIAN_DAO_CHENG_GONG"), post("player_repair_sign_in")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

// Nothing reads the constant: its initializer registers the tables.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
