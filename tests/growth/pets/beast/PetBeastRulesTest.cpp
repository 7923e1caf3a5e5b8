// Pet beast feeding's rules: numerals, titles, bonuses, prices by level, the experience bar,
// which buttons show, and what the feeding buttons do; a template cut short draws what it has.

#include <gtest/gtest.h>

#include "growth/pets/beast/PetBeastRules.h"
#include "records/JsonRead.h"

using namespace beast;

namespace {

// The template is parsed on the first call and kept in a function-local static, so the tests share
// one read-only value and none may rely on changing it. The experience needs and prices are quoted
// strings while the bonus columns are plain numbers, so the rules have to read both kinds. The
// gaps matter too: there is no form 2 or 7, form 3 has no rank 9, and the ingot prices have no
// "80".
const Json::Value& stages() {
    static const Json::Value v = [] {
        Json::Value out;
        json::parse(R"({
          "pet": {
            "1": { "name": "幼龙", "attack_base": 100, "attack": 10, "defense_base": 0, "defense": 0,
                   "health_base": 500, "health": 50, "stage": { "3": "500", "10": "2000" } },
            "3": { "name": "青龙", "attack_base": 300, "attack": 30, "defense_base": 240, "defense": 24,
                   "health_base": 1500, "health": 150, "stage": { "3": "900", "4": "1000" } },
            "4": { "name": "金龙", "attack_base": 0, "attack": 0, "defense_base": 0, "defense": 0,
                   "health_base": 0, "health": 0, "stage": { "10": "4000" } },
            "10": { "name": "龙王", "attack_base": 1000, "attack": 100, "defense_base": 800, "defense": 80,
                    "health_base": 5000, "health": 500, "stage": { "9": "9000", "10": "10000" } }
          },
          "award": { "coin": { "50": { "coin": "3500" }, "80": { "coin": "5000" } },
                     "ingot": { "50": { "ingot": "10" } } }
        })",
                    out);
        return out;
    }();
    return v;
}

}  // namespace

TEST(PetBeastRules, NumeralsAndTitles) {
    // Numerals exist for 0 to 10; a number on either side of that range gives an empty string,
    // which the title with form 12 below depends on.
    EXPECT_EQ(transformationNumberToChian(0), "零");
    EXPECT_EQ(transformationNumberToChian(3), "三");
    EXPECT_EQ(transformationNumberToChian(10), "十");
    EXPECT_EQ(transformationNumberToChian(11), "");
    EXPECT_EQ(transformationNumberToChian(-1), "");
    // A `Beast` is written {form, rank, experience}. The rank gives the 阶 numeral. The 变 part
    // counts from the second form, so form 1 has none and form 3 reads 第二变 (3 - 1 = 2).
    EXPECT_EQ(beastTitle("幼龙", {1, 3, 0}), "【三阶幼龙】");
    EXPECT_EQ(beastTitle("青龙", {3, 3, 0}), "【三阶青龙】 第二变");
    // Form 12 asks for the numeral of 11, which is empty, so 第 and 变 stand next to each other; the
    // empty name likewise leaves just the rank in the brackets.
    EXPECT_EQ(beastTitle("", {12, 3, 0}), "【三阶】 第变") << "a form past the keys draws what there is";
}

TEST(PetBeastRules, BonusesLeaveOutZeroLines) {
    // Formats what `bonuses` returns, so one comparison checks which lines are there, their order
    // and their wording.
    auto lines = [](const Beast& b) {
        std::vector<std::string> out;
        for (const Bonus& bonus : bonuses(stages(), b)) out.push_back(bonusLine(bonus));
        return out;
    };
    // A bonus is the base plus the step times the rank: at form 3, rank 4, attack is 300 + 30 * 4
    // = 420, defence 240 + 24 * 4 = 336 and health 1500 + 150 * 4 = 2100.
    EXPECT_EQ(lines({3, 4, 0}), (std::vector<std::string>{"攻击加成+420", "防御加成+336", "生命加成+2100"}));
    EXPECT_EQ(lines({1, 3, 0}), (std::vector<std::string>{"攻击加成+130", "生命加成+650"})) << "defence 0 is left out";
    // Form 4 is in the template with zero bases and steps, so the sums are 0 and no line is left;
    // the next check reaches the same result for a form that has no entry.
    EXPECT_TRUE(lines({4, 2, 0}).empty());
    EXPECT_TRUE(lines({0, 0, 0}).empty()) << "\"lv\" 0 of a reply cut short";
    EXPECT_TRUE(bonuses(Json::Value(), {3, 4, 0}).empty()) << "no template";
}

