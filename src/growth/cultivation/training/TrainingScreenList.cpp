// The training room list takes its entry for the cross-server hub, and the list and the seat
// screen stand on the contact sheet with a sample player on the cross-server host. The
// pictures are taken without game servers: their answers are handed to them as the link
// would, and the role template the heads read is stored as the account service would have
// left it.

#include <json/json.h>

#include "engine/runtime/Screens.h"
#include "growth/GrowthScenes.h"
#include "growth/cultivation/training/St_Training_Room_Info.h"
#include "growth/cultivation/training/Xianjie_Training_Room.h"
#include "growth/cultivation/training/XjPracticeRoomScene.h"
#include "model/Samples.h"
#include "model/UserinfoModel.h"
#include "records/JsonData.h"
#include "records/JsonRead.h"
#include "store/DataBaseManager.h"
#include "text/LanguageManage.h"

using engine::Dictionary;

namespace {

const bool kRoomsEntry [[maybe_unused]] = registerGrowthScene(
    GrowthScene::Xianjie_Training_Room, []() -> BasicScene* { return Xianjie_Training_Room::create(); });

class RoomsPicture : public engine::Make<RoomsPicture, Xianjie_Training_Room> {
public:
    void loadSceneData() override {
        processData(SCENE_PRACTICE_ROOMS, DATA_PRACTICE_ROOMS,
                    json::sampleReply(R"({ "in_practice_flag": 24, "self_room_quality": 0,
            "room_list": [ { "room_quality": 3, "player_count": 5 }, { "room_quality": 100, "player_count": 40 },
                           { "room_quality": 1, "player_count": 6 }, { "room_quality": 5, "player_count": 12 },
                           { "room_quality": 2, "player_count": 0 }, { "room_quality": 4, "player_count": 7 } ] })"));
    }
};

/// The heads of the four roles the sample seats hold, and of the sample player's main role
/// (501), whose own row in the common room shows it.
const char* const kRoles = R"({
  "1": { "id": "1", "name": "剑修", "sign": "avator_ZYX" },
  "2": { "id": "2", "name": "灵修", "sign": "avator_XXN" },
  "3": { "id": "3", "name": "体修", "sign": "avator_ZC" },
  "4": { "id": "4", "name": "禅修", "sign": "avator_ZDL" },
  "501": { "id": "501", "name": "青云子", "sign": "avator_ZDL" } })";

/// The seats without a game link: the picture hands over the answers itself.
class SeatsPicture : public engine::Make<SeatsPicture, XjPracticeRoomScene> {
public:
    void askRoom() override {}
};

/// A full five-star room with the player on one seat, or the common room he practises in.
engine::Scene* buildSeats(bool common) {
    UserinfoModel::getInstanceModel()->setst_player_id(9001);
    LanguageManage::getInstance()->set_G_UserInfo(501, "青云子", 88);
    sample::storeTemplate("role", kRoles);
    SeatsPicture* scene = SeatsPicture::create(common ? 100 : 5, common ? 100 : 5, 39);
    if (!scene || !scene->layer()) return scene;
    std::string seats;
    const char* names[] = {"碧瑶", "张小凡", "陆雪琪", "林惊羽", "曾书书", "田灵儿",
                           "齐昊", "宋大仁", "文敏",   "小环",   "鬼厉",   "法相"};
    for (int i = 0; i < (common ? 2 : 12); ++i) {
        if (!seats.empty()) seats += ",";
        const int player = i == 4 && !common ? 9001 : 9100 + i;
        seats += "{ \"st_practice_player_info\": { \"seat_seq\": " + std::to_string(i + 1) +
                 ", \"role_id\": " + std::to_string(1 + i % 4) + ", \"st_player_id\": " + std::to_string(player) +
                 ", \"nickname\": \"" + (player == 9001 ? "青云子" : names[i]) + "\" } }";
    }
    scene->layer()->getPracticeRoomInfo(
        json::sampleReply(("{ \"practice_time_left\": 3726, \"exp_total\": 500, "
                           "\"rob_time_left\": 3, \"exp_plus_percent\": 50, \"seat_list\": [ " +
                           seats + " ] }")
                              .c_str()));
    // The rooms answer that comes with the room's: how many sit in it.
    scene->layer()->getPracticeInfo(json::sampleReply(
        (std::string(R"({ "in_practice_flag": 39, "self_room_quality": )") + (common ? "100" : "5") +
         R"(, "room_list": [ { "room_quality": 100, "player_count": 40 }, { "room_quality": 5, "player_count": 12 } ] })")
            .c_str()));
    return scene;
}

/// The earlier seat screen, which no screen opens, with a three-star room's answer.
class EarlierSeatsPicture : public engine::Make<EarlierSeatsPicture, St_Training_Room_Info> {
public:
    void loadSceneData() override {
        processData(SCENE_PRACTICE_ROOM_INFO, DATA_PRACTICE_ROOM_INFO,
                    json::sampleReply(R"({ "exp_total": 500, "exp_plus_percent": 150,
            "rob_time_left": 2, "seat_list": [
              { "st_practice_player_info": { "seat_seq": 0, "role_id": 1, "st_player_id": 9100, "nickname": "碧瑶" } },
              { "st_practice_player_info": { "seat_seq": 1, "role_id": 2, "st_player_id": 9001, "nickname": "青云子" } } ] })"));
    }
};

engine::Scene* buildEarlierSeats() {
    UserinfoModel::getInstanceModel()->setst_player_id(9001);
    sample::storeTemplate("role", kRoles);
    EarlierSeatsPicture* scene = EarlierSeatsPicture::create(3);
    return scene;
}

}  // namespace

COMPANION_SCREEN(
    "training_rooms", [] { return RoomsPicture::create(); }, 60);
COMPANION_SCREEN(
    "training_room_full", [] { return buildSeats(false); }, 90);
COMPANION_SCREEN(
    "training_room_common", [] { return buildSeats(true); }, 90);
COMPANION_SCREEN("training_room_earlier", buildEarlierSeats, 60);
