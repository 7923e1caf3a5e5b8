// The replies of the gods-and-demons bets.

#include "protocol/Module_St_mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kCrossPosts[] = {
    {"get_stss_race_bet"},
    {"get_stss_race_list"},
    {"get_stss_player_bet"},
};

// Only result 0 also posts "stss_bet"; the refusals just show their text.
const ResultTable kCrossResults[] = {
    {"stss_bet",  // 23
     {{0, {say("支持成功"), post("stss_bet")}},
      {59, {say("重复下注")}},
      {62, {say("无效赛程")}},
      {63, {say("铜钱不足")}}}},
};

// Initialising this constant registers the tables at program start, so they must be defined above
// it.
const bool kCrossRows [[maybe_unused]] =
    registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts, .results = kCrossResults});

}  // namespace
