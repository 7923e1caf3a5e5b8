// The replies of the peach picking.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"player_get_peach_info"},
};

// Result 6 posts buy_monkeysSuccess, which PickXiantaoScene observes to raise its count; result 75
// just shows a text, so no count on the screen changes.
const ResultTable kResults[] = {
    {"buy_monkeys",  // 59
     {{6, {bookSpend, show("socket_model_ZHDS_SUCCESS"), post("buy_monkeysSuccess")}},
      {75, {show("socket_model_ZHDS_FAILURE")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
