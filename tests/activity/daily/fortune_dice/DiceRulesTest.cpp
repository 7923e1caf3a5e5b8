// The dice games' rules: bonuses, result entries, totals, each state's buttons and what a
// batch or a one-key run does next.

#include "activity/daily/fortune_dice/DiceRules.h"

#include <gtest/gtest.h>

#include "engine/core/Value.h"

namespace {

using dice::Faces;
using dice::Next;
using dice::Phase;

// Dice are matched by how often a face falls, not by position: {6, 1, 6, 6, 6, 2} is four 6s and
// gives 14. The number must be exact, so five 3s at level 6 miss their own gate of 7 and do not
// fall back to the bonus for four 3s, although that needs only level 1.
TEST(DiceRules, TheFortuneBonusFollowsItsRowsAndLevelGates) {
    struct Case {
        Faces faces;
        int level;
        int id;
    };
    for (const Case c : {
             Case{{1, 2, 3, 4, 5, 6}, 5, 0},  // the straight needs level 6 and nothing else matches
             Case{{1, 2, 3, 4, 5, 6}, 6, 6},
             Case{{4, 4, 4, 4, 4, 1}, 99, 0},  // five 4s give nothing at any level
             Case{{3, 3, 3, 3, 3, 4}, 6, 0},
             Case{{3, 3, 3, 3, 3, 4}, 7, 8},
             Case{{6, 6, 6, 6, 6, 6}, 8, 9},
             Case{{6, 6, 6, 6, 6, 6}, 7, 0},  // six of a face below the gate fall through to nothing
             Case{{4, 4, 4, 4, 4, 4}, 99, 0},
             Case{{3, 3, 3, 3, 1, 2}, 1, 13},
             Case{{3, 3, 3, 3, 1, 2}, 0, 0},
             Case{{6, 1, 6, 6, 6, 2}, 2, 14},
             Case{{1, 1, 1, 1, 2, 3}, 3, 15},
             Case{{5, 5, 5, 5, 2, 3}, 4, 16},
             Case{{2, 2, 2, 2, 1, 3}, 4, 0},  // four 2s need level 5
             Case{{2, 2, 2, 2, 1, 3}, 5, 17},
             Case{{4, 4, 4, 4, 1, 3}, 99, 0},
         })
        EXPECT_EQ(dice::fortuneBonusId(c.faces, c.level), c.id) << c.faces[0] << c.faces[4] << " level " << c.level;
}

// The ids for four of a kind are the same as in the fortune game, but the straight, which gives 6
// there, gives nothing here. Five 3s give nothing either, because four means exactly four.
TEST(DiceRules, TheAllianceBonusHasNoGate) {
    struct Case {
        Faces faces;
        int id;
    };
    for (const Case c : {Case{{3, 3, 3, 3, 6, 6}, 13}, Case{{6, 6, 6, 6, 3, 3}, 14}, Case{{2, 2, 2, 2, 1, 1}, 17},
                         Case{{3, 3, 3, 3, 3, 6}, 0}, Case{{4, 4, 4, 4, 1, 2}, 0}, Case{{1, 2, 3, 4, 5, 6}, 0}})
        EXPECT_EQ(dice::allianceBonusId(c.faces), c.id) << c.faces[0] << c.faces[5];
    EXPECT_TRUE(dice::isTopResult({4, 4, 4, 4, 4, 4}));
    // A die that reads 0 is missing, so five 4s beside it are not the top result.
    EXPECT_FALSE(dice::isTopResult({4, 4, 4, 4, 4, 0}));
    // Fewer than six numbers give no faces at all, not a set padded with zeros.
    EXPECT_FALSE(dice::sixFaces({1, 2, 3}).has_value());
}

// A small prize table with its numbers held as text, so reading a row also covers turning that
// text into numbers.
Json::Value cakeTemplate() {
    Json::Value doc;
    Json::Value& rows = doc["cake"];
    const auto row = [&](const char* id, const char* coin, const char* skill, const char* point, const char* nick) {
        Json::Value r;
        r["id"] = id;
        r["coin"] = coin;
        r["skill"] = skill;
        r["state_point"] = point;
        r["name"] = nick;
        r["nick_name"] = nick;
        rows.append(r);
    };
    row("2", "4000", "40", "2", "二举");
    row("13", "1000x", "10", "1", "四星拱月");  // trailing text after the digits is dropped
    row("13", "9", "9", "9", "second");  // the first row of an id wins
    return doc;
}

TEST(DiceRules, AnEntryIsItsOwnDicesPrizeAndBonus) {
    const Json::Value doc = cakeTemplate();
    const auto prize = dice::cakeRow(doc, 2);
    const auto bonus = dice::cakeRow(doc, 13);
    ASSERT_TRUE(prize && bonus);
    EXPECT_EQ(bonus->coin, 1000);
    EXPECT_FALSE(dice::cakeRow(doc, 99));
    EXPECT_FALSE(dice::cakeRow(Json::Value(), 2));  // a template of another shape reads no row

    // Prize and bonus are added field by field: skill 40 + 10 = 50, points 2 + 1 = 3, ten for each
    // point = 30, coin 4000 + 1000 = 5000.
    EXPECT_EQ(dice::fortuneEntry(bonus, prize), (dice::Entry{"【二举】+四星拱月", 50, 3, 30, 5000}));
    // With no prize row the bonus moves into the brackets and stands as the title itself.
    EXPECT_EQ(dice::fortuneEntry(bonus, std::nullopt), (dice::Entry{"【四星拱月】", 10, 1, 10, 1000}));
    // A later roll without a bonus shows only its prize: the earlier bonus does not carry over.
    EXPECT_EQ(dice::fortuneEntry(std::nullopt, prize), (dice::Entry{"【二举】", 40, 2, 20, 4000}));
    EXPECT_EQ(dice::fortuneEntry(std::nullopt, std::nullopt), dice::Entry{});
    EXPECT_TRUE(dice::valueLines(dice::Entry{}).empty());

    const auto alliance = dice::allianceTitle(bonus, prize);
    EXPECT_EQ(alliance.title, "【二举】+四星拱月");
    EXPECT_EQ(alliance.coin, 5000);
    EXPECT_EQ(dice::allianceTitle(std::nullopt, std::nullopt).title, "");
}

TEST(DiceRules, TotalsAndValueLines) {
    // Adds each column and drops the titles: 1 + 3 + 0 = 4, 2 + 0 + 1 = 3, 20 + 0 + 10 = 30 and
    // 100 + 50 + 0 = 150.
    const dice::Entry sum = dice::totals({{"a", 1, 2, 20, 100}, {"b", 3, 0, 0, 50}, {"c", 0, 1, 10, 0}});
    EXPECT_EQ(sum, (dice::Entry{"", 4, 3, 30, 150}));
    // A value of zero gets no line, so these five fields leave just two, and only the coin line is
    // yellow.
    const auto lines = dice::valueLines({"", 5, 0, 0, 9});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "阅历+5");
    EXPECT_FALSE(lines[0].yellow);
    EXPECT_EQ(lines[1].text, "铜钱＋9");
    EXPECT_TRUE(lines[1].yellow);
}

