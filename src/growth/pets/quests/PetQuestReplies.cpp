// The replies of the courtyard pet quests; most go to the quest scenes through processData.

#include "protocol/Module_Mobile.h"
#include "protocol/ReplyRows.h"

using engine::Dictionary;
using namespace replies;

namespace {

const ProcessorTable::PostRow kPosts[] = {
    {"courtyard_pet_reload", "all_game_pet_task"},
};

const SceneRow kToScene[] = {
    {"get_courtyard_pet_quest_list", SCENE_PET_QUEST_LIST, DATA_PET_QUEST_LIST},
    {"accept_courtyard_pet_quest", SCENE_PET_QUEST_ACCEPT, DATA_ACCEPT_PET_QUEST},
    {"get_courtyard_pet_award", SCENE_PET_QUEST_LIST, DATA_PET_QUEST_AWARD},
};

const bool kRows [[maybe_unused]] = registerReplyRows(Module_Mobile::kModuleId, {.posts = kPosts, .toScene = kToScene});

}  // namespace
