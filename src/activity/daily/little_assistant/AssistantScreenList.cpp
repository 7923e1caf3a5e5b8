// The little assistant takes its entry of the function hall and stands on the contact sheet
// as a player reaches it.

#include "activity/ActivityScenes.h"
#include "activity/daily/little_assistant/LittleHelperScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kAssistantEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::LittleHelperScene, []() -> BasicScene* { return LittleHelperScene::create(); });
}  // namespace

COMPANION_SCREEN("little_assistant", [] { return LittleHelperScene::create(); });
