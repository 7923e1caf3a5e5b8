// How the bet rows read contestant records: nested and flat records alike, and the title a
// contestant shows in the drop-down.
#include <gtest/gtest.h>

#include "activity/contests/bets/BetRules.h"
#include "engine/core/Value.h"

namespace {

using engine::Dictionary;

// Builds a dictionary from key and value pairs. A value may itself be a record, which is how the
// nested shapes are written inline.
Dictionary* record(std::initializer_list<std::pair<const char*, engine::Object*>> fields) {
    auto* d = Dictionary::create();
    for (const auto& [key, value] : fields) d->set(key, value);
    return d;
}

TEST(BetRules, AStepReadsNestedOrFlatAndZeroWhenAbsent) {
    Dictionary* nested = record({{"cur_race_step", record({{"step", engine::CCUChar::create(49)}})}});
    Dictionary* flat = record({{"cur_race_step", engine::CCUChar::create(49)}});
    // 50 + 256 is 306, and its low eight bits are 50 again, so a step stored as a wider integer
    // still reads correctly.
    Dictionary* widened = record({{"race_step", engine::boxInt(50 + 256)}});  // a u8 keeps its low bits
    EXPECT_EQ(bets::stepOf(nested, "cur_race_step"), 49);
    EXPECT_EQ(bets::stepOf(flat, "cur_race_step"), 49);
    EXPECT_EQ(bets::stepOf(widened, "race_step"), 50);
    EXPECT_EQ(bets::stepOf(flat, "race_step"), 0);
    // The nested dictionary is there but has no step inside, which reads as 0 just like a missing
    // key or a null record.
    EXPECT_EQ(bets::stepOf(record({{"cur_race_step", record({})}}), "cur_race_step"), 0);
    EXPECT_EQ(bets::stepOf(nullptr, "cur_race_step"), 0);
}

TEST(BetRules, AMemberIsTheNestedTeamMemberOrTheElementItself) {
    Dictionary* inner = record({{"nickname", engine::box("青衣")}});
    Dictionary* nested = record({{"team_member", inner}});
    Dictionary* flat = record({{"nickname", engine::box("白鹤")}});
    // The comparison is by pointer: the caller gets the very record that holds the nickname, not a
    // copy of it.
    EXPECT_EQ(bets::memberOf(nested), inner);
    EXPECT_EQ(bets::memberOf(flat), flat);
    EXPECT_EQ(bets::memberOf(nullptr), nullptr);
}

TEST(BetRules, AContestantsTitleAddsStageAndServerOnlyWithAStage) {
    struct Case {
        const char* nickname;
        const char* stage;
        const char* server;
        const char* title;
    };
    // The stage alone decides whether brackets appear. A server without a stage is dropped, while
    // a stage without a server keeps its hyphen, as in [地榜-]. An empty nickname does not suppress
    // the brackets.
    for (const Case c :
         {Case{"云中鹤", "天榜", "青云一服", "云中鹤[天榜-青云一服]"}, Case{"云中鹤", "", "青云一服", "云中鹤"},
          Case{"", "地榜", "", "[地榜-]"}, Case{nullptr, nullptr, nullptr, ""}}) {
        Dictionary* r = Dictionary::create();
        // A null leaves the key out and an empty text stores it empty, so the table covers both
        // absent and blank fields.
        if (c.nickname) r->set("nickname", engine::box(c.nickname));
        if (c.stage) r->set("stage_name", engine::box(c.stage));
        if (c.server) r->set("server_name", engine::box(c.server));
        EXPECT_EQ(bets::contestantTitle(r), c.title) << c.title;
    }
    EXPECT_EQ(bets::contestantTitle(nullptr), "");
}

}  // namespace
