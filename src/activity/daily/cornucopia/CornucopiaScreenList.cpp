// The cornucopia takes its entry of the function hall.

#include "activity/ActivityScenes.h"
#include "activity/daily/cornucopia/CornucopiaScene.h"

namespace {
const bool kCornucopiaEntry [[maybe_unused]] = registerActivityScene(
    ActivityScene::CornucopiaScene, []() -> BasicScene* { return CornucopiaScene::create(); });
}  // namespace
