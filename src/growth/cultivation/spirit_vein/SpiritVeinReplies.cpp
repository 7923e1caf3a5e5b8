// The replies of the spirit vein.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"nimbus_info"},
};

// Result 6 is the one row that posts the reply on; the other four show a text key.
const ResultTable kResults[] = {
    {"gather_nimbus",  // 139
     {{1, {show("ling_mai_FAILED")}},
      {6, {bookSpend, post("gather_nimbus")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {193, {show("ling_mai_NOT_ENOUGH_LEVEL")}},
      {194, {show("ling_mai_NOT_ENOUGH_TIME")}}}},
};

// The constant exists for its initializer: the registration runs during static initialization, so
// no function has to call it.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
