// The replies of the mysterious merchant's store and the cross-server store.

#include "protocol/Module_Mobile.h"
#include "protocol/Module_St_mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

// The requested list and the server's automatic refresh post the same notice, so both reach the
// scene through one observer.
const ProcessorTable::PostRow kPosts[] = {
    {"get_player_resource"},
    {"get_lucky_store_item_list", notice::kLuckyShopItemList},
    {"notify_auto_refresh_lucky_store", notice::kLuckyShopItemList},
};

// Each result code maps to its actions. Only 175 books the spending and posts the success notice,
// so an offer is marked as bought on that code alone; the other codes listed just show a text.
const ResultTable kResults[] = {
    {"buy_lucky_store_item",  // 124
     {{175, {bookSpend, post("buy_lucky_shop_item_sucess")}},
      {176, {show("SMSR_LUCKY_NPC_NO_EXIST")}},
      {177, {show("SMSR_LUCKY_NPC_ITEM_NO_EXIST")}},
      {178, {show("SMSR_LUCKY_ITEM_ALREADY_BOUGHT")}},
      {179, {show("SMSR_LUCKY_NO_FREE_GRID")}},
      {180, {show("lie_yao_NO_ENOUGH_COIN")}},
      {181, {show("message_content_INSUFFICIENT_INGOT")}}}},
};

/// Taken no action on, answered as acted on (nothing reads it).
const CodeRow kCode[] = {
    {"close_lucky_store_panel", [](Dictionary&) { return 1; }},
    {"lucky_store_online", [](Dictionary&) { return 1; }},
};

const ProcessorTable::PostRow kCrossPosts[] = {
    {"daoyuan_shop_item_list"},
};

// Here 0 is the success code: it shows a text and posts a notice with the request's own name.
const ResultTable kCrossResults[] = {
    {"buy_daoyuan_shop_item",  // 30
     {{0, {show("socket_model_ADD_GRIDS_PACK_ACTION_SUCCESS"), post("buy_daoyuan_shop_item")}},
      {8, {show("message_content_INSUFFICIENT_INGOT")}},
      {64, {show("SMSR_LUCKY_NPC_ITEM_NO_EXIST")}},
      {65, {show("DAO_YUAN_BU_ZU")}},
      {66, {show("LA_BA_SHANG_XIAN")}},
      {67, {show("WEI_ZHI_CUO_WU")}},
      {68, {show("bei_bao_PACK_FULL")}}}},
};

// Initialising this constant performs the registration at program start; nothing reads its value.
// It must stay below the tables, because initialisers in one source file run from top to bottom.
const bool kRows [[maybe_unused]] =
    registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .results = kResults, .code = kCode});
const bool kCrossRows [[maybe_unused]] =
    registerReplyRows(Module_St_mobile::kModuleId, {.posts = kCrossPosts, .results = kCrossResults});

}  // namespace
