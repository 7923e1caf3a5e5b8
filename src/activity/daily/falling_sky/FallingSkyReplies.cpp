// The replies of the falling-sky draw.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"open_find_immortal"},
    {"start_find_immortal"},
    {"goad"},
};

const ResultTable kResults[] = {
    {"pickup_award",  // 72
     {{1, {show("socket_model_PICKUP_AWARD_FAILED")}}, {6, {post("pickup_award")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
