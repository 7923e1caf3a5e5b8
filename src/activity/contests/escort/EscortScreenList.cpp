// The scripture escort takes its entry, which the cross-server hub opens, and stands on the
// contact sheet as a player reaches it: the choose panel, the escort running, the
// interception; the several-escort list stands there on its own.

#include "activity/ActivityScenes.h"
#include "activity/contests/escort/FetchScene.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Director.h"
#include "engine/runtime/Screens.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonRead.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "text/LanguageManage.h"
#include "widget/util/GameTables.h"

namespace {
const bool kEscortEntry [[maybe_unused]] =
    registerActivityScene(ActivityScene::FetchScene, []() -> BasicScene* { return FetchScene::create(); });

/// The road to the escort: the cross-server hub's icon.
#define ESCORT_ROAD "player function.16=open\nreach hub\nswipe up\nwait 1s\ntap 仙界活动\ntap icon_HSQJ.png\n"

/// The several-escort list, which no screen opens, on a page of its own: the player's escort
/// with 41 minutes left and three to kill.
engine::Scene* severalEscorts() {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    if (!user->getIsInGame()) sample::player();  // the player a logged-in page would show in its ingot bar
    HasBottomBaeScene* page = HasBottomBaeScene::create();
    if (!page) return nullptr;
    page->setTitel(LanguageManage::getInstance()->getString("HSQJ_titel"));
    page->hideTopButn(UI_NODE_HOME);
    const engine::Size visible = engine::Director::shared().visibleSize();
    TangSengListLayer* list = TangSengListLayer::create();
    if (!list) return page;
    list->setContentSize({visible.width, visible.height - 204});
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 90);
    const auto now = engine::Clock::shared().wallSeconds();
    list->setarrival_time(static_cast<std::int32_t>(now - user->getlocal_time() + user->getserver_time() + 41 * 60));
    list->setshizheName(getShizeName(5, 24));
    list->initTableView();
    page->addChild(list, 1, FetchScene::kListTag);
    list->setleng(4);
    list->tableReload();
    if (HuSongBottomLayer* bottom = list->getbottom()) {
        bottom->getrewardText()->setString("铜钱+24000   声望+50");
        bottom->getdaoyuan()->setString("道缘+12");
        bottom->getblessText()->setString("+30%生命和战力");
        bottom->getfameADD()->setString("+10%");
    }
    return page;
}
}  // namespace

COMPANION_SCREEN_JOURNEY("escort_choose", ESCORT_ROAD "expect 当前使者\n");
COMPANION_SCREEN_JOURNEY("escort_running", ESCORT_ROAD "expect 当前使者\ntap 护送\nexpect 正在护送\nwait 2s\n");
COMPANION_SCREEN_JOURNEY("escort_intercept",
                         ESCORT_ROAD "expect 当前使者\ntap text_LJCR.png\nexpect 今日还可拦截\nwait 1s\n");
COMPANION_SCREEN("escort_several", [] { return severalEscorts(); });
