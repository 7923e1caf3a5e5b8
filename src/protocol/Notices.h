#pragma once
// Names of the reply notifications that several actions post, because one screen serves them
// all. Each is written here once; the processors and the screens use these constants.

namespace notice {

/// Sign-up answers of the contests (server war, world faction war, top war, twin dragons).
inline constexpr const char* kSignUpServerWar = "sign_up_server_war";
/// Bet answers of the contests (server war, twin dragons, new top war).
inline constexpr const char* kBetServerWar = "bet_server_war";
/// The lucky store's list, first asked for or pushed as a refresh.
inline constexpr const char* kLuckyShopItemList = "lucky_shop_item_list";
/// A herb planted, by either way of planting.
inline constexpr const char* kPlantHerbs = "plant_herbs";
/// A bag or warehouse grid bought.
inline constexpr const char* kAddGridSuccess = "add_grid_sucess";
/// An item moved between bag and warehouse.
inline constexpr const char* kDeleteItem = "deletItem";
/// The bag's or the warehouse's item list.
inline constexpr const char* kItemList = "itemList";
/// The same lists under their own action's name, for a screen that takes only its own.
inline constexpr const char* kBagList = "get_player_pack_item_list";
inline constexpr const char* kWarehouseList = "get_player_warehouse_grids";
/// A hero mission sweep stopped (no object).
inline constexpr const char* kHeroMissionStop = "heroMissionStop";
/// An incense offering's outcome: a dictionary of the texts "zhufu" and "lingqu".
inline constexpr const char* kIncenseDone = "jishengSuccsee";

// The cross-server replies whose newer actions post under the older action's name.
inline constexpr const char* kRecentRobbers = "get_sttb_recent_rob_player";
inline constexpr const char* kScriptureRob = "st_take_bible_rob";
inline constexpr const char* kScriptureEscortInfo = "get_st_take_bible_info";

/// A collected gift whose message cleaned to nothing; the object is the gift's type as an
/// integer box (`engine::CocoData<int>`), read with `engine::integerOf`.
inline constexpr const char* kNothingTip = "nothing_tip";

}  // namespace notice
