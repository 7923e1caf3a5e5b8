/*
 * Computes what the training room screens show from plain values, without nodes or stored state. A
 * wire quality first becomes an index through roomIndex, and names and seat counts are looked up
 * by that index; wireQuality leads back for requests.
 */
#include "growth/cultivation/training/TrainingRules.h"

#include <array>

namespace training {

namespace {
constexpr std::array<const char*, 6> kNames = {"普通", "一星", "二星", "三星", "四星", "五星"};
constexpr std::array<int, 6> kSeats = {0, 6, 7, 8, 10, 12};
}  // namespace

int roomIndex(int wireQuality) {
    if (wireQuality == kCommonRoom || wireQuality == 0) return 0;
    if (wireQuality >= 1 && wireQuality <= kStarRooms) return wireQuality;
    return -1;
}

int wireQuality(int index) { return index == 0 ? kCommonRoom : index; }

std::string roomName(int index) {
    return index >= 0 && index <= kStarRooms ? kNames[static_cast<std::size_t>(index)] : "";
}

int roomSeats(int index) { return index >= 0 && index <= kStarRooms ? kSeats[static_cast<std::size_t>(index)] : 0; }

std::string roomTitle(int index) { return roomName(index) + "练功房"; }

std::string roomCount(int players, int seats) {
    return seats == 0 ? std::string() : std::to_string(players) + "/" + std::to_string(seats);
}

// Qualities {3, 100, 1, 5, 2, 4} give {1, 2, 4, 0, 5, 3}: row 0 looks for 100 and finds it at
// position 1, row 3 looks for 3 and finds it at 0.
std::vector<int> roomRows(const std::vector<int>& qualities) {
    std::vector<int> rows;
    for (int row = 0; row < static_cast<int>(qualities.size()); ++row) {
        const int wanted = row == 0 ? kCommonRoom : row;
        int found = -1;
        for (std::size_t i = 0; i < qualities.size() && found < 0; ++i)
            if (qualities[i] == wanted) found = static_cast<int>(i);
        rows.push_back(found >= 0 ? found : row);
    }
    return rows;
}

std::vector<SeatRow> seatRows(const std::vector<Seat>& taken, int seats, const Practiser& player) {
    std::vector<SeatRow> rows;
    for (const Seat& seat : taken) {
        // While seats are free, just the first taken row offers a seizure; the player's own row
        // offers leaving wherever it stands.
        SeatKind kind = rows.empty() ? SeatKind::Seize : SeatKind::None;
        if (seat.playerId == player.crossServerId) kind = SeatKind::Leave;
        rows.push_back({seat, kind});
    }
    // A full room has no free row, and the kinds are set anew so that all rows but the player's
    // own can be seized.
    if (seats != 0 && static_cast<int>(rows.size()) >= seats) {
        for (SeatRow& row : rows)
            row.kind = row.seat.playerId == player.crossServerId ? SeatKind::Leave : SeatKind::Seize;
        return rows;
    }
    rows.push_back({Seat{0, 0, kNoRole, " "}, SeatKind::Sit});
    // The common room gets a row for the player himself when he practises there; any flag other
    // than 24 counts as practising.
    if (seats == 0 && player.roomQuality == kCommonRoom && player.practiceFlag != kNotPractising)
        rows.push_back({Seat{0, player.mainRoleId, player.mainRoleId, player.name}, SeatKind::Leave});
    return rows;
}

// Multiplying before dividing keeps the fraction until the end, where it is cut off: 3 with 50
// percent gives 4.
std::int64_t experienceShown(std::int64_t total, std::int64_t plusPercent) { return total * (100 + plusPercent) / 100; }

std::string roleHead(const Json::Value& roles, std::int64_t roleId) {
    if (roleId == kNoRole || !roles.isObject()) return kNoHead;
    // A role that is not in the template reads as a null value here, which the next check turns
    // into the empty head.
    const Json::Value& entry = roles[std::to_string(roleId)];
    if (!entry.isObject() || !entry["sign"].isString() || entry["sign"].asString().empty()) return kNoHead;
    return entry["sign"].asString() + ".png";
}

}  // namespace training
