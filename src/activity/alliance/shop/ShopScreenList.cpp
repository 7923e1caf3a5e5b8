// The alliance shop takes its entry, which the cross-server alliance hub opens, and stands
// on the contact sheet.

#include "activity/ActivityScenes.h"
#include "activity/alliance/shop/StoreScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kShopEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::StoreScene, []() -> BasicScene* { return StoreScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("alliance_shop",
                         "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\n"
                         "tap immortalfaction_activity_store.png\nexpect 今日可兑换次数\nwait 1s\n");
