// The formation editor takes its entry of the home hub's bottom bar, and stands on the contact
// sheet as a player reaches it: logged in, from the home hub, against the sandbox's formation.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/formation/EmbattleScene.h"

namespace {

const bool kFormationEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::EmbattleScene, []() -> BasicScene* { return EmbattleScene::create(); });

// The first start of a version shows the guide's four pages over the login screen.
constexpr const char* kToTheHub =
    "expect 记住密码\n"
    "swipe left\nwait 500ms\nswipe left\nwait 500ms\nswipe left\nwait 500ms\nswipe left\nwait 500ms\n"
    "type 请输入您的邮箱帐号 lingxiao@yunximen.cn\n"
    "type 至少输入6位密码 qingyun88\n"
    "tap 登陆\n"
    "expect 选择服务器\n"
    "tap 选择服务器\n"
    "expect 一区 青云峰\n"
    "tap 一区 青云峰\n"
    "expect 青云子\n";

}  // namespace

COMPANION_SCREEN_JOURNEY("formation", std::string(kToTheHub) + "tap 布阵\nexpect 替补\nexpect 太乙散人\nwait 2s\n");