TEST(PetBeastRules, PricesFollowThePlayerLevelRoundedDownToTens) {
    struct Case {
        int level;
        int coin;
        int ingot;
    };
    // Level 57 reads the row "50". Level 88 reads "80", which has a coin price but no ingot price,
    // so the ingots come out as 0. Levels 49 and 0 round to "40" and "0", which have no row, and
    // both prices are 0.
    for (const Case c : {Case{57, 3500, 10}, Case{50, 3500, 10}, Case{88, 5000, 0}, Case{49, 0, 0}, Case{0, 0, 0}}) {
        const Prices p = feedPrices(stages(), c.level);
        EXPECT_EQ(p.coin, c.coin) << c.level;
        EXPECT_EQ(p.ingot, c.ingot) << c.level;
    }
}

TEST(PetBeastRules, TheExperienceBar) {
    // The need is looked up by form, then by rank. A missing entry gives nullopt rather than 0, so
    // callers can tell an unknown need from a real one.
    EXPECT_EQ(getExp(stages(), 3, 4), 1000);
    EXPECT_EQ(getExp(stages(), 3, 9), std::nullopt) << "a rank past the keys";
    EXPECT_EQ(getExp(stages(), 7, 1), std::nullopt) << "a form past the keys";

    // Below the need the bar shows the beast's own experience. The caption's words stay 龙王经验
    // although form 3 is named 青龙 in the template.
    const auto bar = experienceBar({3, 4, 800}, 1000);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->caption, "龙王经验 800/1000");
    EXPECT_EQ(bar->value, 800);
    EXPECT_EQ(bar->max, 1000);

    // At form 10, rank 10 the beast's 123 is ignored and the need itself is used as the value.
    const auto top = experienceBar({10, 10, 123}, 10000);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->caption, "龙王经验 10000/10000") << "the top is full";
    EXPECT_EQ(top->value, 10000);

    // 5000 is more than the need of 4000, yet a bar comes back because the rank is 10; the next
    // check has the same surplus at rank 4 and gets none.
    EXPECT_TRUE(experienceBar({4, 10, 5000}, 4000)) << "rank 10 shows its full need";
    EXPECT_FALSE(experienceBar({3, 4, 1200}, 1000)) << "enough experience below rank 10 keeps the bar";
    EXPECT_FALSE(experienceBar({3, 9, 10}, std::nullopt)) << "no need known: the bar is left alone";
}

TEST(PetBeastRules, WhichButtonsShow) {
    struct Case {
        Beast beast;
        std::optional<std::int64_t> need;
        int left;
        Buttons shown;
    };
    // Evolving takes rank 10 and the full need: 4000 of 4000 offers it even with no feedings left,
    // while 3999 still feeds. Rank 9 with a full need feeds too, an unknown need never counts as
    // full, and form 10 at rank 10 has nothing further to offer.
    for (const Case& c :
         {Case{{3, 4, 800}, 1000, 5, Buttons::Feeding}, Case{{3, 4, 800}, 1000, 0, Buttons::None},
          Case{{4, 10, 4000}, 4000, 5, Buttons::Evolve}, Case{{4, 10, 4000}, 4000, 0, Buttons::Evolve},
          Case{{4, 10, 3999}, 4000, 5, Buttons::Feeding}, Case{{10, 10, 10000}, 10000, 5, Buttons::None},
          Case{{10, 9, 9000}, 9000, 5, Buttons::Feeding}, Case{{4, 10, 4000}, std::nullopt, 5, Buttons::Feeding}})
        EXPECT_EQ(beastButtons(c.beast, c.need, c.left), c.shown)
            << c.beast.form << "/" << c.beast.rank << " exp " << c.beast.exp << " left " << c.left;
}

TEST(PetBeastRules, WhatTheFeedingButtonsDo) {
    // Coins equal to the price are enough, and one coin less is refused. A first argument of 0
    // gives `Nothing` however many coins there are.
    EXPECT_EQ(coinFeeding(3, 5000, 5000), Feed::Send);
    EXPECT_EQ(coinFeeding(3, 4999, 5000), Feed::NoCoins);
    EXPECT_EQ(coinFeeding(0, 99999, 5000), Feed::Nothing);
    // VIP 4 is the lowest level accepted here. An ingot feeding answers `Confirm` where a coin
    // feeding answers `Send`, because the player has to agree to the spend first.
    EXPECT_EQ(ingotFeeding(3, 4, 10), Feed::Confirm);
    EXPECT_EQ(ingotFeeding(3, 3, 10), Feed::VipTooLow);
    EXPECT_EQ(ingotFeeding(0, 9, 10), Feed::Nothing);
    EXPECT_EQ(ingotFeeding(3, 9, 0), Feed::Nothing) << "no price in the template: nothing to confirm";
    // The top needs both form 10 and rank 10; the experience plays no part.
    EXPECT_TRUE(isTop({10, 10, 0}));
    EXPECT_FALSE(isTop({10, 9, 0}));
}
