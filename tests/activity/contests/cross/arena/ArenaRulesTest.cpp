// The arena's rules, without a scene.

#include <gtest/gtest.h>

#include "activity/contests/cross/arena/ArenaRules.h"

using engine::Dictionary;
using namespace arena;

namespace {

// Builds a row of the server's list; an is_challenge of 24 means it may be challenged and 0 that
// it already was.
Dictionary* opponent(int sequence, int id, int isChallenge) {
    Dictionary* d = Dictionary::create();
    d->set("sequence_id", engine::boxInt(sequence));
    d->set("st_player_id", engine::boxInt(id));
    d->set("is_challenge", engine::boxInt(isChallenge));
    return d;
}

// The other shape in which a list element can arrive, with the record one level down.
Dictionary* nested(Dictionary* record) {
    Dictionary* d = Dictionary::create();
    d->set(kRecordKey, record);
    return d;
}

// Gives -1 where no mark was written, to tell an untouched record from one explicitly marked 0.
int mark(engine::Array* list, std::size_t i) {
    Dictionary* r = challengeRecord(list->atAs<Dictionary>(i));
    return r->has(kCarriesCooldown) ? static_cast<int>(r->number(kCarriesCooldown)) : -1;
}

}  // namespace

TEST(ArenaRules, EndingTheCooldownCostsAnIngotForEveryStartedMinute) {
    struct Case {
        std::int64_t left;
        int price;
    };
    // The seconds are divided by 60 and rounded up: 60 costs 1, 61 costs 2 and 3601 costs 61.
    // Nothing or less than nothing left costs 0.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 1}, Case{59, 1}, Case{60, 1}, Case{61, 2}, Case{119, 2},
                         Case{120, 2}, Case{121, 3}, Case{300, 5}, Case{3601, 61}})
        EXPECT_EQ(clearCooldownPrice(c.left), c.price) << c.left;
}

TEST(ArenaRules, AnElementIsReadNestedOrFlatAlike) {
    Dictionary* flat = opponent(3, 8103, 24);
    // The same object comes back, not a copy, so a mark written through it stays in the list.
    EXPECT_EQ(challengeRecord(flat), flat);
    Dictionary* inner = opponent(3, 8103, 24);
    Dictionary* wrapped = nested(inner);
    EXPECT_EQ(challengeRecord(wrapped), inner);
    EXPECT_EQ(challengeRecord(wrapped)->u8("sequence_id"), 3);
    EXPECT_EQ(challengeRecord(nullptr), nullptr);
}

TEST(ArenaRules, OnlyTheFirstChallengeableRowOfTheOpponentCarriesTheCooldown) {
    auto* list = engine::Array::create();
    list->add(opponent(1, 7, 0));  // the same opponent, already challenged
    list->add(nested(opponent(2, 9, 24)));  // someone else
    list->add(opponent(3, 7, 24));  // the first of 7 that may be challenged
    list->add(nested(opponent(4, 7, 24)));  // listed again
    // Set beforehand on another opponent's record, to show that marking 7 does not clear it.
    challengeRecord(list->atAs<Dictionary>(1))->set(kCarriesCooldown, engine::boxInt(1));
    markCooldownRow(list, 7);
    EXPECT_EQ(mark(list, 0), 0);
    EXPECT_EQ(mark(list, 1), 1) << "records of other opponents keep what they had";
    EXPECT_EQ(mark(list, 2), 1);
    EXPECT_EQ(mark(list, 3), 0);

    // No opponent challenged in this visit: nothing is marked.
    auto* fresh = engine::Array::create();
    // The opponent's id is 0 on purpose: a missing choice mistaken for id 0 would mark this row.
    fresh->add(opponent(1, 0, 24));
    markCooldownRow(fresh, std::nullopt);
    EXPECT_EQ(mark(fresh, 0), -1);
    markCooldownRow(nullptr, 7);  // no list: nothing to do
}

TEST(ArenaRules, ARowLooksAsItsFlagAndTheCooldownSay) {
    struct Case {
        int flag;
        bool runs, carries;
        RowLook look;
    };
    // The flag is looked at first: 0 is Challenged and 7 Unknown whatever the cooldown does. Only
    // for 24 does a running cooldown matter, giving Countdown to the row that carries it and
    // Waiting to the rest.
    for (const Case c : {Case{0, false, false, RowLook::Challenged}, Case{0, true, true, RowLook::Challenged},
                         Case{24, false, false, RowLook::Free}, Case{24, false, true, RowLook::Free},
                         Case{24, true, true, RowLook::Countdown}, Case{24, true, false, RowLook::Waiting},
                         Case{7, false, false, RowLook::Unknown}, Case{7, true, true, RowLook::Unknown}})
        EXPECT_EQ(rowLook(c.flag, c.runs, c.carries), c.look) << c.flag << " " << c.runs << " " << c.carries;
}

TEST(ArenaRules, TheTitleIsNameTwoSpacesStageAndServer) {
    Dictionary* r = opponent(1, 2, 24);
    r->set("nickname", engine::box("碧瑶"));
    r->set("stage_name", engine::box("[S3]"));
    r->set("server_name", engine::box("鬼王宗"));
    EXPECT_EQ(rowTitle(*r), "碧瑶  [S3]鬼王宗");
    // Missing fields count as empty, which leaves just the two separating spaces.
    EXPECT_EQ(rowTitle(*Dictionary::create()), "  ");
}
