// The pet house's and the handbook's rules: quality colours and frames, the bonus line, the
// level from the experience, the name of a pet the template lacks, the stars and what a
// summon's refusal shows.

#include <gtest/gtest.h>

#include "engine/core/Value.h"
#include "growth/pets/house/PetHouseRules.h"
#include "records/JsonRead.h"

using namespace pets;

namespace {

// Returns the value by copy or move, so a test that keeps a row pointer has to hold the parsed
// table in a variable of its own, as `attrs` is held below.
Json::Value parsed(const char* text) {
    Json::Value v;
    json::parse(text, v);
    return v;
}

// Compares the three channels and gives a plain bool, so the check can print the quality that
// failed.
bool same(engine::Color3 a, engine::Color3 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

TEST(PetHouseRules, QualitiesFiveToSevenLookLikeOneToThree) {
    struct Case {
        int quality;
        engine::Color3 colour;
        int frame;
    };
    // Qualities 5, 6 and 7 are treated as the quality less 4, so 6 takes the colour and frame of
    // 2. Quality 4 keeps its own yellow and frame 4. Outside 1 to 7 the colour is white and the
    // number passes through unchanged, as 9 does.
    for (const Case c : {Case{1, {0, 255, 0}, 1}, Case{5, {0, 255, 0}, 1}, Case{2, {0, 174, 239}, 2},
                         Case{6, {0, 174, 239}, 2}, Case{3, {255, 0, 255}, 3}, Case{7, {255, 0, 255}, 3},
                         Case{4, {255, 255, 0}, 4}, Case{0, {255, 255, 255}, 0}, Case{9, {255, 255, 255}, 9}}) {
        EXPECT_TRUE(same(getColorByQualityId(c.quality), c.colour)) << c.quality;
        EXPECT_EQ(qualityFrameNumber(c.quality), c.frame) << c.quality;
    }
}

TEST(PetHouseRules, TheBonusLineListsTheNonZeroColumnsOfTheFirstLevelRowWithoutStars) {
    // The first three rows each miss on one column: level 2, star 1 and quality 2. The fourth
    // fits, and the fifth fits as well but comes later. Their health values differ, so a wrong
    // pick shows in the text.
    const Json::Value attrs = parsed(R"([
        { "courtyard_pet_id": "3", "pet_quality": "3", "pet_level": "2", "pet_star": "0", "health": "999" },
        { "courtyard_pet_id": "3", "pet_quality": "3", "pet_level": "1", "pet_star": "1", "health": "888" },
        { "courtyard_pet_id": "3", "pet_quality": "2", "pet_level": "1", "pet_star": "0", "health": "777" },
        { "courtyard_pet_id": "3", "pet_quality": "3", "pet_level": "1", "pet_star": "0",
          "health": "100", "attack": "20", "defense": "0", "intellect": "0" },
        { "courtyard_pet_id": "3", "pet_quality": "3", "pet_level": "1", "pet_star": "0", "health": "555" }
    ])");
    // The arguments after the table are the pet's id and its quality; level 1 and star 0 are
    // implied. A match needs the four columns together, and the first matching row wins, so 100 is
    // read and not 555.
    const Json::Value* row = firstLevelAttributes(attrs, 3, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(bonusEntries(*row), "生命:+ 100普攻:+ 20") << "in table order, no separator, zeros left out";
    EXPECT_EQ(firstLevelAttributes(attrs, 3, 1), nullptr) << "another quality has no row: the old text stays";
    // Pet 4 has no row at all, which gives the same null as a known pet with an unlisted quality.
    EXPECT_EQ(firstLevelAttributes(attrs, 4, 3), nullptr);
    EXPECT_EQ(firstLevelAttributes(parsed("{}"), 3, 3), nullptr) << "a template of another shape";

    // The fifteen columns hold 1 to 15, so a label paired with the wrong column or a changed order
    // shows up at once. The values are plain numbers here and quoted strings above; both must read
    // the same.
    const Json::Value all = parsed(R"({ "health": 1, "attack": 2, "defense": 3, "stunt_attack": 4,
        "stunt_defense": 5, "hit": 6, "dodge": 7, "critical": 8, "break_critical": 9, "block": 10,
        "kill": 11, "protect": 12, "strength": 13, "agile": 14, "intellect": 15 })");
    EXPECT_EQ(bonusEntries(all),
              "生命:+ 1普攻:+ 2普防:+ 3绝攻:+ 4绝防:+ 5命中:+ 6闪避:+ 7暴击:+ 8韧性:+ 9挡格:+ 10必杀:+ 11守护:+ 12"
              "武力:+ 13绝技:+ 14法术:+ 15");
}

TEST(PetHouseRules, TheLevelIsTheLastRowTheExperienceReachesTheTopRowIncluded) {
    // Rows keyed from "1": the last row counts too.
    const Json::Value levels = parsed(R"({
        "1": { "level": "1", "green_exp": "0", "blue_exp": "0", "purple_exp": "0", "golden_exp": "0" },
        "2": { "level": "2", "green_exp": "100", "blue_exp": "150", "purple_exp": "200", "golden_exp": "300" },
        "3": { "level": "3", "green_exp": "400", "blue_exp": "600", "purple_exp": "800", "golden_exp": "1200" }
    })");
    // The quality picks the experience column: 1 green, 2 blue, 3 purple, 4 golden. A quality
    // without a column gives level 1 whatever the experience, as {5000, 5} shows.
    struct Case {
        long long exp;
        int quality;
        int level;
    };
    // Reaching a row's experience exactly is enough: 800 of purple is level 3, and 1200 of golden
    // is too, while 1199 stays at 2. With 599 of blue the row at 600 is missed, so the level is 2.
    // Experience past the last row keeps the last level.
    for (const Case c :
         {Case{150, 1, 2}, Case{99, 1, 1}, Case{400, 1, 3}, Case{5000, 1, 3}, Case{599, 2, 2}, Case{800, 3, 3},
          Case{1199, 4, 2}, Case{1200, 4, 3}, Case{5000, 5, 1}, Case{0, 7, 1}, Case{0, 0, 1}})
        EXPECT_EQ(lvFromeExp(levels, c.exp, c.quality), c.level) << c.exp << " quality " << c.quality;

