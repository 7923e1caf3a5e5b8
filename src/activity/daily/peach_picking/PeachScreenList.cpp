// Peach picking takes its entry of the function hall and stands on the contact sheet as a
// player reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/peach_picking/PickXiantaoScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kPeachEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::PickXiantaoScene, []() -> BasicScene* { return PickXiantaoScene::create(); });
}  // namespace

COMPANION_SCREEN("peach_picking", [] { return PickXiantaoScene::create(); });
