// Seal the demon takes its entry, which the alliance hub opens, and stands on the contact
// sheet.

#include "activity/ActivityScenes.h"
#include "activity/alliance/seal_demon/SealTheMagicScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kSealEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::SealTheMagicScene, []() -> BasicScene* { return SealTheMagicScene::create(); });
}  // namespace

// The alliance hub that opens it is a screen of its own: until it stands, the contact sheet
// opens the entry as the hub would.
COMPANION_SCREEN_JOURNEY("seal_demon", "reach hub\nopen SealTheMagicScene\nexpect 封魔人数 2/7\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("seal_demon_call",
                         "reach hub\nopen SealTheMagicScene\nexpect 封魔人数 2/7\ntap 加入\n"
                         "expect 封魔人数 3/7\ntap 召唤\nexpect 是否继续\n");
