/*
 * Seeds the shared user model and the template table with fixed data. A template is filed under
 * the user model's version key and server text of that moment, so a server must be chosen before
 * the call, not after it.
 */
#include "model/Samples.h"

#include "engine/core/Value.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "store/DataBaseManager.h"

namespace sample {

void player() {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    user->setGameUserInfo(json::sampleReply(R"({ "nickname": "青云子", "level": 88, "ingot": 1280, "vip_level": 5 })"));
    // getIngot reads its own field, not the "ingot" of the record, so both are set.
    user->setIngot(1280);
}

void storeTemplate(const std::string& type, const char* document) {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    DataBaseManager* store = DataBaseManager::sharedDataBaseManager();
    if (!store || store->getTemplatesTable()->getTmplate(type, user->templateVersionKey(), user->serveText())) return;
    engine::Dictionary* record = engine::Dictionary::create();
    record->set("version", engine::box(user->templateVersionKey()));
    record->set("type", engine::box(type));
    record->set("serve", engine::box(user->serveText()));
    record->set("json", JsonData::create(document));
    store->getTemplatesTable()->addTmplate(record);
}

}  // namespace sample
