/*
 * Works out the seats of a seal-the-demon group and how they look from plain values. A full list
 * goes through seatsOfList and a join notice through seatMembers; lookOfSeat then gives a seat its
 * picture, title and button, and seatedCount supplies the number for the bar. The joined flag
 * steers both look and count.
 */
#include "activity/alliance/seal_demon/SealRules.h"

#include <algorithm>

namespace seal {

std::vector<Seat> seatsOfList(const std::vector<Seat>& members, std::int64_t myId, const std::string& myName,
                              bool& joined) {
    // The group has seven seats: members past the seventh have none to be drawn in.
    const std::size_t seated = std::min(members.size(), static_cast<std::size_t>(kSeats));
    std::vector<Seat> seats(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(seated));
    bool mine = false;
    for (const Seat& member : seats)
        if (member.playerId == myId) mine = true;
    // With two members and the player not among them, his row comes third and four free seats make
    // up seven.
    if (mine) joined = true;
    else seats.push_back(Seat{myId, myName, 0, 0, 1});
    while (seats.size() < static_cast<std::size_t>(kSeats)) seats.push_back(Seat{});
    return seats;
}

void seatMembers(std::vector<Seat>& seats, const std::vector<Seat>& members) {
    for (const Seat& member : members) {
        Seat* place = nullptr;
        if (member.playerId != 0) {
            for (Seat& seat : seats) {
                if (seat.playerId == member.playerId) {
                    place = &seat;
                    break;
                }
            }
        }
        // The search by id comes first so that a member announced twice refreshes his seat instead
        // of taking a second one. The player's own row is replaced by his member data in the same
        // way.
        if (!place) {
            for (Seat& seat : seats) {
                if (seat.isFree()) {
                    place = &seat;
                    break;
                }
            }
        }
        if (place) *place = member;
    }
}

const char* avatarOfRole(std::int64_t role) {
    struct Row {
        const char* image;
        std::int64_t roles[5];
    };
    static const Row rows[] = {
        {"avator_QXFM_JL_1.png", {1, 99, 100, 196, 197}},  {"avator_QXFM_JL_2.png", {2, 101, 102, 198, 199}},
        {"avator_QXFM_WS_1.png", {3, 103, 104, 200, 201}}, {"avator_QXFM_WS_2.png", {4, 105, 106, 202, 203}},
        {"avator_QXFM_FY_1.png", {5, 107, 108, 204, 205}}, {"avator_QXFM_FY_2.png", {6, 109, 110, 206, 207}},
    };
    // Role 102 is found in the second row and gives "avator_QXFM_JL_2.png"; a role in no row, such
    // as 0, falls through to the last picture.
    for (const Row& row : rows)
        for (std::int64_t r : row.roles)
            if (r == role) return row.image;
    return "avator_QXFM_SX.png";
}

SeatLook lookOfSeat(const Seat& seat, bool joined, std::int64_t myId) {
    SeatLook look;
    if (seat.isFree()) {
        look.head = kNoAvatar;
        if (joined) look.button = SeatButton::Call;
        return look;
    }
    look.head = avatarOfRole(seat.role);
    const bool mine = seat.playerId == myId;
    if (mine && !joined) {
        look.button = SeatButton::Join;
        look.head = kNoAvatar;
    }
    if (seat.state == kAssisting) look.title = seat.name + "  (协助)";
    else if (joined) look.title = seat.name.empty() ? "散仙" : seat.name;
    else look.title = mine ? "" : seat.name;
    return look;
}

int seatedCount(const std::vector<Seat>& seats, std::int64_t myId, bool joined) {
    int n = 0;
    // Two members and the player's own row count as 2 before he joins and as 3 afterwards.
    for (const Seat& seat : seats)
        if (!seat.isFree() && (joined || seat.playerId != myId)) ++n;
    return n;
}

std::string memberCountText(const std::string& caption, int members) {
    return caption + " " + std::to_string(members) + "/" + std::to_string(kSeats);
}

}  // namespace seal
