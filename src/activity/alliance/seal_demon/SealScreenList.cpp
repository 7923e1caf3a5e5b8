// Seal the demon takes its entry, which the alliance hub opens, and stands on the contact
// sheet.

#include "activity/ActivityScenes.h"
#include "activity/alliance/seal_demon/SealTheMagicScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kSealEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::SealTheMagicScene, []() -> BasicScene* { return SealTheMagicScene::create(); });
}  // namespace

COMPANION_SCREEN("seal_demon", [] { return SealTheMagicScene::create(); });
