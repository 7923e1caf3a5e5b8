// Journeys through the alliance tree and the mates' blessings, over real sockets.

#include "support/Journey.h"

#include "activity/alliance/tree/XmTreeScene.h"
#include "engine/graphics/Director.h"
#include "records/TemplateData.h"

namespace {

using journey::HasField;

// A tree reply with the choice already made: wish 12 holds 39 in is_choosed, the others 24. In
// is_get it is 24 that offers the claim. A 39 there means nothing to claim, either because
// blessings are still missing or, once bless_num reaches total_bless_num, because the gift was
// taken. Tests cut new replies out of this text, so its spacing matters.
constexpr const char* kChosen = R"({ "tree_level": 2, "grow_value": 6300, "bless_num": 1, "total_bless_num": 5,
  "is_today_bless": 24, "is_get": 39, "wish_item_info": [
  { "wish_id": 11, "award_type": 0, "item_id": 303, "item_number": 2, "is_choosed": 24 },
  { "wish_id": 12, "award_type": 1, "item_id": 0, "item_number": 50000, "is_choosed": 39 },
  { "wish_id": 13, "award_type": 0, "item_id": 305, "item_number": 5, "is_choosed": 24 } ] })";

// Walks from the cross server's hub to the tree and on to the mates' list. The tree's state comes
// whole from each get_st_union_tree_info reply, so the tests change that reply between steps to
// move it on.
class AllianceTree : public journey::PhoneJourney {
protected:
    sandbox::GameHost& host() { return cross.host(); }

    // A reply meant for the tree's first request has to be set before this call; one set
    // afterwards reaches only the later requests.
    void openTree() {
        setPlayer({.level = 100});
        reachCrossServer();
        player.wait(0.5);
        player.tap("仙盟活动");
        player.expectText("immortalfaction_activity_tree.png");
        player.wait(1);
        player.tap("immortalfaction_activity_tree.png");
        player.expectText("仙盟之树");
        player.wait(1);
    }
    // A count rather than a yes or no, since several stars or hearts share one image.
    int pictures(const std::string& name) { return static_cast<int>(app.probe().pictures(name).size()); }
};

TEST_F(AllianceTree, AMarkedStarIsChosenLockedBlessedAndAskedAgain) {
    openTree();
    player.expectText("聚灵石X2");
    player.expectText("铜钱X50000");
    player.expectText("10000");
    // 确定 with no star marked sends nothing.
    player.tap("确定");
    player.wait(0.5);
    EXPECT_EQ(cross.count("choose_wish_item"), 0u);

    player.tap("305.png");
    player.wait(0.3);
    // star2 is the marked look: one tap marks one star and sends nothing yet.
    EXPECT_EQ(pictures("XMHD_star2.png"), 1);
    player.tap("确定");
    player.expectText("选择物品成功");
    EXPECT_THAT(cross.last("choose_wish_item"), HasField("wish_id", 13));
    player.expectText("距离许愿物品还差4次祝福");
    // Three stars have become one: the accepted wish alone stays, and the wishes not chosen leave
    // with their texts.
    EXPECT_EQ(pictures("XMHD_star1.png"), 1);
    EXPECT_FALSE(player.sees("聚灵石X2"));
    player.expectText("灵石X5");

    // Set before the tap because a blessing that succeeds makes the screen ask for the tree again.
    // 2 of 5 blessings leave the 3 expected below, and the 39 in is_today_bless is what makes the
    // button refuse afterwards.
    host().setReply("get_st_union_tree_info", R"({ "tree_level": 2, "grow_value": 6400, "bless_num": 2,
      "total_bless_num": 5, "is_today_bless": 39, "is_get": 39, "wish_item_info": [
      { "wish_id": 11, "item_id": 303, "item_number": 2 }, { "wish_id": 12, "award_type": 1, "item_number": 50000 },
      { "wish_id": 13, "item_id": 305, "item_number": 5, "is_choosed": 39 } ] })");
    player.wait(1.6);
    player.tap("祝福");
    player.expectText("祈福成功");
    player.expectText("距离许愿物品还差3次祝福");
    EXPECT_EQ(cross.count("start_bless"), 1u);
    // One request from the opening and one from the blessing; the choice itself asked for nothing.
    EXPECT_EQ(cross.count("get_st_union_tree_info"), 2u);
    // The chosen item is still on the middle star after the new reply.
    player.expectText("灵石X5");
    // The blessing is spent for today: the button refuses.
    player.tap("祝福");
    player.wait(0.5);
    EXPECT_EQ(cross.count("start_bless"), 1u);
}