    // A missing row, or one that is a bare 0, is skipped.
    const Json::Value gaps = parsed(R"({ "1": { "level": "1", "green_exp": "0" }, "2": 0,
                                         "4": { "level": "4", "green_exp": "10" } })");
    // Three members mean that keys "1" to "3" are tried: "1" fits, "2" is a bare 0 and "3" is
    // missing. Key "4" is not visited, although 50 would reach its 10.
    EXPECT_EQ(lvFromeExp(gaps, 50, 1), 1) << "rows are visited up to the member count (3)";
    // Level 0 marks a missing template and differs from the 1 given to a quality that has no
    // column.
    EXPECT_EQ(lvFromeExp(parsed("null"), 50, 1), 0) << "no template: no row qualifies";
}

TEST(PetHouseRules, APetTheTemplateLacksIsNamedByItsId) {
    // Pet 4 is present with an empty name, so the fallback has to test the name itself and not
    // just whether the entry exists.
    const Json::Value pets = parsed(R"({ "3": { "quality": "3", "name": "火凤", "skill": "103" },
                                         "4": { "quality": "4", "name": "" } })");
    EXPECT_EQ(petName(pets, 3), "火凤");
    EXPECT_EQ(petName(pets, 4), "4");
    EXPECT_EQ(petName(pets, 77), "77");
    EXPECT_EQ(petName(Json::Value(), 3), "3");
    // `petEntry` answers null for an unknown pet, while `petName` always has something to show for
    // the same id.
    EXPECT_EQ(petEntry(pets, 77), nullptr);
    EXPECT_EQ(handbookTitle("火凤", 3), "火凤 Lv.3");
    EXPECT_EQ(countText(2), "X 2");
}

TEST(PetHouseRules, StarsAndRecords) {
    int lit = 0;
    // Star positions count from 0 and a star is lit while its position is below the merge count:
    // 0, 1 and 2 for a count of 3. Hence position 0 is dark at count 0.
    for (int k = 0; k < kStars; ++k) lit += starLit(k, 3) ? 1 : 0;
    EXPECT_EQ(lit, 3) << "merge count 3: three lit, two dark";
    EXPECT_FALSE(starLit(0, 0));

    // A pet list element holds its record nested, or flat where the record adds nothing.
    auto* record = engine::Dictionary::create();
    // The same record is read twice, once wrapped under `courtyard_pet` and once directly, so both
    // forms of list element must lead to pet id 5. A null element gives a null record instead of
    // being read.
    record->set("pet_id", engine::boxInt(5));
    auto* nested = engine::Dictionary::create();
    nested->set("courtyard_pet", engine::CocoData<engine::Dictionary*>::create(record));
    EXPECT_EQ(petRecord(nested)->number("pet_id"), 5);
    EXPECT_EQ(petRecord(record)->number("pet_id"), 5);
    EXPECT_EQ(petRecord(nullptr), nullptr);
}

TEST(PetHouseRules, RefusedSummonsShowTheirTexts) {
    // A refusal is turned into the key of its text, not the text itself. The comparison is by
    // content, so the key need not be the same pointer.
    EXPECT_STREQ(summonRefusalKey(15), "GONG_NENG_WEI_KAI_QI");
    EXPECT_STREQ(summonRefusalKey(109), "CHONG_WU_FU_BU_ZU");
    EXPECT_STREQ(summonRefusalKey(186), "message_content_INSUFFICIENT_INGOT");
    // Null means there is no refusal text to show, both for the success code 6 and for a code the
    // rule does not know.
    EXPECT_EQ(summonRefusalKey(6), nullptr);
    EXPECT_EQ(summonRefusalKey(42), nullptr);
}
