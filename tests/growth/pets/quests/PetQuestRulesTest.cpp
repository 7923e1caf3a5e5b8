// The pet quests' rules: a row's state and countdown, the monster figures, award counts, the
// slot and monster places, pet frames, which pets the strip offers, and the line-up that
// moves of pets make.

#include <gtest/gtest.h>

#include "growth/pets/quests/PetQuestRules.h"
#include "records/JsonRead.h"

using namespace pet_quests;

namespace {

Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

}  // namespace

// The order of the checks matters, because several values can match at once. With accept 5, award
// 4 and complete 231 the row still reads kEnter; drop accept to 0 and the award of 4 wins over the
// 231. An award of 5 reads as collected with complete 0, but as running with 231. Combinations
// that fit no condition, such as 0, 0, 0, give kError.
TEST(PetQuestRules, TheFirstMatchingConditionGivesTheRowState) {
    struct Case {
        int accept, award, complete;
        RowState state;
    };
    for (const Case c : {Case{5, 0, 0, kEnter}, Case{5, 4, 231, kEnter}, Case{0, 4, 231, kCollect},
                         Case{0, 0, 231, kRunning}, Case{0, 5, 0, kCollected}, Case{0, 5, 231, kRunning},
                         Case{0, 5, 1, kError}, Case{0, 0, 0, kError}, Case{1, 3, 2, kError}})
        EXPECT_EQ(rowState(c.accept, c.award, c.complete), c.state) << c.accept << " " << c.award << " " << c.complete;
}

TEST(PetQuestRules, OnlyARunningRowCountsAndNeverBelowZero) {
    EXPECT_EQ(shownState(kRunning, 1), kRunning);
    EXPECT_EQ(shownState(kRunning, 0), kCollect) << "time up: the award can be collected";
    EXPECT_EQ(shownState(kRunning, -5), kCollect);
    // Running out of time changes nothing for a row that is not running, so a zero countdown
    // cannot turn an unaccepted or already collected row into a collectable one.
    for (RowState s : {kEnter, kCollect, kCollected, kError}) EXPECT_EQ(shownState(s, 0), s);

    struct Case {
        std::int64_t left;
        const char* text;
    };
    // 3724 seconds is 1 * 3600 + 2 * 60 + 4. Negative time is clamped to zero, and hours are not
    // wrapped into days: 360000 seconds gives a three-digit 100.
    for (const Case c : {Case{3724, "剩于\n01:02:04"}, Case{59, "剩于\n00:00:59"}, Case{0, "剩于\n00:00:00"},
                         Case{-3, "剩于\n00:00:00"}, Case{360000, "剩于\n100:00:00"}})
        EXPECT_EQ(countdownText(c.left), c.text) << c.left;
}

TEST(PetQuestRules, MonsterFiguresSpreadFromTheMiddle) {
    // Figures 20 wide: odd counts left-anchored at +-(2 + g * 23), even ones around the middle.
    EXPECT_EQ(figurePlaces(1, 20), (std::vector<FigurePlace>{{2, false}}));
    // One step is 23, the width of 20 plus a gap of 3. The first pair stands at -(2 + 23) and 2 +
    // 23, left before right, so the order of the list matters as well as the places.
    EXPECT_EQ(figurePlaces(3, 20), (std::vector<FigurePlace>{{2, false}, {-25, false}, {25, false}}));
    EXPECT_EQ(figurePlaces(5, 20),
              (std::vector<FigurePlace>{{2, false}, {-25, false}, {25, false}, {-48, false}, {48, false}}));
    // Even counts list the right figure first, and that one alone carries the true flag. The next
    // pair is again 23 further out: 21 + 23 = 44.
    EXPECT_EQ(figurePlaces(2, 20), (std::vector<FigurePlace>{{21, true}, {-21, false}}));
    EXPECT_EQ(figurePlaces(4, 20), (std::vector<FigurePlace>{{21, true}, {-21, false}, {44, true}, {-44, false}}));
    EXPECT_TRUE(figurePlaces(0, 20).empty());
}

TEST(PetQuestRules, AwardCountsAboveTenThousandAreShownInWan) {
    struct Case {
        std::int64_t count, bonus;
        const char* text;
    };
    // Count and bonus are added before the limit is tested: 9000 + 1000 is exactly 10000 and stays
    // in full, while 10000 + 1 is shortened. Shortening rounds down, so 25000 gives 2, not 3.
    for (const Case c : {Case{2, 0, "X2"}, Case{9000, 1000, "X10000"}, Case{10000, 1, "X1万"}, Case{12000, 500, "X1万"},
                         Case{25000, 0, "X2万"}, Case{0, 0, "X0"}})
        EXPECT_EQ(awardCountText(c.count, c.bonus, "万"), c.text) << c.count << "+" << c.bonus;
}

TEST(PetQuestRules, SlotsAndMonstersStandForOneToThreeMonsters) {
    // On a screen 720 wide the slots centre on 359, with the outer ones 115 away for two and 165
    // away for three. The monsters centre on 364 instead, with 170 and 240.
    EXPECT_EQ(slotXs(1, 720), (std::vector<int>{359}));
    EXPECT_EQ(slotXs(2, 720), (std::vector<int>{244, 474}));
    EXPECT_EQ(slotXs(3, 720), (std::vector<int>{194, 359, 524}));
    EXPECT_EQ(slotXs(5, 720), slotXs(3, 720)) << "more monsters than places: three";
    EXPECT_TRUE(slotXs(0, 720).empty());
    EXPECT_EQ(monsterXs(1, 720), (std::vector<int>{364}));
    EXPECT_EQ(monsterXs(2, 720), (std::vector<int>{194, 534}));
    EXPECT_EQ(monsterXs(3, 720), (std::vector<int>{124, 364, 604}));
    EXPECT_EQ(slotY(1280), 600);
    EXPECT_EQ(monsterY(1280), 856);
}

