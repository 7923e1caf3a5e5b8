// The bag and the warehouse take their entries of the home hub, and stand on the contact
// sheet as a player reaches them: logged in, on the first server, from the home hub, against
// the sandbox's item lists.

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/items/BackpackScene.h"
#include "growth/items/WarehouseScene.h"

namespace {

const bool kBagEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::BackpackScene, []() -> BasicScene* { return BackpackScene::create(); });
const bool kWarehouseEntry [[maybe_unused]] =
    registerGrowthScene(GrowthScene::WarehouseScene, []() -> BasicScene* { return WarehouseScene::create(); });

// The first start of a version shows the guide's four pages over the login screen; a swipe
// on the login screen itself does nothing.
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

COMPANION_SCREEN_JOURNEY("bag", std::string(kToTheHub) + "tap 背包\nexpect 灵符(3)\nexpect 背包6/30\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("bag_buy_grid",
                         std::string(kToTheHub) + "tap 背包\nexpect 灵符(3)\ntap 购买格子\nexpect 是否继续\n");
COMPANION_SCREEN_JOURNEY("warehouse", std::string(kToTheHub) + "tap 仓库\nexpect 仙灵果(5)\nexpect 仓库3/20\nwait 2s\n");
