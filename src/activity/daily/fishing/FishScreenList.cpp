// Fishing takes its entry of the function hall and stands on the contact sheet as a player
// reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/fishing/FishScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kFishEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::FishScene, []() -> BasicScene* { return FishScene::create(); });
}  // namespace

COMPANION_SCREEN("fishing", [] { return FishScene::create(); });
