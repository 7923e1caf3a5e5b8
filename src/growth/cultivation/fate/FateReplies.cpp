// The replies of fate hunting.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// Both replies go out under their own names, which the fate scenes observe.
const ProcessorTable::PostRow kPosts[] = {
    {"get_fate_bag_list"},
    {"get_fate_npc"},
};

// A full bag (198) still posts auto_appoint_fate_npc, so the hunting scene lists the fates the
// reply carries. Too few coins (111) shows a message and leaves the scene as it was.
const ResultTable kResults[] = {
    {"appoint_fate_npc",  // 144
     {{6, {show("lie_ming_SUCCESS"), post("appoint_fate_npc")}},
      {111, {show("lie_ming_NOT_ENOUGH_COIN")}},
      {197, {show("lie_ming_INVALID_FATE_NPC_ID")}},
      {198, {show("lie_ming_FATE_PACK_FULL")}}}},
    {"auto_appoint_fate_npc",  // 145
     {{6, {show("lie_ming_SUCCESS"), post("auto_appoint_fate_npc")}},
      {111, {show("lie_ming_NOT_ENOUGH_COIN")}},
      {198, {show("lie_ming_FATE_PACK_FULL"), post("auto_appoint_fate_npc")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
