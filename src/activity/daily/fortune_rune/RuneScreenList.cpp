// The fortune rune takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/fortune_rune/PlutusRuneScene.h"

namespace {
const bool kRuneEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::PlutusRuneScene, []() -> BasicScene* { return PlutusRuneScene::create(); });
}  // namespace