TEST(DiceRules, EachStateShowsItsButtons) {
    struct Case {
        Phase phase;
        int throwsLeft, free;
        bool top;
        dice::Buttons shown;
    };
    // Idle without throws offers nothing, even with free rerolls left. After a throw the free
    // count picks between the free and the paid reroll, never both. A top result removes batch and
    // rerolls and moves the collect to the batch button's place.
    for (const Case c : {
             Case{Phase::Idle, 3, 2, false, {.throwButton = true}},
             Case{Phase::Idle, 0, 2, false, {}},
             Case{Phase::Thrown, 2, 2, false, {.collect = true, .batch = true, .freeReroll = true}},
             Case{Phase::Thrown, 2, 0, false, {.collect = true, .batch = true, .paidReroll = true}},
             Case{Phase::Thrown, 2, 1, true, {.collect = true, .collectAtBatch = true}},
             Case{Phase::Running, 2, 1, false, {}},
             Case{Phase::Summary, 0, 0, false, {.collect = true, .collectAtThrow = true}},
         })
        EXPECT_EQ(dice::buttonsFor(c.phase, c.throwsLeft, c.free, c.top), c.shown) << static_cast<int>(c.phase);
}

TEST(DiceRules, ABatchAndARunTakeTheirNextStep) {
    // The arguments are whether the dice are the top result and how many free rerolls are left. A
    // run only goes on rerolling while that number is above zero.
    EXPECT_EQ(dice::runAfterThrow(false, 2), Next::Reroll);
    EXPECT_EQ(dice::runAfterThrow(true, 2), Next::Collect);  // six 4s are collected at once
    EXPECT_EQ(dice::runAfterThrow(false, 0), Next::Collect);

    EXPECT_EQ(dice::runAfterReroll(6, false, 1), Next::Reroll);
    EXPECT_EQ(dice::runAfterReroll(6, false, 0), Next::Collect);
    // A refusal ends the rerolling but not the run: the throw is collected as it stands, even with
    // 3 free rerolls left.
    for (int refused : {10, 75, 82, 83}) EXPECT_EQ(dice::runAfterReroll(refused, false, 3), Next::Collect) << refused;

    EXPECT_EQ(dice::runAfterCollect(6, 2), Next::Throw);
    // 75 and 83 are treated like an accepted collect, so the throws left decide between another
    // throw and the summary. Code 40 abandons the run although 2 throws remain.
    EXPECT_EQ(dice::runAfterCollect(75, 1), Next::Throw);
    EXPECT_EQ(dice::runAfterCollect(83, 0), Next::Summary);
    EXPECT_EQ(dice::runAfterCollect(6, 0), Next::Summary);
    EXPECT_EQ(dice::runAfterCollect(40, 2), Next::Abandon);

    // The last argument is how many rerolls the batch still has, 9 after the first of ten. A batch
    // stops where a run would collect, and leaves the throw to the player.
    EXPECT_EQ(dice::batchAfterReroll(6, false, 9), Next::Reroll);
    EXPECT_EQ(dice::batchAfterReroll(6, false, 0), Next::Stop);  // after the tenth
    EXPECT_EQ(dice::batchAfterReroll(6, true, 5), Next::Stop);
    for (int refused : {10, 75, 82, 83}) EXPECT_EQ(dice::batchAfterReroll(refused, false, 5), Next::Stop) << refused;

    EXPECT_STREQ(dice::rerollResultText(82), "JXGZ_NO_CHANG_LUCK_TIMES");
    // Null means there is no refusal text to show, so a caller must check before using it.
    EXPECT_EQ(dice::rerollResultText(6), nullptr);
}

TEST(DiceRules, DiceAreReadFromBothReplyShapes) {
    auto* reply = engine::Dictionary::create();
    // Only number_1 to number_5 are set, which leaves the sixth die out.
    for (int i = 1; i <= 5; ++i) reply->set("number_" + std::to_string(i), engine::boxInt(i));
    EXPECT_EQ(dice::facesOf(reply), (Faces{1, 2, 3, 4, 5, 0}));  // a missing die reads 0
    EXPECT_EQ(dice::facesOf(nullptr), Faces{});
    // The other shape is a number_list keyed by index, with one dictionary for each die. Its dice
    // come back in index order and in whatever number there are, here three.
    auto* list = engine::Dictionary::create();
    for (int i = 0; i < 3; ++i) {
        auto* element = engine::Dictionary::create();
        element->set("number", engine::boxInt(6 - i));
        list->set(engine::indexKey(i), element);
    }
    reply->set("number_list", list);
    EXPECT_EQ(dice::facesOfList(reply), (std::vector<int>{6, 5, 4}));
    EXPECT_EQ(dice::leadingNumber("12ab"), 12);
    EXPECT_EQ(dice::leadingNumber("x1"), 0);
}

}  // namespace
