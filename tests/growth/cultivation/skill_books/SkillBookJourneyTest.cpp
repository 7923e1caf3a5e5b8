// Journeys through the forbidden-land skill book search and its two bags: from the function
// hall, by taps, over real sockets to the sandbox game host, which the tests turn into the
// server's state of each moment.

#include "growth/DrawnScreen.h"
#include "growth/cultivation/skill_books/SkillBookPackageScene.h"
#include "growth/cultivation/skill_books/SkillBookScene.h"
#include "home/FunctionHallScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "text/LanguageManage.h"
#include "widget/button/IconButton.h"

using journey::HasField;

namespace {

// The hall finds its icons by this tag. Both openSkillBooks and the last bag test, which opens the
// screen by its own steps, look the icon up with it.
constexpr int kSkillBookIcon = 19;

/// A search's answer bringing these items, one each.
std::string found(std::initializer_list<int> items) {
    // The comma goes in front of an entry once the list holds something, so one item gives no
    // stray comma and no items give an empty list. Entries keep the order of the argument:
    // found({611, 601}) sends 611 first, which the tests on the order of rewards rely on.
    std::string list;
    for (int id : items) {
        if (!list.empty()) list += ",";
        list +=
            R"({ "awake_info": { "item_id": )" + std::to_string(id) + R"(, "grid_id": 1, "level": 1, "number": 1 } })";
    }
    return R"({ "result": 6, "change_can_juan_info": [ )" + list + " ] }";
}

// Keeps the order in which the list holds its rewards, so one comparison of vectors checks a wrong
// order, a missing reward and a doubled one together.
std::vector<int> itemIds(const SkillBookRewardList* list) {
    std::vector<int> ids;
    for (const skill_books::Item& item : list->items()) ids.push_back(item.itemId);
    return ids;
}

// Drives the app as a player would and checks both ends: the texts and scenes on the phone, and
// the requests the server received. A test steers the host in three ways: setReply for the answer
// to coming requests, setSilent to leave them unanswered, and push to send a message nobody asked
// for. Replies that matter while a screen opens have to be set before it is opened.
class SkillBooks : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return server.host(); }

    template <class T>
    T* screen() const {
        // Gives null when the scene now shown is of another type, so a test also learns from it
        // whether the app has arrived where it expects.
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    void tapNode(engine::Node* node) {
        // A failed ASSERT leaves only this helper. The test that called it is marked as failed but
        // runs on, so a test that needs the node afterwards has to check it for itself.
        ASSERT_NE(node, nullptr);
        app.probe().tapAt(node->worldBoundingBox().center());
        player.wait(0.1);
    }
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }
    /// Waits until the server has received `n` requests of this name, and no more come.
    void expectRequests(const std::string& name, std::size_t n) {
        // The condition is "at least n", so a surplus request ends the wait too and is then caught
        // by the exact comparison. The pause in between gives a late duplicate time to arrive.
        // Counts run from the start of the test, so n is a total and not the number since the last
        // check.
        waitFor([&] { return server.count(name) >= n; });
        player.wait(0.3);
        EXPECT_EQ(server.count(name), n) << name;
    }

    void openHall() {
        reachHub();
        player.wait(1);
        player.tap("功能大厅");
        player.wait(2);  // the slide in, and the hall's first-start templates
    }
    // Returns null after recording the failure, so callers assert on the result before using it.
    // The checks here are EXPECT with a plain return because ASSERT can only be used in functions
    // that return void.
    SkillBookScene* openSkillBooks() {
        openHall();
        auto* hall = screen<FunctionHallScene>();
        EXPECT_NE(hall, nullptr);
        if (!hall) return nullptr;
        auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(kSkillBookIcon));
        EXPECT_NE(icon, nullptr);
        if (!icon) return nullptr;
        tapNode(icon->getbutn());
        player.expectText("禁地之书");
        player.expectText("批量搜索");
        player.wait(1);  // the lands' information and the item template
        return screen<SkillBookScene>();
    }
    /// The tab of the first (0), second (1) or third (2) land.
    void chooseLand(SkillBookScene* scene, int tab) {
        tapNode(scene->tab(tab));
        // Gives the app a moment to handle the choice before the test reads the land or the
        // buttons.
        player.wait(0.2);
    }
};

