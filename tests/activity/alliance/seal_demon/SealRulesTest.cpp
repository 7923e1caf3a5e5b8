/*
 * Checks the seating rules of the seven-seat group on plain values. A member list becomes a row of
 * seats, with the player's own row added when the list lacks him, and join notices then fill those
 * seats in place. The picture, title and button of a seat and the count in the bar are all worked
 * out from the seats. The joined flag is set while the list is read and then handed on, since both
 * the look of a seat and the count depend on it.
 */
#include <gtest/gtest.h>

#include "activity/alliance/seal_demon/SealRules.h"

namespace {

using seal::Seat;
using seal::SeatButton;

constexpr std::int64_t kMe = 10086;

TEST(SealRules, AListWithoutThePlayerAddsHisRowAndFreeSeats) {
    bool joined = false;
    const auto seats = seal::seatsOfList({}, kMe, "青云子", joined);
    ASSERT_EQ(seats.size(), 7u);
    EXPECT_FALSE(joined);
    // His row comes first, with role 0 until he joins. It already bears his name and id, yet it is
    // drawn like an empty seat with the join button.
    EXPECT_EQ(seats[0], (Seat{kMe, "青云子", 0, 0, 1}));
    for (std::size_t i = 1; i < seats.size(); ++i) EXPECT_TRUE(seats[i].isFree()) << i;
    EXPECT_EQ(seal::lookOfSeat(seats[0], false, kMe), (seal::SeatLook{"avator_QXFM_none.png", "", SeatButton::Join}));
    // A free seat offers a call only to a player who has joined.
    EXPECT_EQ(seal::lookOfSeat(seats[1], false, kMe).button, SeatButton::None);
}

TEST(SealRules, AListWithThePlayerJoinsHimAndOffersCallsOnFreeSeats) {
    bool joined = false;
    // The last value tells a helper from a member: 4 adds the suffix to the name, 1 leaves it
    // plain.
    const std::vector<Seat> members{{20417, "紫霞仙子", 2, 0, 1}, {kMe, "青云子", 3, 0, 1}, {30022, "abc", 5, 0, 4}};
    const auto seats = seal::seatsOfList(members, kMe, "青云子", joined);
    EXPECT_TRUE(joined);
    ASSERT_EQ(seats.size(), 7u);
    EXPECT_EQ(seal::lookOfSeat(seats[1], true, kMe),
              (seal::SeatLook{"avator_QXFM_WS_1.png", "青云子", SeatButton::None}));
    EXPECT_EQ(seal::lookOfSeat(seats[2], true, kMe).title, "abc  (协助)");
    // Three members fill seats 0 to 2, so the calls begin at seat 3.
    for (std::size_t i = 3; i < 7; ++i)
        EXPECT_EQ(seal::lookOfSeat(seats[i], true, kMe),
                  (seal::SeatLook{"avator_QXFM_none.png", "", SeatButton::Call}));
    // A list without him leaves him as he was.
    bool stays = true;
    seal::seatsOfList({}, kMe, "青云子", stays);
    EXPECT_TRUE(stays);
}

TEST(SealRules, TitlesOfNamelessAndOtherMembers) {
    struct Case {
        Seat seat;
        bool joined;
        std::string title;
    };
    for (const Case& c : {Case{{1, "", 1, 0, 1}, true, "散仙"}, Case{{1, "", 1, 0, 1}, false, ""},
                          Case{{1, "路人", 1, 0, 1}, false, "路人"}, Case{{kMe, "青云子", 1, 0, 1}, true, "青云子"},
                          Case{{1, "abc", 1, 0, 4}, false, "abc  (协助)"}})
        EXPECT_EQ(seal::lookOfSeat(c.seat, c.joined, kMe).title, c.title) << c.seat.name << c.joined;
}

TEST(SealRules, AvatarsByRole) {
    struct Case {
        std::int64_t role;
        const char* image;
    };
    // Roles do not map one to one to pictures: 1 and 197 share one, and so do 0 and 8, which
    // belong to none of the three named groups.
    for (const Case c :
         {Case{1, "avator_QXFM_JL_1.png"}, Case{197, "avator_QXFM_JL_1.png"}, Case{102, "avator_QXFM_JL_2.png"},
          Case{200, "avator_QXFM_WS_1.png"}, Case{4, "avator_QXFM_WS_2.png"}, Case{108, "avator_QXFM_FY_1.png"},
          Case{207, "avator_QXFM_FY_2.png"}, Case{0, "avator_QXFM_SX.png"}, Case{8, "avator_QXFM_SX.png"}})
        EXPECT_STREQ(seal::avatarOfRole(c.role), c.image) << c.role;
}

TEST(SealRules, AJoinNoticeFillsSeatsInPlaceAndDropsMembersWithoutOne) {
    bool joined = false;
    auto seats = seal::seatsOfList({{20417, "紫霞仙子", 2, 0, 1}}, kMe, "青云子", joined);
    // His own joining fills his row; a new member takes the first free seat.
    seal::seatMembers(seats, {{20417, "紫霞仙子", 2, 0, 1}, {kMe, "青云子", 3, 9, 1}, {555, "新人", 6, 0, 1}});
    // The notice is matched by player id, so his row takes the new role 3 and the 9 where it
    // stands, and uses up no free seat.
    EXPECT_EQ(seats[1], (Seat{kMe, "青云子", 3, 9, 1}));
    // Member 20417 is named again in the notice but already sits in seat 0. Seated twice, that
    // member would hold this place instead of 555.
    EXPECT_EQ(seats[2].playerId, 555);
    // More members than free seats: the rest find none, and nothing breaks.
    std::vector<Seat> crowd;
    for (int i = 0; i < 12; ++i) crowd.push_back(Seat{1000 + i, "m", 1, 0, 1});
    seal::seatMembers(seats, crowd);
    EXPECT_EQ(seats.size(), 7u);
    // Three seats were taken, so seats 3 to 6 go to 1000 up to 1003 and the other eight of the
    // crowd are dropped.
    EXPECT_EQ(seats[6].playerId, 1003);
    EXPECT_EQ(seal::memberCountText("封魔人数", 3), "封魔人数 3/7");
}

TEST(SealRules, TheBarCountsTheMembersTheSeatsShow) {
    // Never more than the seven drawn: a list of ten seats seven and counts 7/7; the player's
    // own row before he joins is no member.
    struct Case {
        int members;
        // The player's index in the list, or -1 when the list lacks him.
        int mine;
        std::size_t rows;
        int counted;
        bool joined;
    };
    // Ten members without him fill seven seats, and his own row makes eight rows, of which seven
    // count. With him at index 2 he is one of the seven and no row is added. At index 8 of nine he
    // falls behind the seven that are seated, so he is treated as not joined and gets the extra
    // row.
    for (const Case c :
         {Case{10, -1, 8, 7, false}, Case{7, -1, 8, 7, false}, Case{10, 2, 7, 7, true}, Case{3, -1, 7, 3, false},
          Case{3, 0, 7, 3, true}, Case{0, -1, 7, 0, false}, Case{9, 8, 8, 7, false}}) {
        std::vector<Seat> members;
        for (int i = 0; i < c.members; ++i) members.push_back(Seat{1000 + i, "m", 1, 0, 1});
        // Giving one member his id is what puts him in the list; the names play no part.
        if (c.mine >= 0) members[static_cast<std::size_t>(c.mine)].playerId = kMe;
        bool joined = false;
        const auto seats = seal::seatsOfList(members, kMe, "青云子", joined);
        EXPECT_EQ(seats.size(), c.rows) << c.members << " " << c.mine;
        EXPECT_EQ(joined, c.joined) << c.members << " " << c.mine;
        EXPECT_EQ(seal::seatedCount(seats, kMe, joined), c.counted) << c.members << " " << c.mine;
    }
    // A join notice of more members than free seats: the bar counts those seated.
    bool joined = false;
    auto seats = seal::seatsOfList({{555, "紫霞仙子", 2, 0, 1}}, kMe, "青云子", joined);
    std::vector<Seat> crowd;
    for (int i = 0; i < 10; ++i) crowd.push_back(Seat{600 + i, "n", 1, 0, 1});
    seal::seatMembers(seats, crowd);
    // One member and his own row leave five free seats, so five of the ten sit down: 1 + 5 = 6,
    // his row left out.
    EXPECT_EQ(seal::seatedCount(seats, kMe, joined), 6);
    // The same seats with the flag set count his row too, which makes 7.
    EXPECT_EQ(seal::memberCountText("封魔人数", seal::seatedCount(seats, kMe, true)), "封魔人数 7/7");
}

}  // namespace
