// The replies of the courtyard pet house, handed to its scene through processData.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const SceneRow kToScene[] = {
    {"get_player_pet_call_info", SCENE_PET_HOUSE, DATA_PET_CALL_INFO},
    {"courtyard_pet_call", SCENE_PET_HOUSE, DATA_PET_CALL},
    {"get_courtyard_pet_list", SCENE_PET_HOUSE, DATA_PET_LIST},
};

/// The pet list goes to the scene first (above), then to its observers.
const CodeRow kCode[] = {
    {"get_courtyard_pet_list",
     [](Dictionary& reply) { return Module_Mobile::getInstance()->petTask_all_pet_List(reply); }},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.toScene = kToScene, .code = kCode});

}  // namespace
