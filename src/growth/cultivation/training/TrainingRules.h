#pragma once
// The rules of the cross-server training rooms, free of nodes: the rooms' names and seats by
// quality, the order of the room list, the rows of a room's seats and what each row's button
// does, the experience shown and a role's head picture.

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace training {

/// The common room's quality on the wire.
inline constexpr int kCommonRoom = 100;
inline constexpr int kStarRooms = 5;
/// "in_practice_flag" and "is_rob".
inline constexpr int kPractising = 39;
inline constexpr int kNotPractising = 24;
inline constexpr int kSeize = 39;
inline constexpr int kSit = 24;

/// The quality index of a wire quality: 0 for the common room (100 or 0), 1 to 5 for the star
/// rooms, -1 for anything else, which has no name and no seats.
int roomIndex(int wireQuality);
/// The quality a request names a room by: the common room is 100.
int wireQuality(int index);
/// "普通", "一星" … "五星"; empty for an index outside 0 to 5.
std::string roomName(int index);
/// Seats of a room: 0 for the common room (no limit) and for an unknown one.
int roomSeats(int index);
/// A row's title: the name followed by "练功房".
std::string roomTitle(int index);
/// "n/seats", or nothing for a room without a seat limit.
std::string roomCount(int players, int seats);

/// The rows of the room list: for each row (common, one star … five stars) the position in
/// the reply's rooms (given by their wire qualities) of the room it shows: the first of its
/// quality, else the room at the row's own position; rows beyond the rooms are left out.
std::vector<int> roomRows(const std::vector<int>& qualities);

/// What a seat row's button does.
enum class SeatKind : int {
    Seize = 1,  // 争夺
    None = 2,  // no button
    Sit = 3,  // 坐下, the free seat
    Leave = 4,  // 离开, the player's own seat
    Collect = 9,
    BuySeizures = 10,
};
/// A taken seat as the room-info reply lists it.
struct Seat {
    int seat = 0;
    std::int64_t playerId = 0;
    std::int64_t roleId = 0;
    std::string nickname;
};
/// A row of the seat screen.
struct SeatRow {
    Seat seat;
    SeatKind kind = SeatKind::None;
};
/// Who the player is in the rooms.
struct Practiser {
    std::int64_t crossServerId = 0;
    int roomQuality = 0;  // the wire quality of the room he sits in, 0 for none
    int practiceFlag = 0;
    std::int64_t mainRoleId = 0;
    std::string name;
};
/// The rows of a room of `seats` seats (0: the common room) with these taken seats.
std::vector<SeatRow> seatRows(const std::vector<Seat>& taken, int seats, const Practiser& player);
/// The role id of the free seat's row, which has no head.
inline constexpr std::int64_t kNoRole = -1;

/// The experience shown: the total raised by the percentage, in whole numbers.
std::int64_t experienceShown(std::int64_t total, std::int64_t plusPercent);

/// A role's head picture: its "sign" in the "role" template and ".png", else the empty head.
inline constexpr const char* kNoHead = "avator_QXFM_none.png";
std::string roleHead(const Json::Value& roles, std::int64_t roleId);

}  // namespace training
