// The replies of the cornucopia.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ResultTable kResults[] = {
    {"agate_list",  // 146
     {{1, {show("ju_bao_peng_zhao_cai_FAILED")}}, {6, {post("agate_list")}}}},
    {"agate_use",  // 147
     {{1, {show("socket_model_AGATE_USE_FAILED")}},
      {6, {bookSpend, post("agate_use")}},
      {115, {show("socket_model_jixinggaozhao_NO_ENOUGH_TIMES")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.results = kResults});

}  // namespace