TEST(PetQuestRules, TheStripOffersFreePetsOutsideTheHighQualities) {
    // Qualities 5 to 7 reuse frames 1 to 3, four lower, but 8 keeps a frame of its own instead of
    // falling to 4.
    for (const auto& [quality, frame] : {std::pair{1, 1}, {4, 4}, {5, 1}, {6, 2}, {7, 3}, {8, 8}})
        EXPECT_EQ(frameOfQuality(quality), frame) << quality;

    // The qualities are strings here, yet templateQuality has to return numbers. Pets 26 and 27
    // are given records below whose quality disagrees with this template, which shows which of the
    // two decides.
    const Json::Value pets = parsed(R"({"21": {"quality": "1"}, "26": {"quality": "6"}, "27": {"quality": "8"},
                                        "28": {"quality": "5"}})");
    EXPECT_TRUE(isOffered({21, 1, kPetFree}, pets));
    EXPECT_FALSE(isOffered({21, 1, 4}, pets)) << "on a quest";
    EXPECT_FALSE(isOffered({26, 1, kPetFree}, pets)) << "the template's quality counts, not the record's";
    EXPECT_FALSE(isOffered({28, 1, kPetFree}, pets));
    EXPECT_TRUE(isOffered({27, 6, kPetFree}, pets));
    EXPECT_TRUE(isOffered({99, 1, kPetFree}, pets)) << "a pet the template does not know";
    EXPECT_EQ(templateQuality(pets, 26), 6);
    // An unknown pet has no quality at all, which stays distinct from a quality of 0.
    EXPECT_EQ(templateQuality(pets, 99), std::nullopt);
    EXPECT_EQ(templateQuality(parsed("[]"), 21), std::nullopt);
    EXPECT_EQ(templateQuality(parsed(R"([{"id": "26", "quality": "6"}])"), 26), 6) << "a list of rows";
    EXPECT_EQ(templateQuality(parsed(R"({"26": "6"})"), 26), std::nullopt) << "not a row";
}

TEST(PetQuestRules, MovesKeepEachPetInOnePlace) {
    // One line-up of two slots is carried through the whole test, so each step starts from what
    // the previous one left; inserting or reordering a move changes the later expectations.
    Assignment a(2);
    a.preset({{22, 2}, {23, 3}, {24, 1}});
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{22, 23})) << "extra presets are left out";
    a.offer({{21, 1}, {22, 2}, {21, 1}, {25, 4}});
    EXPECT_EQ(a.strip(), (std::vector<Pet>{{21, 1}, {25, 4}})) << "once each, none that stands in a slot";

    // Slot 0 held 22, which is appended to the end of the strip, behind 25, and keeps its quality
    // of 2.
    EXPECT_TRUE(a.placeFromStrip(21, 0));
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{21, 23}));
    EXPECT_EQ(a.strip(), (std::vector<Pet>{{25, 4}, {22, 2}})) << "the occupant goes back";
    EXPECT_FALSE(a.placeFromStrip(23, 1)) << "not in the strip";
    EXPECT_FALSE(a.placeFromStrip(25, 2)) << "no such slot";

    EXPECT_TRUE(a.move(0, 1));
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{23, 21})) << "a swap";
    EXPECT_TRUE(a.move(1, 1));
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{23, 21})) << "its own slot keeps it";
    // A target of -1 takes the pet out of the line-up and back to the strip. The slot stays in the
    // list as 0, so the other pet keeps its position.
    EXPECT_TRUE(a.move(0, -1));
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{0, 21}));
    EXPECT_EQ(a.strip().back(), (Pet{23, 3}));
    EXPECT_TRUE(a.move(1, 0));
    EXPECT_EQ(a.lineUp(), (std::vector<std::uint32_t>{21, 0})) << "onto an empty slot: the old one reads 0";
    EXPECT_FALSE(a.move(1, 0)) << "an empty slot holds nothing to move";

    // A later list: a pet that went back stays offered; one in a slot is not offered again.
    a.offer({{21, 1}, {22, 2}});
    // 21 stands in slot 0 and 22 is already in the strip, so this offer adds nothing. 25 and 23
    // are missing from the new list but stay, since an offer adds to the strip and does not
    // replace it.
    EXPECT_EQ(a.strip(), (std::vector<Pet>{{25, 4}, {22, 2}, {23, 3}}));

    Assignment none(0);
    EXPECT_TRUE(none.lineUp().empty());
    // Without slots even slot 0 is out of range, so sending a pet back is refused.
    EXPECT_FALSE(none.move(0, -1));
}

TEST(PetQuestRules, TheEarlierViewLaysHeadsOutFromTheMiddle) {
    // The order is middle, right, left. Three heads step by 157, which is the width of 137 plus
    // 20; five step by 172, which is 137 plus 35, so the outermost stand at 360 + 344 and 360 -
    // 344.
    EXPECT_EQ(rowHeadXs(3, 137), (std::vector<int>{360, 517, 203}));
    EXPECT_EQ(rowHeadXs(5, 137), (std::vector<int>{360, 532, 188, 704, 16})) << "wider steps from four heads";
    EXPECT_EQ(rowHeadXs(1, 137), (std::vector<int>{360}));
    EXPECT_TRUE(rowHeadXs(0, 137).empty());
    // Each head is numbered by its rank from the left, while the result keeps the order of the
    // input: 203 is leftmost and gets 1, though it comes last.
    EXPECT_EQ(rowHeadNumbers(rowHeadXs(3, 137)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(rowHeadNumbers(rowHeadXs(5, 137)), (std::vector<int>{3, 4, 2, 5, 1}));
}
