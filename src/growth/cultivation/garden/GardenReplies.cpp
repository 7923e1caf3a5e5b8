// The replies of the herbal garden and its coin tree.

#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// These replies are listed by name alone, without result codes or actions of their own.
const ProcessorTable::PostRow kPosts[] = {
    {"get_farmlandinfo_list"},
    {"get_player_roleinfo_list"},
    {"get_herbs_seed"},
    {"buy_coin_tree_count_info"},
};

// Each row ties a reply's name to its result codes, and each code to the actions for it. The
// numbers match GardenResult: 6 is success, the others pick a message to show. Both planting
// replies post the same notice on success and differ only in the text for 132.
const ResultTable kResults[] = {
    {"refresh_herbs_seed",  // 86
     {{6, {post("refresh_herbs_seed"), bookSpend}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {129, {show("YYZZ_TOP_HERBS")}}}},
    {"get_top_herbs_seed",  // 87
     {{6, {post("get_top_herbs_seed")}},
      {10, {show("message_content_INSUFFICIENT_INGOT")}},
      {130, {show("YYZZ_IS_TOP_HERBS")}}}},
    {"plant_herbs",  // 88
     {{6, {post(notice::kPlantHerbs)}},
      {131, {show("YYZZ_xian_lu_bu_zhu")}},
      {132, {show("XIAN_LING_ZHONG_ZI_BU_ZU")}}}},
    {"clear_farmland_cd",  // 93
     {{6, {bookSpend, post("clear_farmland_cd")}}, {139, {show("message_content_INSUFFICIENT_INGOT")}}}},
    {"buy_coin_tree_count",  // 104
     {{6, {post("buy_coin_tree_count"), bookSpend}},
      {139, {show("message_content_INSUFFICIENT_INGOT")}},
      {150, {show("message_content_gou_mai_ci_shu_bu_gou")}}}},
    {"plant_herbs_new",  // 107
     {{6, {post(notice::kPlantHerbs)}},
      {131, {show("YYZZ_xian_lu_bu_zhu")}},
      {132, {show("socket_model_NO_ENOUGHT_XIANLING_TREE_COUNT")}}}},
};

// Initialising this constant registers the tables when the program loads. It stands below them
// because objects in one source file are initialised in order of definition.
const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults});

}  // namespace
