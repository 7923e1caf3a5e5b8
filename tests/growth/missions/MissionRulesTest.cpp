// The mission rules as tables: which towns and missions show and in what order, where an
// opened town scrolls to, how many rounds a sweep runs and what it costs, how the round
// reports add up and how the result panel lays them out, and how the hero list pairs towns.

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "growth/missions/MissionRules.h"
#include "records/JsonRead.h"

using namespace missions;

namespace {

// Elite missions are told by this mark in their name, not by their type: 精英d in the table has no
// type at all and still counts as elite.
constexpr const char* kElite = "精英";

// Unreadable text marks the test as failed but does not stop it; the text is printed to find the
// table row.
Json::Value parse(const char* text) {
    Json::Value v;
    EXPECT_TRUE(json::parse(text, v)) << text;
    return v;
}

// The shape of the town template: numbers come as strings, and the missions lie in lists within a
// list. Town A spreads its locks over two groups out of order, so flattening and sorting both
// show. D has an elite mission only, without id or type, and the last town has a string where its
// missions should be; it must drop out without stopping the others.
const char* const kTowns = R"([
  { "town_name": "A", "town_id": "3", "mission_list": [
      [ { "lock": "10", "mission_name": "a10", "mission_id": "31", "type": "1" },
        { "lock": "30", "mission_name": "a30", "mission_id": "33", "type": "1" } ],
      [ { "lock": "20", "mission_name": "a20", "mission_id": "32", "type": "1" },
        { "lock": "5", "mission_name": "精英a", "mission_id": "34", "type": "2" } ] ] },
  { "town_name": "B", "town_id": "12", "mission_list": [
      [ { "lock": "1", "mission_name": "b1", "mission_id": "121", "type": "1" } ] ] },
  { "town_name": "C", "town_id": "7", "mission_list": [
      [ { "lock": "40", "mission_name": "c40", "mission_id": "71", "type": "1" },
        { "lock": "2", "mission_name": "精英c", "mission_id": "72", "type": "2" } ] ] },
  { "town_name": "D", "town_id": "9", "mission_list": [ [ { "lock": "1", "mission_name": "精英d" } ] ] },
  { "town_name": "broken", "town_id": "8", "mission_list": "not a list" }
])";

// Writes each town as one line, such as "A: a10 a20 a30", so a single comparison covers which
// towns show, their order and the order of their missions.
std::vector<std::string> names(const std::vector<Town>& towns) {
    std::vector<std::string> out;
    for (const Town& t : towns) {
        std::string line = t.name + ":";
        for (const Mission& m : t.missions) line += " " + m.name;
        out.push_back(line);
    }
    return out;
}

auto normal() {
    return [](const std::string& name) { return !isElite(name, kElite); };
}
auto elite() {
    return [](const std::string& name) { return isElite(name, kElite); };
}

}  // namespace

// A mission shows when its lock is at most the player's: at lock 30, a30 is in and c40 is out. A
// town left without missions disappears. Town ids sort as numbers, highest first; as text, "7"
// would come before "12".
TEST(MissionRules, TheListsShowUnlockedTownsNewestFirstAndMissionsLowestLockFirst) {
    const Json::Value towns = parse(kTowns);
    struct Case {
        int lock;
        bool heroes;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, false, {}},  // below every lock: an empty list
        {30, false, {"B: b1", "A: a10 a20 a30"}},  // C's only normal mission is locked
        {40, false, {"B: b1", "C: c40", "A: a10 a20 a30"}},  // ids 12, 7, 3
        {1, true, {"D: 精英d"}},  // elite lists keep only elite missions
        {5, true, {"D: 精英d", "C: 精英c", "A: 精英a"}},
    };
    for (const Case& c : cases) {
        // The two filters are lambdas of different types, and a conditional needs one type for
        // both branches, hence the std::function around each.
        const auto shown = shownTowns(towns, c.lock,
                                      c.heroes ? std::function<bool(const std::string&)>(elite())
                                               : std::function<bool(const std::string&)>(normal()));
        EXPECT_EQ(names(shown), c.shown) << "lock " << c.lock << (c.heroes ? " heroes" : "");
    }
}

