// Journeys through fishing: from the function hall's icon, casts over real sockets.

#include "engine/graphics/Sprite.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

namespace {

class Fishing : public journey::PhoneJourney {
protected:
    // Replies and pushes for the game go through this host. The item names come over the account
    // service instead, which is why templateFetches() reads its records.
    sandbox::GameHost& host() { return server.host(); }

    void openFishing() {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        openHallIcon("icon_fish.png");
        player.expectText("钓一钓");
    }

    // Counts the template requests for one type in what the account service has received so far.
    // The type field is looked for first, since at() throws on a missing key.
    std::size_t templateFetches(const std::string& type) {
        std::size_t n = 0;
        for (const auto& request : account.service().received())
            if (request.path == "/v1/game/cdn_template" && request.fields.count("type") &&
                request.fields.at("type") == type)
                ++n;
        return n;
    }
};

TEST_F(Fishing, ACastShowsTheCatchAndTheHooksLeft) {
    openFishing();
    player.expectText("8");
    player.wait(0.3);
    EXPECT_EQ(server.count("get_player_fishhook"), 1u);
    player.tap("钓一钓");
    player.expectText("仙灵果+2");
    player.expectText("7");
    EXPECT_EQ(server.count("do_fishing"), 1u);
}

TEST_F(Fishing, NoHooksLeftShowsItsText) {
    // The count of 0 and the refusal are both set, so the same text is expected whether the screen
    // or the server stops the cast.
    host().setReply("get_player_fishhook", R"({ "fishhook_number": 0 })");
    host().setReply("do_fishing", R"({ "result": 115 })");
    openFishing();
    player.tap("钓一钓");
    player.expectText("鱼钩不足");
    EXPECT_FALSE(player.sees("仙灵果+"));
}

TEST_F(Fishing, ACatchBeforeTheItemNamesAskForThemAndTheNextCatchShows) {
    reachHub();
    // The hall's five first-start templates and the screen's own ask for the item names all
    // fail: the screen has none when the catch comes.
    for (int i = 0; i < 6; ++i) account.service().scriptAnswer("/v1/game/cdn_template", 500, "");
    player.tap("功能大厅");
    player.wait(1);
    openHallIcon("icon_fish.png");
    player.expectText("钓一钓");
    player.wait(1);
    player.tap("钓一钓");
    player.expectText("下载模板数据，请稍后");
    EXPECT_FALSE(player.sees("仙灵果+2"));
    // Leaves time for the names to arrive. The fetches counted below are the hall's, the screen's
    // and the one the catch set off.
    player.wait(2);
    EXPECT_GE(templateFetches("item"), 3u);
    player.tap("钓一钓");
    player.expectText("仙灵果+2");
}

TEST_F(Fishing, EveryEntryAsksForTheHooksAndTheNamesOnlyWhileMissing) {
    openFishing();
    player.wait(1);
    // Taken after the first entry has settled, so that any further fetch must come from the second
    // entry.
    const std::size_t fetched = templateFetches("item");
    player.back();
    player.wait(1);
    openHallIcon("icon_fish.png");
    player.expectText("钓一钓");
    player.wait(1);
    EXPECT_EQ(server.count("get_player_fishhook"), 2u);
    EXPECT_EQ(templateFetches("item"), fetched);
}

TEST_F(Fishing, OneCastIsOutAtATime) {
    openFishing();
    player.expectText("8");
    // Silence applies to every later cast as well; the first is freed by the push below and the
    // second by the wait.
    host().setSilent("do_fishing");
    player.tap("钓一钓");
    player.tap("钓一钓");
    player.wait(1);
    EXPECT_EQ(server.count("do_fishing"), 1u) << "a second tap while the cast is out";
    host().push("do_fishing", R"({ "result": 6, "item_id": 303, "number": 2, "fishhook_number": 7 })");
    player.expectText("聚灵石+2");
    player.tap("钓一钓");
    player.wait(1);
    EXPECT_EQ(server.count("do_fishing"), 2u);
    // A cast never answered frees the button after 30 s.
    player.wait(30);
    player.tap("钓一钓");
    player.wait(1);
    EXPECT_EQ(server.count("do_fishing"), 3u);
}

TEST_F(Fishing, AnUnknownCatchShowsItsIdAndOddRepliesCrashNothing) {
    host().setReply("do_fishing", R"({ "result": 6, "item_id": 4242, "number": 1, "fishhook_number": 6 })");
    openFishing();
    player.tap("钓一钓");
    player.expectText("4242+1");
    // Refusals, an empty reply and codes the screen does not know.
    for (const char* reply : {R"({ "result": 19 })", R"({ "result": 198 })", R"({})", R"({ "result": 77 })"}) {
        host().push("do_fishing", reply);
        player.wait(0.5);
    }
    player.expectText("4242+1");
    EXPECT_NE(SceneControl::getInstance()->getCurrentScene(), nullptr);
}

}  // namespace
