// The replies of the town missions and their sweeps.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// The second row also gives the string heroMissionList; the first leaves the fields after its name
// at their defaults.
const ProcessorTable::PostRow kPosts[] = {
    {"get_buy_hero_challenge_info"},
    {"get_hero_mission_list", "heroMissionList"},
};

/// Replies taken no action on.
const char* const kIgnored[] = {"set_auto_sale_item", "cancel_auto_sale_item", "hero_quickly"};

// The codes repeat SweepResult of MissionRules.h as bare numbers (6, 7, 8, 9, 10, 85), so a change
// there has to be made here too. The practise_notify row differs: it also names the field
// notify_type.
const ResultTable kResults[] = {
    {"start_practice",  // 2
     {{6, {post("missionResult")}},
      {7, {show("message_content_ti_li_bu_zu"), postNothing("hyposthenia")}},
      {8, {show("fu_ben_BAG_FULL")}},
      {9, {show("fu_ben_NOT_ENOUGH_POWER")}}}},
    {"quickly",  // 6
     {{10, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"practise_notify",  // 7
     {{12, {post("missionResultData")}}},
     "notify_type"},
    {"buy_hero_challenge",  // 106
     {{6, {post("buy_hero_challenge"), bookSpend}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {85, {show("message_content_gou_mai_ci_shu_bu_gou")}}}},
};

// Initialising this constant performs the registration; nothing reads it, hence maybe_unused.
const bool kRows [[maybe_unused]] =
    registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .ignored = kIgnored, .results = kResults});

}  // namespace