TEST_F(AllianceTree, AChoiceTheServerHoldsStartsLockedAndAClaimShowsClaimed) {
    std::string claimable = kChosen;
    // 12 is the exact length of the text searched for. Should that text be missing, find gives
    // npos and replace throws, so a changed kChosen cannot slip through as an unchanged reply.
    claimable.replace(claimable.find(R"("is_get": 39)"), 12, R"("is_get": 24)");
    host().setReply("get_st_union_tree_info", claimable);
    openTree();
    player.expectText("铜钱X50000");
    player.expectText("领取");
    EXPECT_FALSE(player.sees("聚灵石X2"));
    std::string claimed = kChosen;
    // The opening quote in the search keeps total_bless_num from matching. With 5 of 5 blessings
    // and is_get at 39, this reply stands for a gift already taken.
    claimed.replace(claimed.find(R"("bless_num": 1)"), 14, R"("bless_num": 5)");
    // Swapped in after the opening, so it answers the request that follows the claim.
    host().setReply("get_st_union_tree_info", claimed);
    player.tap("领取");
    player.expectText("已领取");
    EXPECT_EQ(cross.count("player_get_tree_gift"), 1u);
    player.wait(1);
    EXPECT_EQ(cross.count("get_st_union_tree_info"), 2u);
    // Checked again after the second reply, which must agree with what the claim showed and not
    // bring the button back.
    EXPECT_TRUE(player.sees("已领取"));
    EXPECT_EQ(pictures("XMHD_star1.png"), 1);
}

TEST_F(AllianceTree, ARefusedChoiceShowsItsTextAndFewItemsOrNoneCrashNothing) {
    host().setReply("choose_wish_item", R"({ "result": 77 })");
    // One wish where the tree has three stars, a level the template lacks and no blessing counts:
    // the absent fields have to be read without harm.
    host().setReply("get_st_union_tree_info", R"({ "tree_level": 9, "grow_value": 5, "wish_item_info": [
      { "wish_id": 21, "award_type": 0, "item_id": 999, "item_number": 1 } ] })");
    openTree();
    player.expectText("999X1");  // an item the template lacks shows its id
    player.expectText("5/0");  // a level the template lacks needs nothing
    // The third star has no item: it cannot be marked.
    const auto stars = app.probe().pictures("XMHD_star1.png");
    // All three stars are drawn, though the reply fills only one.
    ASSERT_EQ(stars.size(), 3u);
    player.tap("icon_TQ.png");
    player.tap("确定");
    player.expectText("已选择许愿物品");
    // 21 is the only wish in the reply, so no other id may go out.
    EXPECT_THAT(cross.last("choose_wish_item"), HasField("wish_id", 21));
    // An empty object drops even the wish list while the screen is on; the title still showing
    // proves that the screen lived through it.
    host().push("get_st_union_tree_info", "{}");
    player.wait(0.5);
    EXPECT_TRUE(player.sees("仙盟之树"));
}

TEST_F(AllianceTree, ABlessHidesTheHeartAtOnceAndARefusalShowsItsText) {
    // 39 in is_need_bless asks for a heart beside the mate, and the 2 blessings left allow both to
    // be shown.
    host().setReply("need_bless_player", R"({ "remain_award_num": 2, "player": [
      { "st_player_id": 20417, "nickname": "紫霞仙子", "is_need_bless": 39 },
      { "st_player_id": 30022, "nickname": "剑无尘", "is_need_bless": 39 } ] })");
    openTree();
    player.tap("mengyouzhufu.png");
    player.expectText("紫霞仙子");
    player.expectText("1 ：");
    player.wait(1);
    EXPECT_EQ(pictures("xin.png"), 2);
    player.tap("xin.png");
    player.expectText("祝福成功，铜钱+2000");
    // The tapped heart is gone, and only that one.
    EXPECT_EQ(pictures("xin.png"), 1);
    EXPECT_EQ(cross.count("bless_st_union_player"), 1u);

    // 80 says that the mate has been blessed already, so the heart stays away after this refusal
    // as well: there is nothing left to give.
    host().setReply("bless_st_union_player", R"({ "result": 80 })");
    player.wait(1.6);
    player.tap("xin.png");
    player.expectText("已祝福该盟友");
    EXPECT_EQ(pictures("xin.png"), 0);
    EXPECT_EQ(cross.count("bless_st_union_player"), 2u);
}

TEST_F(AllianceTree, NoBlessingsLeftMeansNoHearts) {
    // The mate still needs a blessing, but none are left to give, and a heart wants both.
    host().setReply("need_bless_player", R"({ "remain_award_num": 0, "player": [
      { "st_player_id": 20417, "nickname": "紫霞仙子", "is_need_bless": 39 } ] })");
    openTree();
    player.tap("mengyouzhufu.png");
    player.expectText("紫霞仙子");
    player.wait(0.5);
    EXPECT_EQ(pictures("xin.png"), 0);
}

