/*
 * Offers the alliance's incense on top of IncenseListScene. The reply to the god info sets the
 * remaining count and loads the list when at least one offering is left; a tap on a row then sends
 * the chosen id through offer.
 */
#include "activity/alliance/incense/GangBurnIncenseScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

bool GangBurnIncenseScene::init() {
    if (!IncenseListScene::init()) return false;
    setTitel(language_->getString("BPJS_titel"));
    setShangXiangItem(std::nullopt);
    if (engine::Sprite* mark = setJiShenackground("shuiyin_BPJS.png")) {
        const auto& director = engine::Director::shared();
        const engine::Size visible = director.visibleSize();
        // The origin is added because the visible area need not start at zero: with origin (0, 20)
        // and size 640 × 960 the mark's position is (320, 500).
        mark->setPosition(director.visibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2));
    }
    setTemplateChoice(false);
    return true;
}

void GangBurnIncenseScene::addAllNotification() {
    IncenseListScene::addAllNotification();
    engine::observe(this, "OfferingGodMessage", &GangBurnIncenseScene::OfferingGodMessage);
}

void GangBurnIncenseScene::loadSceneData() {
    whenTemplatesStored({templateType()}, [] { Module_Mobile::getInstance()->sendFaction_god_info(); });
}

void GangBurnIncenseScene::OfferingGodMessage(engine::Dictionary* reply) {
    if (!reply) return;
    const auto remaining = incense::allianceRemaining(reply->u32("total_count"), reply->u32("incense_count"));
    upRemain_insense_times(static_cast<int>(remaining));
    if (remaining >= 1) getListData();
}

void GangBurnIncenseScene::cellActionL(int row, engine::Object*) {
    // A negative row must be turned away before the cast, which would turn it into a huge index.
    if (row < 0) return;
    offer(static_cast<std::size_t>(row),
          [](int id) { Module_Mobile::getInstance()->sendFaction_incense(engine::CocoData<int>::create(id)); });
}
