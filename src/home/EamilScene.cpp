/*
 * Keeps the mailbox screen in step with the stored notices. Loading sends a request to the server,
 * and the "emailUp" notification makes the scene read the records of the current nickname from the
 * database, fill the list and show their number in the bottom bar. A tapped row comes back through
 * the list's delegate call, which shows the cleaned text, deletes the record from the store and
 * takes it out of the same array the list draws from.
 */
#include "home/EamilScene.h"

#include "engine/core/Notifications.h"
#include "engine/graphics/Director.h"
#include "model/UserinfoModel.h"
#include "protocol/Module_Mobile.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"
#include "widget/popup/MessageSouerButnLayer.h"
#include "widget/util/TextFormat.h"

bool EamilScene::init() {
    if (!HasBottomBaeScene::init()) return false;
    setTitel(language_->getString("xin_jian_titel"));
    return true;
}

void EamilScene::addAllNotification() {
    HasBottomBaeScene::addAllNotification();
    engine::NotificationCenter::shared().observe(this, "emailUp", [this](engine::Object* o) { emailUp(o); });
}

void EamilScene::loadSceneData() { Module_Mobile::getInstance()->sendReceive_player_delay_notify_message(); }

void EamilScene::emailUp(engine::Object*) {
    engine::Dictionary* player = userModel_->getGameUserInfo();
    const std::string nickname = player ? player->text("nickname") : std::string();
    EmailTable* table = dataBase_->getEmailTable();
    engine::Array* records = table ? table->getAllEmail(nickname) : nullptr;
    if (!records) {
        // Without a table or records, a list that already exists is emptied so that old rows don't
        // stay on screen, and no new one is built.
        upEmailTips(0);
        if (list_) {
            list_->setData(engine::Array::create());
            list_->tableReload();
        }
        return;
    }
    upEmailTips(static_cast<int>(records->size()));
    if (!list_) {
        // One list for the visit: a later notice reloads it.
        const engine::Size visible = engine::Director::shared().visibleSize();
        auto* layer = EamilTableLayer::create();
        // Leaves 114 free above the list and 90 below it: a visible height of 1136 gives a list
        // 932 high.
        layer->setContentSize({visible.width, static_cast<float>(static_cast<int>(visible.height - 114 - 90))});
        layer->setPosition(0, 90);
        layer->initTableView();
        layer->setLayerDelegate(this);
        addChild(layer, kListZ);
        list_ = layer;
    }
    list_->setData(records);
    list_->tableReload();
}

void EamilScene::upEmailTips(int count) {
    if (BottomBarLayer* bar = bottomBar())
        bar->upRightValue(GameStringFormat("%s%d%s", language_->getString("xin_jian_wei_du"), count,
                                           language_->getString("xin_jian_wei_du_2")));
}

void EamilScene::layerActionDelegate(int, int, engine::Object* object) {
    auto* record = dynamic_cast<engine::Dictionary*>(object);
    if (!record) return;
    // Holds the record while the store and the array let go of it, so the pointer stays valid for
    // the comparison below.
    engine::Ref<engine::Dictionary> keep(record);
    std::string message = record->text("message");
    EamilTableLayer::filterString(message);
    auto* notice = MessageSouerButnLayer::create();
    notice->setMessage(message);
    addChild(notice, kNoticeZ);
    if (EmailTable* table = dataBase_->getEmailTable()) table->deletEmail(record);
    if (!list_ || !list_->getData()) return;
    engine::Array* rows = list_->getData();
    // The match is by address, which works because the table hands over the very object held at
    // the tapped index.
    for (std::size_t i = 0; i < rows->size(); ++i) {
        if (rows->at(i) == record) {
            rows->removeAt(i);
            break;
        }
    }
    list_->tableReload();
    upEmailTips(static_cast<int>(rows->size()));
}
