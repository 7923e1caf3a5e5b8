/*
 * Fills the shared user model with one fixed player, setting the ingot count apart from the
 * record.
 */
#include "model/SamplePlayer.h"

#include "model/UserinfoModel.h"
#include "records/JsonRead.h"

namespace sample {

void player() {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    user->setGameUserInfo(json::sampleReply(R"({ "nickname": "青云子", "level": 88, "ingot": 1280, "vip_level": 5 })"));
    user->setIngot(1280);
}

}  // namespace sample
