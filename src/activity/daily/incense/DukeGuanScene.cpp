/*
 * Fits the shared incense list to Lord Guan, with his title, watermark, blessing and requests.
 * Once the template is stored, loadSceneData asks for the offerings left; the answer arrives as
 * DukeGuanMessage, which either ends the day or fills the rows. A press goes through the base
 * class's offer.
 */
#include "activity/daily/incense/DukeGuanScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"

bool DukeGuanScene::init() {
    if (!IncenseListScene::init()) return false;
    setTitel(language_->getString("bai_guan_gong_titel"));
    if (engine::Sprite* mark = setJiShenackground("shuiyin_BGG.png")) {
        const float height = engine::Director::shared().visibleSize().height;
        mark->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The anchor is at half height, so half the picture is subtracted to put its top 98 below
        // the bar. The cast drops the fraction: 651.5 becomes 651.
        mark->setPosition(
            0, static_cast<float>(static_cast<int>(height - kBarHeight - 98 - mark->contentSize().height / 2)));
    }
    // Must follow the base init, which sets the choice back to false.
    setTemplateChoice(true);
    return true;
}

void DukeGuanScene::addAllNotification() {
    IncenseListScene::addAllNotification();
    engine::observe(this, "DukeGuanMessage", &DukeGuanScene::DukeGuanMessage);
}

void DukeGuanScene::loadSceneData() {
    whenTemplatesStored({templateType()}, [] { Module_Mobile::getInstance()->sendGet_remain_incense_times(); });
}

void DukeGuanScene::DukeGuanMessage(engine::Dictionary* reply) {
    if (!reply) return;
    const int remaining = static_cast<int>(reply->u32("remain_incense_times"));
    upRemain_insense_times(remaining);
    if (remaining >= 1) getListData();
}

std::string DukeGuanScene::getZhuFu(int count) {
    return incense::blessingText(language_->getString("ling_qu_JL_exp_buff"), count,
                                 language_->getString("dan_ge_chi"));
}

void DukeGuanScene::cellActionL(int row, engine::Object*) {
    // The cell's button carries its row.
    if (row < 0) return;
    // The lambda captures nothing, so it converts to the plain function pointer offer takes.
    offer(static_cast<std::size_t>(row),
          [](int id) { Module_Mobile::getInstance()->sendIncense(engine::CocoData<int>::create(id)); });
}
