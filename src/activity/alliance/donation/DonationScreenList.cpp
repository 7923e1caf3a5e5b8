// The alliance donation takes its entry, which the cross-server alliance hub opens, and
// stands on the contact sheet.

#include "activity/ActivityScenes.h"
#include "activity/alliance/donation/DonationScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kDonationEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::DonationScene, []() -> BasicScene* { return DonationScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("alliance_donation",
                         "player level=100\nreach hub\ntap 仙盟活动\nexpect 仙盟活动\n"
                         "tap immortalfaction_activity_donate.png\nexpect 云溪剑阁\nwait 1s\n");
