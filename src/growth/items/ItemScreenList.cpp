// The bag and the warehouse take their entries of the home hub, and stand on the contact
// sheet as a player reaches them: from a fresh install to the home hub, then by its buttons,
// against the sandbox's item lists.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/items/ItemModes.h"

namespace {

const bool kBagEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::BackpackScene, []() -> BasicScene* { return BackpackScene::create(); });
const bool kWarehouseEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::WarehouseScene, []() -> BasicScene* { return WarehouseScene::create(); });

}  // namespace

COMPANION_SCREEN_JOURNEY("bag", "reach hub\ntap 背包\nexpect 灵符(3)\nexpect 背包6/30\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("bag_buy_grid", "reach hub\ntap 背包\nexpect 灵符(3)\ntap 购买格子\nexpect 是否继续\n");
COMPANION_SCREEN_JOURNEY("warehouse", "reach hub\ntap 仓库\nexpect 仙灵果(5)\nexpect 仓库3/20\nwait 2s\n");
