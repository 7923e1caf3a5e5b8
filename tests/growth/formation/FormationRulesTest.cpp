// The formation editor's rules: sealed positions, attack-order badges, where positions and
// bench heads stand, the substitute's shown name, and what a drop asks of the server.

#include <gtest/gtest.h>

#include "growth/formation/FormationRules.h"
#include "records/JsonRead.h"

using namespace formation;

namespace {

// The outcome of json::parse is not checked, so the texts passed in must be valid JSON, or a test
// would run on a value it did not mean.
Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

}  // namespace

// The template lists positions in grid order, entry 0 for grid 1, with levels written as strings.
// A position is sealed when the player's level is below its entry's, so equal levels leave it
// open.
TEST(FormationRules, APositionIsSealedBelowItsRequiredLevel) {
    const Json::Value full = parsed(R"([{"require_level": "1"}, {"require_level": "1"}, {"require_level": "1"},
                                       {"require_level": "1"}, {"require_level": "1"}, {"require_level": "1"},
                                       {"require_level": "1"}, {"require_level": "1"}, {"require_level": "40"}])");
    auto sealed = sealedPositions(30, full);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(sealed[static_cast<std::size_t>(i)]) << i + 1;
    EXPECT_TRUE(sealed[8]) << "level 30 is below grid 9's 40";
    EXPECT_FALSE(sealedPositions(40, full)[8]) << "the level itself opens it";

    // A template that describes fewer positions, none at all, or is not a list seals nothing more.
    const Json::Value shorter = parsed(R"([{"require_level": "50"}, {"require_level": "50"}])");
    sealed = sealedPositions(30, shorter);
    EXPECT_TRUE(sealed[0]);
    EXPECT_TRUE(sealed[1]);
    // Positions past the template's two entries have no level to meet and stay open.
    for (int i = 2; i < kGridCount; ++i) EXPECT_FALSE(sealed[static_cast<std::size_t>(i)]) << i + 1;
    // The last text holds an entry without a level and one that is not even an object. Neither may
    // seal its position.
    for (const char* text : {"[]", "{}", "null", R"([{"other": 3}, "x"])"}) {
        sealed = sealedPositions(30, parsed(text));
        for (bool s : sealed) EXPECT_FALSE(s) << text;
    }
}

TEST(FormationRules, TheFirstSixOccupiedPositionsInGridOrderCarryBadges) {
    struct Case {
        std::array<bool, kGridCount> occupied;
        std::array<int, kGridCount> badges;
    };
    // Badges count occupied positions, not grid numbers: with 2, 5 and 8 taken they read 1, 2 and
    // 3. A 0 means no badge, whether the position is empty or the six are used up, as for grids 7
    // and 9 in the third case.
    for (const Case& c : {
             Case{{}, {}},
             Case{{false, true, false, false, true, false, false, true, false}, {0, 1, 0, 0, 2, 0, 0, 3, 0}},
             Case{{true, true, true, true, true, true, true, false, true}, {1, 2, 3, 4, 5, 6, 0, 0, 0}},
             Case{{true, true, true, true, true, true, true, true, true}, {1, 2, 3, 4, 5, 6, 0, 0, 0}},
         })
        EXPECT_EQ(attackBadges(c.occupied), c.badges);
}

TEST(FormationRules, PositionsFillColumnsFromTheRightAndTheBenchTwoRows) {
    struct Case {
        int gridId;
        Point at;
    };
    // Three ids fill a column from the top down, and each further column lies 192 to the left.
    // Rows are a third of the height apart: 495 gives 165, so grid 1 stands at 330 and grid 3 at
    // 0. Ids outside 1 to 9 give a default point.
    for (const Case c : {Case{1, {461, 330}}, Case{2, {461, 165}}, Case{3, {461, 0}}, Case{4, {269, 330}},
                         Case{6, {269, 0}}, Case{7, {77, 330}}, Case{9, {77, 0}}, Case{0, {}}, Case{10, {}}})
        EXPECT_EQ(gridPosition(c.gridId, 495), c.at) << c.gridId;
    struct Head {
        int index;
        Point at;
    };
    // Four heads make a row, so index 4 starts again at x 94, 121 lower. Index 8 is past the bench
    // and gives a default point.
    for (const Head h : {Head{0, {94, 120}}, Head{3, {511, 120}}, Head{4, {94, -1}}, Head{7, {511, -1}}, Head{8, {}}})
        EXPECT_EQ(benchPosition(h.index, 284), h.at) << h.index;
}

TEST(FormationRules, ANameLongerThanTenCharactersIsCut) {
    // The limit counts characters, not UTF-8 bytes, of which each of these takes three. Ten
    // characters stay whole, and a name of twelve keeps its first ten and gains three dots.
    EXPECT_EQ(shownName("太乙散人"), "太乙散人");
    EXPECT_EQ(shownName("一二三四五六七八九十"), "一二三四五六七八九十");
    EXPECT_EQ(shownName("九天玄女紫霞凌云真人座下"), "九天玄女紫霞凌云真人...");
    EXPECT_EQ(shownName(""), "");
}

TEST(FormationRules, ADropReportsWhatTheServerIsAsked) {
    struct Case {
        DropSite site;
        std::optional<DropReport> report;
        const char* what;
    };
    // A site reads: whether the role came from the grid, its position there, the position under
    // the drop or 0 for none, whether it fell on the bench, and whether that bench head is empty.
    // The report's last flag is set when the bench role, not the dragged one, is to go onto the
    // grid.
    for (const Case& c : {
             Case{{false, 0, 4, false, false}, DropReport{4, kPutOn, false}, "a bench role onto a position"},
             Case{{true, 2, 7, false, false}, DropReport{7, kPutOn, false}, "a grid role onto another position"},
             Case{{true, 2, 0, true, true}, DropReport{2, kTakeOff, false}, "a grid role onto an empty bench head"},
             Case{{true, 2, 0, true, false}, DropReport{2, kPutOn, true}, "onto a bench role: it takes the place"},
             Case{{true, 2, 0, false, false}, std::nullopt, "a grid role outside both"},
             Case{{false, 0, 0, true, false}, std::nullopt, "a bench role onto the bench"},
             Case{{false, 0, 0, false, false}, std::nullopt, "a bench role outside both"},
         })
        EXPECT_EQ(reportOfDrop(c.site), c.report) << c.what;

    // The request's first field is true to put a role on and false to take one off, and taking off
    // needs just the position, so the role becomes 0. A substitute is put on like any role, at
    // position 51.
    EXPECT_EQ(requestOfReport(4, kPutOn, 1004), (DeployRequest{true, 4, 1004}));
    EXPECT_EQ(requestOfReport(2, kTakeOff, 1001), (DeployRequest{false, 2, 0}));
    EXPECT_EQ(requestOfReport(kSubstituteGrid, kSubstitute, 1007), (DeployRequest{true, 51, 1007}));
    // An action that is none of the known ones yields no request, so nothing is sent for it.
    EXPECT_EQ(requestOfReport(4, 3, 1004), std::nullopt);
    EXPECT_EQ(requestOfReport(4, -1, 1004), std::nullopt);
}
