// The alliance tree takes its entry, which the cross-server alliance hub opens, and stands
// on the contact sheet, free and locked.

#include "activity/ActivityScenes.h"
#include "activity/alliance/tree/XmTreeScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kTreeEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::XmTreeScene, []() -> BasicScene* { return XmTreeScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("alliance_tree",
                         "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\n"
                         "tap immortalfaction_activity_tree.png\nexpect 仙盟之树\nexpect 聚灵石X2\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("alliance_tree_locked",
                         "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\n"
                         "tap immortalfaction_activity_tree.png\nexpect 聚灵石X2\ntap 303.png\ntap 确定\n"
                         "expect 选择物品成功\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("alliance_mates",
                         "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\n"
                         "tap immortalfaction_activity_tree.png\nexpect 仙盟之树\n"
                         "tap mengyouzhufu.png\nexpect 紫霞仙子\nwait 1s\n");
