#pragma once
// What the seal-the-demon screen decides, free of nodes: who sits where, what a seat shows
// and which button it offers.

#include <cstdint>
#include <string>
#include <vector>

namespace seal {

inline constexpr int kSeats = 7;
/// "is_joined" of a member who came to help another group.
inline constexpr int kAssisting = 4;
/// The result codes that carry a notice of their own.
inline constexpr int kJoined = 161;
inline constexpr int kCalled = 165;

/// A seat: a member of the group, the player's own row before he joins, or free (id 0).
struct Seat {
    std::int64_t playerId = 0;
    std::string name;
    std::int64_t role = 0;
    std::int64_t joinTime = 0;
    std::int64_t state = 0;  // "is_joined"

    bool isFree() const { return playerId == 0; }
    bool operator==(const Seat&) const = default;
};

/// The seats of a member list: the members in order, at most seven (the group's seats), the
/// player's own row when he is not among them, then free seats up to seven. `joined` becomes
/// true when he is among the seated members and is left as it was otherwise.
std::vector<Seat> seatsOfList(const std::vector<Seat>& members, std::int64_t myId, const std::string& myName,
                              bool& joined);

/// A join notice puts each member into the seat of the same id, else into the first free
/// seat; members beyond the free seats find none and are left out.
void seatMembers(std::vector<Seat>& seats, const std::vector<Seat>& members);

/// The avatar of a role.
const char* avatarOfRole(std::int64_t role);
/// The picture of an empty head.
inline constexpr const char* kNoAvatar = "avator_QXFM_none.png";

enum class SeatButton { None, Join, Call };

/// What a seat shows.
struct SeatLook {
    std::string head;
    std::string title;
    SeatButton button = SeatButton::None;
    bool operator==(const SeatLook&) const = default;
};
SeatLook lookOfSeat(const Seat& seat, bool joined, std::int64_t myId);

/// The members the seats show, for the bar: every occupied seat but the player's own row
/// before he joins. It never counts more members than are drawn.
int seatedCount(const std::vector<Seat>& seats, std::int64_t myId, bool joined);

/// The bar's "封魔人数 n/7".
std::string memberCountText(const std::string& caption, int members);

}  // namespace seal
