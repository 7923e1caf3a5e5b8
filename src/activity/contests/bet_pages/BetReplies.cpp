// The replies of the contests' bet pages.

#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// These names must match the strings the bet pages observe, such as "get_twin_dragons_bet" in
// SLHBetActionScene.
const ProcessorTable::PostRow kPosts[] = {
    {"get_server_war_bet"},
    {"get_twin_dragons_bet"},
    {"get_new_top_war_bet"},
};

// Code 6 is the one result that also posts a notice, and all three contests post the same one; the
// other codes only show a text.
const ResultTable kResults[] = {
    {"bet_server_war",  // 158
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
    {"bet_twin_dragons",  // 160
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
    {"bet_new_top_war",  // 169
     {{6, {show("XIA_ZHU_CHENG_GONG"), post(notice::kBetServerWar)}},
      {111, {show("lie_yao_NO_ENOUGH_COIN")}},
      {216, {show("CHONG_FU_XIA_ZHU")}},
      {217, {show("WU_XIAO_SAI_CHENG")}}}},
};

// Exists for its initializer, which registers both tables during static initialization; nothing
// reads the value.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
