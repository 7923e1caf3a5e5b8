// The replies of the bag and the warehouse: moves, sales and grid purchases.

#include <algorithm>

#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "protocol/Notices.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

/// Grids a purchase opened: from "begin_grid_id" to "end_grid_id", or one when the reply does
/// not say.
int boughtGrids(const Dictionary& reply) {
    const auto begin = reply.maybeNumber("begin_grid_id");
    const auto end = reply.maybeNumber("end_grid_id");
    return begin && end && *end >= *begin ? static_cast<int>(std::min<std::int64_t>(*end - *begin + 1, 1000)) : 1;
}
// A bought grid counts in the user model, so that moves and the next purchase see it.
void countPackGrids(Dictionary& reply) { UserinfoModel::getInstanceModel()->addUnlockedGrids(boughtGrids(reply), 0); }
void countWarehouseGrids(Dictionary& reply) {
    UserinfoModel::getInstanceModel()->addUnlockedGrids(0, boughtGrids(reply));
}

const ResultTable kResults[] = {
    {"move_warehouse_grid_item_to_pack",  // 10
     {{14, {moveItems(1, -1), show("fang_bei_bao_ACTION_SUCCESS"), post(notice::kDeleteItem)}},
      {17, {show("cang_ku_PLAYER_GRID_NO_EXIST")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {19, {show("bei_bao_PACK_FULL")}}}},
    {"move_pack_grid_item_to_warehouse",  // 11
     {{14, {moveItems(-1, 1), show("fang_cang_ku_ACTION_SUCCESS"), post(notice::kDeleteItem)}},
      {17, {show("cang_ku_PLAYER_GRID_NO_EXIST")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {20, {show("bei_bao_WAREHOUSE_FULL")}},
      {21, {show("GONG_NENG_WEI_KAI_QI")}}}},
    {"player_sell_item",  // 12
     {{14, {show("chu_shou_ACTION_SUCCESS"), post("player_sell_item")}},
      {18, {show("chu_shou_SOURCE_GRID_EMPTY")}},
      {22, {show("chu_shou_ITEM_LOCK")}},
      {23, {show("chu_shou_HAVE_SOUL")}}}},
    {"add_pack_grid",  // 75
     {{14,
       {show("socket_model_ADD_GRIDS_PACK_ACTION_SUCCESS"), call(countPackGrids), post(notice::kAddGridSuccess),
        bookSpend}},
      {16, {show("message_content_INSUFFICIENT_INGOT")}},
      {19, {show("socket_model_ADD_GRIDS_PACK_FULL")}}}},
    {"add_warehouse_grid",  // 76
     {{14, {show("buy_grids_ACTION_SUCCESS"), call(countWarehouseGrids), post(notice::kAddGridSuccess), bookSpend}},
      {16, {show("message_content_INSUFFICIENT_INGOT")}},
      {20, {show("tips_cang_ku_PACK_FULL")}}}},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.results = kResults});

}  // namespace
