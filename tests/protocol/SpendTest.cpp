// A paid action's spend belongs to its request: only that request's success books it, any
// other answer of it drops it, and replies of other requests never touch it.
#include <sstream>
#include <string>
#include <vector>

#include "ReplyFixture.h"
#include "link/PINetwork.h"

using namespace replytest;

namespace {

class Spend : public ReplyTest {
protected:
    /// Plays one step: "confirm ACTION COST" (of module 100, or "confirm@200 ..."), or
    /// "ACTION CODE" / "ACTION -" (a reply cut short before its result), "ACTION@200 CODE".
    void play(const std::string& step) {
        std::istringstream in(step);
        std::string word, second;
        in >> word >> second;
        int module = 100;
        if (word == "confirm" || word == "confirm@200") {
            if (word == "confirm@200") module = 200;
            std::string action = second;
            int cost = 0;
            in >> cost;
            const messages::Action* a = actionNamed(module, action);
            ASSERT_NE(a, nullptr) << action;
            user()->confirmSpend(-cost, requestKey(static_cast<unsigned>(module), static_cast<unsigned>(a->actionId)));
            return;
        }
        if (auto at = word.find("@200"); at != std::string::npos) {
            module = 200;
            word.erase(at);
        }
        engine::Ref<Dictionary> r = second == "-" ? reply({}) : reply({{"result", std::stoll(second)}});
        rec.run(module, word, r);
    }
};

TEST_F(Spend, OnlyTheConfirmedRequestsSuccessBooksItsSpend) {
    struct Case {
        std::vector<std::string> steps;
        int ingots;  // what the server holds afterwards, from 500
    };
    const Case cases[] = {
        {{"confirm agate_use 50", "agate_use 6"}, 450},
        // A refusal drops the spend: the free actions after it cost nothing.
        {{"confirm agate_use 50", "agate_use 186", "join_seal_satan 161", "refresh_herbs_seed 6", "agate_use 6"}, 500},
        // A reply cut short is no success, and the spend goes with it.
        {{"confirm agate_use 50", "agate_use -", "buy_coin_tree_count 6"}, 500},
        // Replies of other requests never touch it; its own success books it later.
        {{"confirm agate_use 50", "refresh_herbs_seed 6", "join_seal_satan 161", "agate_use 6"}, 450},
        // A new confirmation replaces the old one.
        {{"confirm clear_farmland_cd 20", "confirm laba_draw 30", "clear_farmland_cd 6", "laba_draw 6"}, 470},
        {{"confirm clear_farmland_cd 20", "clear_farmland_cd 139", "clear_farmland_cd 6"}, 500},
        {{"confirm do_space_find 15", "do_space_find 6"}, 485},
        {{"confirm do_space_find 15", "do_space_find 186", "buy_space_find_count 6"}, 500},
        {{"confirm buy_space_find_count 25", "buy_space_find_count 6"}, 475},
        {{"confirm player_repair_sign_in 10", "player_repair_sign_in 10", "player_sign_in 6"}, 500},
        {{"confirm player_repair_sign_in 10", "player_repair_sign_in 6"}, 490},
        {{"confirm buy_coin_tree_count 40", "buy_coin_tree_count 150", "buy_coin_tree_count 6"}, 500},
        {{"confirm@200 buy_sttb_rob_times 20", "buy_sttb_rob_times@200 0"}, 480},
        {{"confirm@200 buy_sttb_rob_times 20", "buy_sttb_rob_times@200 8", "agate_use 6"}, 500},
    };
    for (const Case& c : cases) {
        user()->setIngot(500);
        user()->setWillSpendIngot(0);
        std::string played;
        for (const std::string& step : c.steps) {
            play(step);
            played += step + "; ";
        }
        EXPECT_EQ(user()->getIngot(), c.ingots) << played;
    }
}

TEST_F(Spend, TheIngotsShownFollowTheBookingAndNothingElse) {
    user()->setIngot(500);
    user()->confirmSpend(-50, requestKey(100, actionNamed(100, "agate_use")->actionId));
    EXPECT_EQ(rec.run(100, "refresh_herbs_seed", reply({{"result", 6}})), (Events{"post refresh_herbs_seed"}))
        << "another request's success posts no ingots";
    EXPECT_EQ(user()->getWillSpendIngot(), -50);
    EXPECT_EQ(rec.run(100, "agate_use", reply({{"result", 6}})), (Events{"post upUserIngot *", "post agate_use"}));
    EXPECT_EQ(engine::integerOf(rec.payloads.front().get()), 450);
    EXPECT_EQ(user()->getWillSpendIngot(), 0);
}

}  // namespace