TEST_F(SkillBooks, TheLandCaptionsAreDrawnInsideTheirTabs) {
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    const DrawnScreen drawn(app);
    ASSERT_TRUE(drawn.ok());
    for (int i = 0; i < 3; ++i) {
        // Both rectangles are in world coordinates, where y grows upwards. The strip under the tab
        // has the tab's width and is 30 high, ending at its lower edge: a tab whose minY is 100
        // gives a strip from 70 to 100.
        const engine::Rect tab = scene->tab(i)->worldBoundingBox();
        const engine::Rect below(tab.minX(), tab.minY() - 30, tab.size.width, 30);
        // The check is made on the drawn picture: enough white inside the tab means the caption is
        // there, and no white in the strip means it has not slipped out below.
        EXPECT_GT(drawn.whiteCount(tab), 100) << "the words of tab " << i;
        EXPECT_EQ(drawn.whiteCount(below), 0) << "words under tab " << i;
    }
}

TEST_F(SkillBooks, ASearchWantsALandAndAFreeOneGoesOutAtOnce) {
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(player.sees("可获得："));

    player.tap("搜索");
    player.expectText("请先选择禁地类型!");
    // The hint alone does not prove that nothing was sent. The wait gives a request time to reach
    // the server before the count is read.
    player.wait(1.6);
    EXPECT_EQ(server.count("explore_forbidden_book"), 0u);

    chooseLand(scene, 0);
    EXPECT_EQ(scene->land(), skill_books::kFirstLand);
    player.expectText("可获得：");
    EXPECT_TRUE(scene->normalButton()->isEnabled());
    player.expectText("3");  // normal searches left, in the badge

    // Set before the tap, so the answer is ready when the search arrives.
    host().setReply("explore_forbidden_book", found({611, 601}));
    player.tap("搜索");
    expectRequests("explore_forbidden_book", 1);
    EXPECT_THAT(server.last("explore_forbidden_book"), HasField("forbidden_type", 2));
    // The kind of search travels one level down, in a dictionary with the same name as its field.
    // 226 is the normal search and 227 the batch search.
    EXPECT_THAT(server.last("explore_forbidden_book")->dict("explore_type"), HasField("explore_type", 226));
    EXPECT_FALSE(player.sees("您确认花费"));

    // The rewards go on top, the reply's last first; the ingots and the counts are asked again.
    player.expectText("烈火诀残卷");
    player.expectText("x 1");
    // The reply listed 611 and then 601. Each item is put on top in turn, so the last one ends up
    // first.
    EXPECT_EQ(itemIds(scene->rewardList()), (std::vector<int>{601, 611}));
    expectRequests("get_player_ingot", 1);
    // The total is two: one request from opening the screen and one after the successful search.
    expectRequests("player_forbidden_book_info", 2);

    host().setReply("explore_forbidden_book", found({603}));
    player.tap("搜索");
    player.expectText("金刚经");
    // A second search adds to the rewards already shown: 603 goes above 601 and 611, which keep
    // their order.
    EXPECT_EQ(itemIds(scene->rewardList()), (std::vector<int>{603, 601, 611}));

    // A search not answered yet is not sent again.
    host().setSilent("explore_forbidden_book");
    player.tap("搜索");
    player.tap("搜索");
    player.wait(0.5);
    // Two answered searches and one still waiting make three. The second tap, made while the third
    // was open, added nothing.
    EXPECT_EQ(server.count("explore_forbidden_book"), 3u);

    // Choosing the same land again changes nothing.
    chooseLand(scene, 0);
    EXPECT_EQ(scene->land(), skill_books::kFirstLand);
}

