// The replies of the falling-sky draw.

#include "engine/core/Notifications.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"open_find_immortal"},
    {"start_find_immortal"},
};

const ResultTable kResults[] = {
    {"pickup_award",  // 72
     {{1, {show("socket_model_PICKUP_AWARD_FAILED")}}, {6, {post("pickup_award")}}}},
};

/// The blow: posted whatever the result, the spend booked for a blow that took place (6 a
/// success, 1 a failure), whatever screen is on top.
const CodeRow kCode[] = {
    {"goad",
     [](Dictionary& reply) {
         const int code = codeOf(reply).value_or(-1);
         if (code == 6 || code == 1) UserinfoModel::getInstanceModel()->clearWillSpend();
         engine::post("goad", &reply);
         return 1;
     }},
};

const bool kRows [[maybe_unused]] =
    registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults, .code = kCode});

}  // namespace
