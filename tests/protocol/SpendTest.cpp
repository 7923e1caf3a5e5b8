// A paid action's spend belongs to its request: only that request's success books it, any
// other answer of it drops it, and replies of other requests, twins of the same action too,
// never touch it. Replies of one action answer its requests in the order they went out.
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "ReplyFixture.h"
#include "link/PINetwork.h"

using namespace replytest;

namespace {

class Spend : public ReplyTest {
protected:
    /// Plays one step: "confirm ACTION COST" (a paid request of module 100 goes out, or
    /// "confirm@200 ..."), "send ACTION" (a free one), or a reply: "ACTION CODE" with any
    /// further fields as "name=value", "ACTION -" (cut short before its result),
    /// "ACTION@200 CODE".
    void play(const std::string& step) {
        std::istringstream in(step);
        std::string word, second;
        in >> word >> second;
        int module = 100;
        if (auto at = word.find("@200"); at != std::string::npos) {
            module = 200;
            word.erase(at);
        }
        if (word == "confirm") {
            int cost = 0;
            in >> cost;
            user()->confirmSpend(-cost, sent(module, second));
            return;
        }
        if (word == "send") {
            sent(module, second);
            return;
        }
        Fields fields;
        if (second != "-") fields.emplace_back("result", std::stoll(second));
        std::vector<std::string> names;  // the field names outlive the fields
        for (std::string extra; in >> extra;) names.push_back(extra);
        for (std::string& extra : names) {
            const auto eq = extra.find('=');
            const long long value = std::stoll(extra.substr(eq + 1));
            extra.resize(eq);
            fields.emplace_back(extra.c_str(), value);
        }
        engine::Ref<Dictionary> r = reply(fields);
        rec.run(module, word, r);
    }

    /// Plays each case's steps from 500 ingots and checks the ingots afterwards.
    struct Case {
        std::vector<std::string> steps;
        int ingots;  // what the server holds afterwards, from 500
    };
    void expectIngots(std::span<const Case> cases) {
        for (const Case& c : cases) {
            PINetwork::getInstance()->_purgeRelease();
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
};

TEST_F(Spend, OnlyTheConfirmedRequestsSuccessBooksItsSpend) {
    const Case cases[] = {
        {{"confirm agate_use 50", "agate_use 6"}, 450},
        // A refusal drops the spend: the free actions after it cost nothing, and a repeated
        // success answers no request.
        {{"confirm agate_use 50", "agate_use 186", "join_seal_satan 161", "refresh_herbs_seed 6", "agate_use 6"}, 500},
        // A reply cut short is no success, and the spend goes with it.
        {{"confirm agate_use 50", "agate_use -", "buy_coin_tree_count 6"}, 500},
        // Replies of other requests never touch it; its own success books it later.
        {{"confirm agate_use 50", "refresh_herbs_seed 6", "join_seal_satan 161", "agate_use 6"}, 450},
        // Each confirmation keeps its own spend: two paid requests out at once book both.
        {{"confirm clear_farmland_cd 20", "confirm laba_draw 30", "clear_farmland_cd 6", "laba_draw 6"}, 450},
        {{"confirm clear_farmland_cd 20", "confirm laba_draw 30", "laba_draw 6", "clear_farmland_cd 139"}, 470},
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
    expectIngots(cases);
}

// The pet beast's coin and ingot feedings are checked beside its own tests.
TEST_F(Spend, TwinRequestsOfOneActionEachAnswerTheirOwn) {
    const Case cases[] = {
        // The spirit vein's wooden gather (free) and golden gather (paid) are one action.
        {{"send gather_nimbus", "confirm gather_nimbus 20", "gather_nimbus 6", "gather_nimbus 10"}, 500},
        {{"send gather_nimbus", "confirm gather_nimbus 20", "gather_nimbus 6", "gather_nimbus 6"}, 480},
        {{"confirm gather_nimbus 20", "send gather_nimbus", "gather_nimbus 10", "gather_nimbus 6"}, 500},
        {{"confirm gather_nimbus 20", "send gather_nimbus", "gather_nimbus 6", "gather_nimbus 194"}, 480},
        {{"send gather_nimbus", "confirm gather_nimbus 20", "gather_nimbus 6"}, 500},  // the golden still out
        {{"confirm gather_nimbus 20", "confirm gather_nimbus 30", "gather_nimbus 6", "gather_nimbus 6"}, 450},
        {{"confirm gather_nimbus 20", "confirm gather_nimbus 30", "gather_nimbus 10", "gather_nimbus 6"}, 470},
        // A twin on the other link answers nothing here.
        {{"confirm gather_nimbus 20", "buy_sttb_rob_times@200 0", "gather_nimbus 6"}, 480},
    };
    expectIngots(cases);
}

TEST_F(Spend, TheIngotsShownFollowTheBookingAndNothingElse) {
    user()->setIngot(500);
    user()->confirmSpend(-50, sent(100, "agate_use"));
    EXPECT_EQ(rec.run(100, "refresh_herbs_seed", reply({{"result", 6}})), (Events{"post refresh_herbs_seed"}))
        << "another request's success posts no ingots";
    EXPECT_EQ(user()->getWillSpendIngot(), -50);
    EXPECT_EQ(rec.run(100, "agate_use", reply({{"result", 6}})), (Events{"post upUserIngot *", "post agate_use"}));
    EXPECT_EQ(engine::integerOf(rec.payloads.front().get()), 450);
    EXPECT_EQ(user()->getWillSpendIngot(), 0);
}

}  // namespace

namespace {

using SpendOnTheLink = LinkedReplyTest;

TEST_F(SpendOnTheLink, ALostLinksRequestsAreAnsweredByNothingOnTheNextOne) {
    connect();
    PINetwork* net = link();
    user()->setIngot(500);
    const auto paidGather = [&](int cost) {
        const std::uint64_t before = net->sentCount();
        Module_Mobile::getInstance()->sendGather_nimbus(engine::CocoData<unsigned char>::create(1));
        const std::optional<SentRequest> request = net->sentAfter(before);
        ASSERT_TRUE(request.has_value());
        user()->confirmSpend(-cost, request->serial);
    };
    paidGather(20);
    ASSERT_TRUE(received("gather_nimbus"));
    game_.dropClients();
    ASSERT_TRUE(pumpUntil([&] { return !net->getSocket()->getIsConnect(); }));

    // The gather on the new link is answered by the first reply there, not the lost one's.
    connect();
    paidGather(30);
    ASSERT_TRUE(received("gather_nimbus", 2));
    game_.push("gather_nimbus", R"({ "result": 6 })");
    ASSERT_TRUE(pumpUntil([&] { return user()->getIngot() != 500; }));
    EXPECT_EQ(user()->getIngot(), 470);
}

}  // namespace