TEST_F(SkillBooks, APaidBatchSearchAsksFirstAndTheIngotsShownAreTheServers) {
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    chooseLand(scene, 0);

    // Cancelled: nothing goes out.
    player.tap("批量搜索");
    player.expectText("您确认花费20元宝");
    player.expectText("批量搜索？");
    player.tap("取消");
    player.wait(0.5);
    // Counted half a second after the cancel, so that a request sent in spite of it would have
    // arrived.
    EXPECT_EQ(server.count("explore_forbidden_book"), 0u);

    // Confirmed: the batch search goes out, and the server's ingots come back.
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    host().setReply("explore_forbidden_book", found({602}));
    player.tap("批量搜索");
    player.expectText("您确认花费20元宝");
    player.tap("继续");
    expectRequests("explore_forbidden_book", 1);
    EXPECT_THAT(server.last("explore_forbidden_book"), HasField("forbidden_type", 2));
    EXPECT_THAT(server.last("explore_forbidden_book")->dict("explore_type"), HasField("explore_type", 227));
    player.expectText("寒冰掌");
    // The 1260 of the ingot reply is 1280 less the 20 of the batch search. The old figure has to
    // be gone as well, not merely joined by the new one.
    player.expectText("1260");
    EXPECT_FALSE(player.sees("1280"));

    // The refreshed counts: no batch left, the button spent.
    host().push("player_forbidden_book_info", R"({ "forbidden_book_info": [ { "forbidden_type": 2, "explore_info": [
        { "explore_info": { "explore_type": { "explore_type": 226 }, "cost_coin": 0, "cost_ingot": 0, "remain_number": 3 } },
        { "explore_info": { "explore_type": { "explore_type": 227 }, "cost_coin": 0, "cost_ingot": 20, "remain_number": 0 } } ] },
      { "forbidden_type": 4, "explore_info": [
        { "explore_info": { "explore_type": { "explore_type": 226 }, "cost_coin": 50000, "cost_ingot": 0, "remain_number": 2 } } ] } ] })");
    // The push comes over the socket at a time of its own, so the test waits for its effect. The
    // batch search still has a price of 20 here, but with none remaining the button is disabled.
    waitFor([&] { return !scene->batchButton()->isEnabled(); });
    player.tap("批量搜索");
    player.wait(0.5);
    // A disabled button must not even open the question, let alone send a search.
    EXPECT_FALSE(player.sees("您确认花费"));

    // A search paid in coins asks too.
    chooseLand(scene, 1);
    player.tap("搜索");
    // The second land's normal search costs 50000 coins and no ingots, so the question names the
    // coins alone.
    player.expectText("您确认花费50000铜钱");
    player.tap("取消");
    player.wait(0.3);
    // The one request is the confirmed batch search from before. Neither the tap on the spent
    // button nor the cancelled coin search added to it.
    EXPECT_EQ(server.count("explore_forbidden_book"), 1u);
}

TEST_F(SkillBooks, ARefusedSearchShowsItsTextOnly) {
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    chooseLand(scene, 0);
    struct Case {
        int code;
        const char* key;
    };
    // Each refusal code stands with the key of its text. The expected words are looked up through
    // the language table, so the test does not depend on their wording.
    const Case cases[] = {{229, "JI_NENG_SHU_BEI_BAO_MANG"},
                          {228, "CAN_JUAN_BEI_BAO_MANG"},
                          {186, "message_content_INSUFFICIENT_INGOT"},
                          {195, "lie_yao_NO_ENOUGH_COIN"},
                          {109, "lie_yao_NO_ENOUGH_TIMES"}};
    for (const Case& c : cases) {
        // The first land's normal search is free, so one tap sends it without a question. The
        // reply holds nothing but the code.
        host().setReply("explore_forbidden_book", R"({ "result": )" + std::to_string(c.code) + " }");
        player.tap("搜索");
        player.expectText(LanguageManage::getInstance()->getString(c.key));
        player.wait(1.6);
    }
    EXPECT_EQ(server.count("get_player_ingot"), 0u);
    // The single request is the one from opening the screen. A success would have asked for the
    // counts again, and for the ingots too.
    EXPECT_EQ(server.count("player_forbidden_book_info"), 1u);
    EXPECT_TRUE(scene->rewardList()->items().empty());
    EXPECT_FALSE(scene->rewardList()->isVisible());
}