// collected keeps a town's place before the sorting: A, B and C were kept as 0, 1 and 2, while the
// list shows them as B, C, A.
TEST(MissionRules, AMissionRecordsItsTownsPlaceInTemplateOrderAndItsNumbers) {
    const auto shown = shownTowns(parse(kTowns), 40, normal());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].townId, 12);
    EXPECT_EQ(shown[0].collected, 1);  // B was the second town kept
    EXPECT_EQ(shown[2].collected, 0);
    EXPECT_EQ(shown[2].missions[0].missionId, 31);
    EXPECT_EQ(shown[2].missions[0].type, 1);
    // A template that is not an array gives an empty list, even at a lock high enough for
    // everything.
    EXPECT_TRUE(shownTowns(parse(R"({"not": "an array"})"), 99, normal()).empty());
}

// A row is a town index and a mission index, with -1 for the town's own row. The missions are
// stored lowest lock first, so counting the index down, 2, 1, 0, puts the highest lock on top. An
// opened index of -1 means no town is open.
TEST(MissionRules, AnOpenTownListsItsMissionsHighestLockFirstAndOnlyOneTownOpens) {
    const std::vector<int> children = {1, 3, 2};
    EXPECT_EQ(listRows(children, -1), (std::vector<Row>{{0, -1}, {1, -1}, {2, -1}}));
    EXPECT_EQ(listRows(children, 1), (std::vector<Row>{{0, -1}, {1, -1}, {1, 2}, {1, 1}, {1, 0}, {2, -1}}));
    EXPECT_EQ(listRows(children, 2), (std::vector<Row>{{0, -1}, {1, -1}, {2, -1}, {2, 1}, {2, 0}}));
    // An opened index without any towns must not be looked up; the result is simply empty.
    EXPECT_EQ(listRows({}, 0), std::vector<Row>{});
}

// Rows are 104 high and the offset is view - 104 × (rows - town), capped at 0. Town 3 of 20 rows
// gives 1076 - 1768 = -692. Town 10 of 12 would give 868 and is held at 0. When all rows fit, the
// town plays no part and the first row sits at the top: 1076 - 520 = 556.
TEST(MissionRules, AnOpenedTownScrollsToTheTop) {
    struct Case {
        float view;
        int rows, town;
        float offset;
    };
    for (const Case c : {
             Case{1076, 5, 2, 1076 - 5 * 104},  // the rows fit: the first row at the top
             Case{1076, 20, 3, 1076 - 104 * 17},  // town 3 at the top
             Case{1076, 12, 10, 0},  // past the last row: held at the last row
             Case{1076, 11, 0, 1076 - 104 * 11},
         })
        EXPECT_FLOAT_EQ(calculateTableOffset(c.view, c.rows, c.town), c.offset) << c.rows << " rows, town " << c.town;
}

