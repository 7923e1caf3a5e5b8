// The arena ranking takes its entry, which the arena and the championship bets open from
// their 排名, and stands on the contact sheet as a player reaches it from the cross-server hub.

#include "activity/ActivityScenes.h"
#include "activity/contests/cross/ranking/SMJJRankingScene.h"
#include "engine/runtime/Screens.h"

namespace {
const bool kRankingEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::SMJJRankingScene, []() -> BasicScene* { return SMJJRankingScene::create(); });
}  // namespace

COMPANION_SCREEN_JOURNEY("arena_ranking",
                         "player function.15=open\nreach hub\nswipe up\nwait 1s\ntap 仙界活动\n"
                         "tap icon_SMJJ.png\ntap 排名\nexpect 紫霞仙子\nwait 1s\n");