TEST_F(SkillBooks, ALandWithoutItsInformationCannotBeSearched) {
    // Has to come before the screen opens, since opening is what asks for the information. The
    // captions openSkillBooks waits for appear without it.
    host().setSilent("player_forbidden_book_info");
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    chooseLand(scene, 2);
    EXPECT_FALSE(scene->normalButton()->isEnabled());
    EXPECT_FALSE(scene->batchButton()->isEnabled());
    player.tap("搜索");
    player.tap("批量搜索");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("您确认花费"));
    EXPECT_EQ(server.count("explore_forbidden_book"), 0u);

    // The information comes late: the third land has a paid normal search and no batch search.
    host().push("player_forbidden_book_info", R"({ "forbidden_book_info": [ { "forbidden_type": 5, "explore_info": [
        { "explore_info": { "explore_type": { "explore_type": 226 }, "cost_coin": 0, "cost_ingot": 10, "remain_number": 1 } } ] } ] })");
    // The late information applies to the land already chosen; the player does not have to tap the
    // tab again.
    waitFor([&] { return scene->normalButton()->isEnabled(); });
    EXPECT_FALSE(scene->batchButton()->isEnabled());
    player.tap("搜索");
    player.expectText("您确认花费10元宝");
    player.tap("继续");
    expectRequests("explore_forbidden_book", 1);
    // The third tab has index 2, but its land goes to the server as 5.
    EXPECT_THAT(server.last("explore_forbidden_book"), HasField("forbidden_type", 5));

    // Odd replies crash nothing: empty, cut short, a reward the template does not name.
    host().push("player_forbidden_book_info", "{}");
    host().push("explore_forbidden_book", R"({ "result": 6 })");
    host().push("explore_forbidden_book", found({9999}));
    player.expectText("未知");
    // The empty information replaced the earlier one, so the button that had just worked is
    // disabled again. This is read after the text of a later push has appeared.
    EXPECT_FALSE(scene->normalButton()->isEnabled());
    host().pushRaw({0, 3, 0, 100});
    player.wait(0.5);
    // Compares the pointer, so the very same screen must still be the current one after the odd
    // messages.
    EXPECT_EQ(screen<SkillBookScene>(), scene);
}

TEST_F(SkillBooks, BothBagsShowTheirRowsAndCounts) {
    SkillBookScene* scene = openSkillBooks();
    ASSERT_NE(scene, nullptr);
    tapNode(scene->bagButton());
    player.expectText("技能书背包");
    player.expectText("3/40");
    player.expectText("青云剑诀");
    player.expectText("Lv.3");
    player.expectText("x 2");
    auto* books = screen<SkillBookPackageScene>();
    ASSERT_NE(books, nullptr);
    EXPECT_FALSE(books->bottomBar()->showsIngot());
    player.wait(0.5);

    tapNode(books->getDownLeftLink());
    player.expectText("残卷背包");
    player.expectText("2/60");
    player.expectText("烈火诀残卷");
    player.expectText("x 4");
    auto* slices = screen<BookSlicePackageScene>();
    ASSERT_NE(slices, nullptr);
    // The link at the lower left leads from the books to the slices; the slices' bag has none.
    EXPECT_EQ(slices->getDownLeftLink(), nullptr);
    EXPECT_FALSE(player.sees("Lv."));

    // An empty bag: the count over its size and no rows.
    host().push("player_can_juan_pack", R"({ "pack_can_juan_info": [], "cur_pack_num": 0, "max_pack_num": 60 })");
    player.expectText("0/60");
    EXPECT_FALSE(player.sees("烈火诀残卷"));
    player.wait(0.5);
    player.back();
    // The count of the books is still their own: the empty pack pushed a moment ago was for the
    // slices only.
    player.expectText("3/40");
    player.wait(0.5);
    player.back();
    player.expectText("禁地之书");
    // Going back twice ends at the same scene object the journey began with, which stayed in place
    // under the two bags.
    EXPECT_EQ(screen<SkillBookScene>(), scene);
}

TEST_F(SkillBooks, ABagWithoutTheItemTemplateShowsUnknownNames) {
    // openSkillBooks cannot be used here. The hall must first load its own templates, and only
    // then may the template service start to refuse.
    openHall();
    // The skill book screen cannot get the item template.
    account.service().scriptAnswer("/v1/game/cdn_template", 200, R"({"ret": 1, "msg": "模板不存在"})");
    auto* hall = screen<FunctionHallScene>();
    ASSERT_NE(hall, nullptr);
    tapNode(dynamic_cast<IconButton*>(hall->iconByTag(kSkillBookIcon))->getbutn());
    player.expectText("禁地之书");
    // Leaves time for the refused template request to finish before the bag opens.
    player.wait(2);
    auto* scene = screen<SkillBookScene>();
    ASSERT_NE(scene, nullptr);
    tapNode(scene->bagButton());
    player.expectText("3/40");
    // The count and the rows come from the game host and still show. The names alone need the
    // template, so they fall back to the word for unknown.
    player.expectText("未知");
    EXPECT_FALSE(player.sees("青云剑诀"));
}

}  // namespace