// A plan holds refused, practiceTime and rounds, at five stamina a round. planStart refuses a
// count it cannot pay in full, while planContinue shortens it: 50 with 13 left sends 13 and runs 2
// rounds. A hero sweep runs the smaller of the missions left and the rounds the stamina pays, so 4
// missions with 13 give 2 rounds and 10 stamina. All stamina with 4 left is accepted with no
// rounds, but a negative amount is refused.
TEST(MissionRules, RoundsAndPracticeTimeOfASweep) {
    struct Case {
        const char* what;
        SweepPlan plan;
        SweepPlan expected;
    };
    const Case cases[] = {
        {"all stamina, 13", planStart(kAllStamina, 13), {false, 0, 2}},
        {"all stamina, 4", planStart(kAllStamina, 4), {false, 0, 0}},
        {"6 rounds, 25", planStart(6, 25), {true, 0, 0}},
        {"6 rounds, 30", planStart(6, 30), {false, 30, 6}},
        {"3 rounds, 0", planStart(3, 0), {true, 0, 0}},
        {"all stamina, -2", planStart(kAllStamina, -2), {true, 0, 0}},
        {"continue 50 with 13", planContinue(50, 13), {false, 13, 2}},
        {"continue 15 with 40", planContinue(15, 40), {false, 15, 3}},
        {"continue all with 23", planContinue(0, 23), {false, 0, 4}},
        {"continue with none", planContinue(15, 0), {true, 0, 0}},
        {"hero: 4 left, 13", planHeroSweep(4, 13), {false, 10, 2}},
        {"hero: 2 left, 50", planHeroSweep(2, 50), {false, 10, 2}},
        {"hero: 4 left, 3", planHeroSweep(4, 3), {true, 0, 0}},
        {"hero: none left", planHeroSweep(0, 50), {true, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.plan.refused, c.expected.refused) << c.what;
        EXPECT_EQ(c.plan.practiceTime, c.expected.practiceTime) << c.what;
        EXPECT_EQ(c.plan.rounds, c.expected.rounds) << c.what;
    }
}

// All stamina takes the rest that pays no round as well. A counted sweep takes five per round
// whatever practiceTime says: the continued one sends 13 but takes 10 and leaves 3.
TEST(MissionRules, StaminaAnAcceptedSweepTakes) {
    EXPECT_EQ(staminaTaken(planStart(kAllStamina, 13), 13), 13);  // all of it
    EXPECT_EQ(staminaTaken(planStart(3, 40), 40), 15);
    EXPECT_EQ(staminaTaken(planContinue(50, 13), 13), 10);  // five a counted round
}

namespace {

// The inner function calls itself for nested values, which is why it is a std::function that
// captures its own name by reference and not a plain lambda.
engine::Dictionary* record(const char* jsonText) {
    // A reward record as the decoder gives it: boxes, and lists keyed "0", "1", ….
    std::function<engine::Object*(const Json::Value&)> box = [&box](const Json::Value& v) -> engine::Object* {
        if (v.isObject()) {
            auto* d = engine::Dictionary::create();
            for (const auto& key : v.getMemberNames()) d->set(key, box(v[key]));
            return d;
        }
        if (v.isArray()) {
            auto* d = engine::Dictionary::create();
            for (Json::ArrayIndex i = 0; i < v.size(); ++i) d->set(std::to_string(i), box(v[i]));
            return d;
        }
        // Every value that is neither object nor array becomes an int box, so the record texts
        // should hold whole numbers there.
        return engine::CocoData<int>::create(v.asInt());
    };
    return dynamic_cast<engine::Dictionary*>(box(parse(jsonText)));
}

// Folds the records into one sum in the order given. The order matters for the blessing, where the
// first record wins.
SweepSums sum(std::initializer_list<const char*> records) {
    SweepSums sums;
    for (const char* r : records) addReward(sums, *record(r));
    return sums;
}

// The words go in the order of the labels: experience, coins, skill, blessing.
const ValueWords kWords{"经验", "铜钱", "阅历", "祝福"};

}  // namespace

// Coins are 100 + 20 + 100, the random share included, and skill is 3 + 1. Item 1001 comes once
// inside the long-named wrapper and once bare, and both forms merge into 4. The ingots and worship
// of the third record give no label.
TEST(MissionRules, RoundReportsAddUpAndItemsMergeById) {
    const SweepSums sums = sum({
        R"({ "award_coin": 100, "award_random_coin": 20, "award_skill": 3, "award_random_skill": 1, "bless": 5,
             "award_experience": [ { "role_id": 3, "experience": 400 }, { "role_id": 4, "experience": 999 } ],
             "award_item": [ { "mission.award_item_level_item_props": { "item_id": 1001, "number": 2 } } ] })",
        R"({ "award_coin": 100, "bless": 8, "award_experience": [],
             "award_item": [ { "item_id": 1001, "number": 2 }, { "item_id": 1002, "number": 1 } ] })",
        R"({ "award_ingot": 50, "worship": 7 })",
    });
    EXPECT_EQ(sums.experience, 400);  // the first role's only; an empty or missing list adds none
    EXPECT_EQ(sums.coins, 220);
    EXPECT_EQ(sums.skill, 4);
    EXPECT_EQ(sums.bless, 5);  // the first blessing stays
    EXPECT_EQ(sums.items, (std::vector<ItemCount>{{1001, 4}, {1002, 1}}));
    EXPECT_EQ(sums.itemTotal(), 5);
    // The names match the items by position. One name for two items leaves the second without, and
    // it shows as " +1".
    EXPECT_EQ(resultTexts(sums, kWords, {"灵符"}),
              (std::vector<std::string>{"经验+ 400", "铜钱+ 220", "阅历+ 4", "祝福+ 5%", "灵符 +4", " +1"}));
}

