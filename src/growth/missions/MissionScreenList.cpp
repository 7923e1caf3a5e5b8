// The mission list takes its entry of the home hub's bottom bar, and the lists and the sweep
// pages stand on the contact sheet as a player reaches them: from a fresh install to the home
// hub, then by its buttons, against the sandbox's missions.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/missions/MissionListScene.h"

namespace {

const bool kMissionEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::MissionListScene, []() -> BasicScene* { return MissionListScene::create(); });

const std::string kToTheList = "reach hub\nwait 1s\ntap 副本扫荡\nexpect 幽冥涧\n";
const std::string kToThePage = kToTheList + "tap 幽冥涧\nexpect 寒潭水妖\ntap 扫荡\nexpect 消耗完剩余体力\n";
const std::string kToTheHeroList = kToTheList + "tap 英雄副本\nexpect 已扫荡\n";

}  // namespace

COMPANION_SCREEN_JOURNEY("missions", kToTheList + "tap 幽冥涧\nexpect 寒潭水妖\nexpect 体力96\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("mission_sweep", kToThePage + "expect 背包6/30\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("mission_rounds_picker", kToThePage + "tap 10\nexpect 请选择轮数\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("mission_countdown", kToThePage + "tap 开始扫荡\nexpect 剩余\nexpect 正在扫荡\n");
COMPANION_SCREEN_JOURNEY("mission_result", kToThePage +
                                               "tap 10\nexpect 请选择轮数\ntap 3轮\ntap 扫荡\ntap 开始扫荡\n"
                                               "expect 剩余 3 轮\nexpect 扫荡结果\nexpect 继续扫荡\n");
COMPANION_SCREEN_JOURNEY("hero_missions", kToTheHeroList + "tap 落霞谷\nexpect 重置副本\nwait 1s\n");
COMPANION_SCREEN_JOURNEY("hero_sweep",
                         kToTheHeroList + "tap 青云镇\nexpect 精英·藤妖\ntap 扫荡\nexpect 消耗完剩余体力\nwait 1s\n");
