// The demon hunt takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/demon_hunt/HuntingMonsterScene.h"

namespace {
const bool kHuntEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::HuntingMonsterScene, []() -> BasicScene* { return HuntingMonsterScene::create(); });
}  // namespace
