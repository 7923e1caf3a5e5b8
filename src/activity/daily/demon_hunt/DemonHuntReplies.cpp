// The replies of the demon hunt.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"open_hunt_demon"},
};

const ResultTable kResults[] = {
    {"hunt_demon",  // 141
     {{6, {bookSpend, post("hunt_demon")}},
      {19, {show("bei_bao_PACK_FULL")}},
      {109, {show("lie_yao_NO_ENOUGH_TIMES")}},
      {186, {show("message_content_INSUFFICIENT_INGOT")}},
      {195, {show("lie_yao_NO_ENOUGH_COIN")}},
      {196, {show("lie_yao_NO_ENOUGH_TIMES")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
