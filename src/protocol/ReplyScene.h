#pragma once
// What the reply processors need of the scene on screen: a few replies are handed to it
// whole, with two numbers that tell it which reply it is. The scene base class implements it,
// and the application tells the processors where the scene on screen is
// (`replies::sceneOnScreen`); the processors never see more of a scene than this. The values
// are fixed: reply processors pass them and scenes test them.

#include <functional>

#include "engine/core/Value.h"

/// Which kind of scene a reply handed over directly is meant for.
enum SCENETYPE : int {
    SCENE_FISHING = 1,  // fishing
    SCENE_PET_QUEST_LIST = 2,  // courtyard pet quest list
    SCENE_PET_HOUSE = 3,  // pet house, pet calls and pet hand book
    SCENE_PET_QUEST_ACCEPT = 4,  // acceptance of a courtyard pet quest
    SCENE_PRACTICE_ROOMS = 5,  // cross-server practice rooms
    SCENE_PRACTICE_ROOM_INFO = 6,  // practice room detail
};

/// Which reply it is.
enum DATATYPE : int {
    DATA_PLAYER_FISHHOOK = 0,  // "get_player_fishhook"
    DATA_DO_FISHING = 1,  // "do_fishing"
    DATA_PET_CALL_INFO = 2,  // "get_player_pet_call_info"
    DATA_PET_CALL = 3,  // "courtyard_pet_call"
    DATA_PET_LIST = 4,  // "get_courtyard_pet_list"
    DATA_PET_QUEST_LIST = 5,  // "get_courtyard_pet_quest_list"
    DATA_PET_QUEST_LIST_LOCAL = 6,  // tested by the quest list; no reply passes it
    DATA_PET_QUEST_ACCEPT_LOCAL = 7,  // tested by the quest acceptance; no reply passes it
    DATA_ACCEPT_PET_QUEST = 8,  // "accept_courtyard_pet_quest"
    DATA_PET_QUEST_AWARD = 9,  // "get_courtyard_pet_award"
    DATA_PRACTICE_ROOMS = 10,  // "get_st_practice_rooms"
    DATA_PRACTICE_ROOM_INFO = 11,  // practice room detail
    DATA_PRACTICE_ROOM_ACTION = 12,  // practice room detail
};

class ReplyScene {
public:
    virtual ~ReplyScene() = default;
    /// A reply handed straight to the scene on screen.
    virtual void processData(SCENETYPE scene, DATATYPE data, engine::Dictionary* reply) = 0;
};

namespace replies {
/// The scene on screen, or null; the application fills it in at start (empty: no scene).
std::function<ReplyScene*()>& sceneOnScreen();
}  // namespace replies