TEST(MissionRules, TheResultPanelShowsOnlyWhatCameAndGrowsForManyLabels) {
    EXPECT_EQ(resultTexts(sum({R"({ "award_coin": 7 })", R"({ "award_coin": 3 })"}), kWords, {}),
              std::vector<std::string>{"铜钱+ 10"});
    // Sums of zero give no labels, so a sweep without rewards has an empty panel and not a row of
    // zeros.
    EXPECT_TRUE(resultTexts(sum({}), kWords, {}).empty());
    struct Case {
        int labels, height;
        std::vector<int> ys;
    };
    // Labels stand two to a row, the first row 138 below the top and the next ones 72 apart: 396
    // gives 258, 186, 114. Eight labels need a fourth row, for which the panel grows by 30 to 426,
    // and the rows then start at 288 and end at 72.
    for (const Case& c : {Case{0, 396, {}}, Case{1, 396, {258}}, Case{5, 396, {258, 258, 186, 186, 114}},
                          Case{8, 426, {288, 288, 216, 216, 144, 144, 72, 72}}}) {
        EXPECT_EQ(resultHeight(c.labels), c.height) << c.labels;
        for (int i = 0; i < c.labels; ++i) EXPECT_EQ(resultLabelY(c.height, i), c.ys[static_cast<std::size_t>(i)]);
    }
}

// The result has one entry per town of the list: its index in the reply, or -1 where the reply
// lacks it. For the list 12, 7 and the reply 7, 7, 12, 99, town 12 is at 2, town 7 takes its first
// place 0, and 99 is ignored.
TEST(MissionRules, SweptTownsPairByTownId) {
    struct Case {
        std::vector<std::int64_t> list, reply;
        std::vector<int> pairs;
    };
    for (const Case& c : {
             Case{{12, 7, 3}, {12, 7, 3}, {0, 1, 2}},  // the server's order: by position
             Case{{12, 7, 3}, {3, 12, 7}, {1, 2, 0}},  // another order
             Case{{12, 7, 3}, {7}, {-1, 0, -1}},  // cut short
             Case{{12, 7}, {7, 7, 12, 99}, {2, 0}},  // repeated and unknown towns
             Case{{12}, {}, {-1}},
         })
        EXPECT_EQ(pairSweptTowns(c.list, c.reply), c.pairs);
    // Returns positions in the first list, not mission ids: with 302 swept, 301 and 303 remain at
    // 0 and 2. Swept ids the town does not have are ignored.
    EXPECT_EQ(getNotSwept({301, 302, 303}, {302}), (std::vector<int>{0, 2}));
    EXPECT_EQ(getNotSwept({301, 302}, {}), (std::vector<int>{0, 1}));
    EXPECT_TRUE(getNotSwept({301}, {301, 999}).empty());
    EXPECT_TRUE(sameBuyTown(3, 3));
    EXPECT_TRUE(sameBuyTown(65535, -1));  // the buy list's ids read as signed 16-bit values
    EXPECT_FALSE(sameBuyTown(3, 4));
}