TEST_F(AllianceTree, AnItemTemplateStoredWhileTheTreeIsOnRenamesTheWishes) {
    // The tree's reply came before the item names: the wishes show ids until they come.
    host().setReply("get_st_union_tree_info", R"({ "tree_level": 2, "grow_value": 6300, "wish_item_info": [
      { "wish_id": 11, "item_id": 9303, "item_number": 2 }, { "wish_id": 12, "award_type": 1, "item_number": 50000 },
      { "wish_id": 13, "item_id": 9305, "item_number": 5 } ] })");
    openTree();
    player.expectText("9303X2");
    // The template is handed straight to the running scene, so the test needs the scene itself.
    // The assertion ends the test before a null pointer could be used below.
    auto* screen = dynamic_cast<XmTreeScene*>(engine::Director::shared().runningScene());
    ASSERT_NE(screen, nullptr);
    engine::Ref<TemplateData> items(TemplateData::create());
    items->setType("item");
    Json::Value names(Json::objectValue);
    // The names are keyed by item id as text, the same ids that the wishes have shown so far.
    names["9303"] = "聚灵石";
    names["9305"] = "灵石";
    items->setJson(names);
    screen->getTemplateSuccess(items.get());
    player.expectText("聚灵石X2");
    player.expectText("灵石X5");
    // The old text must be replaced, not joined by a second one.
    EXPECT_FALSE(player.sees("9303X2"));
    // Chosen and on the middle star, the wish takes a later name too.
    host().setReply("choose_wish_item", R"({ "result": 0 })");
    player.tap("icon_JJD.png");  // no picture for the item: the star keeps its own
    player.tap("确定");
    player.expectText("选择物品成功");
    names["9305"] = "上品灵石";
    items->setJson(names);
    screen->getTemplateSuccess(items.get());
    player.expectText("上品灵石X5");
}

TEST_F(AllianceTree, AnUnansweredChoiceOrBlessingHoldsItsButtonOnlyForTheTimeOut) {
    // The first choice never gets its answer, so the second 确定 falls into the wait and is dropped:
    // one request, not two.
    host().setSilent("choose_wish_item");
    openTree();
    player.tap("305.png");
    player.tap("确定");
    player.wait(0.5);
    player.tap("确定");
    player.wait(0.5);
    EXPECT_EQ(cross.count("choose_wish_item"), 1u);
    player.wait(30);
    host().setReply("choose_wish_item", R"({ "result": 0 })");
    // No star is marked again before this tap. That wish 13 goes out shows that the mark outlived
    // the time-out.
    player.tap("确定");
    player.expectText("选择物品成功");
    EXPECT_EQ(cross.count("choose_wish_item"), 2u);
    EXPECT_THAT(cross.last("choose_wish_item"), HasField("wish_id", 13));
    player.expectText("距离许愿物品还差4次祝福");

    // A mate's blessing alike: the other hearts wait for its answer, then for the time-out.
    host().setReply("need_bless_player", R"({ "remain_award_num": 2, "player": [
      { "st_player_id": 20417, "nickname": "紫霞仙子", "is_need_bless": 39 },
      { "st_player_id": 30022, "nickname": "剑无尘", "is_need_bless": 39 } ] })");
    host().setSilent("bless_st_union_player");
    player.wait(1.6);
    player.tap("mengyouzhufu.png");
    player.expectText("剑无尘");
    player.wait(1);
    player.tap("xin.png");
    player.wait(0.5);
    // The lines below read the last request, so the test stops here if none was sent.
    ASSERT_EQ(cross.count("bless_st_union_player"), 1u);
    // Either mate's heart may be the one the tap hits, so the test notes which it was and later
    // expects the other.
    const bool firstWasZixia = testing::Value(cross.last("bless_st_union_player"), HasField("st_player_id", 20417));
    player.tap("xin.png");  // the other mate's heart
    player.wait(0.5);
    EXPECT_EQ(cross.count("bless_st_union_player"), 1u);
    player.wait(30);
    player.tap("xin.png");
    player.wait(0.5);
    EXPECT_EQ(cross.count("bless_st_union_player"), 2u);
    // The first heart was hidden when tapped and the time-out does not bring it back, so this tap
    // can reach only the other mate.
    EXPECT_THAT(cross.last("bless_st_union_player"), HasField("st_player_id", firstWasZixia ? 30022 : 20417));
}

}  // namespace
