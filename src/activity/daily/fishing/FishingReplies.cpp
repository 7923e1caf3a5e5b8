// The replies of fishing, handed to its scene through processData.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const SceneRow kToScene[] = {
    {"get_player_fishhook", SCENE_FISHING, DATA_PLAYER_FISHHOOK},
    {"do_fishing", SCENE_FISHING, DATA_DO_FISHING},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.toScene = kToScene});

}  // namespace
