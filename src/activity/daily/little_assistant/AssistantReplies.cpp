// The replies of the little assistant.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"info_assistant"},
};

// Each result code of the claim has its own action: 6 posts the success notice, while the other
// four show a text that says why nothing was given.
const ResultTable kResults[] = {
    {"get_award_assistant",  // 79
     {{6, {post("get_award_assistant_sucess")}},
      {19, {show("bei_bao_PACK_FULL")}},
      {106, {show("message_content_NOT_ENOUGH_VIP_LEVEL")}},
      {115, {show("xiao_ZS_NOT_ENOUGH_NUM")}},
      {116, {show("xiao_ZS_HAVE_DONE")}}}},
};

// Initialising this constant registers both tables under the module's id.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
