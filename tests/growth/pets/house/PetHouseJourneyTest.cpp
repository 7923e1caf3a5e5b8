// Journeys through the pet house and its handbook: from the function hall, by taps, over real
// sockets to the sandbox game host.

#include "HallRoad.h"
#include "growth/DrawnScreen.h"

using journey::HasField;

namespace {

/// The brightest channel drawn inside the visible text `text`; -1 when it is not shown.
int brightestIn(journey::Journey& j, const std::string& text) {
    // Takes the first visible text that matches exactly and reads the drawn pixels within its
    // rectangle. The -1 for a missing text makes a "at least 230" check fail instead of passing by
    // accident.
    for (const engine::VisibleText& t : j.app.probe().visibleTexts())
        if (t.text == text) return DrawnScreen(j.app).brightest(t.world);
    return -1;
}

// One element of the handbook's list reply, with the record nested under `courtyard_pet`. The
// arguments are id, quality, experience, merge count and number owned; the merge count becomes the
// stars and the number owned the "X 3" text.
std::string pet(int id, int quality, int exp, int merged, int count) {
    return R"({ "courtyard_pet": { "pet_id": )" + std::to_string(id) + R"(, "quality": )" + std::to_string(quality) +
           R"(, "is_on_quest": 5, "exp": )" + std::to_string(exp) + R"(, "merge_count": )" + std::to_string(merged) +
           R"(, "count": )" + std::to_string(count) + " } }";
}

// The player is set up in the constructor, ahead of each test body. Replies are then scripted per
// test: those the house needs while opening go before `openHouse()`, later ones after it.
class PetHouse : public hall::HallJourney {
protected:
    PetHouse() { playerIs(3, 1280); }

    // Opens the house by taps and returns once both its title and the summon button are there, so
    // a test can tap 灵符召唤 straight away.
    void openHouse() {
        openFromHall("icon_pet_house.png");
        player.expectText("宠物房");
        player.expectText("灵符召唤");
        player.wait(1);  // the templates the house asks for have come
    }
};

TEST_F(PetHouse, ASummonShowsThePetAndConfirmGoesBack) {
    host().setReply("get_player_pet_call_info", R"({ "normal_call_count": 3, "ingot_call_count": 1 })");
    host().setReply("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 23 })");
    openHouse();
    EXPECT_EQ(pictures("avata_age.png"), 1u);
    // The new counts are scripted before the tap because the house asks for them again after the
    // summon.
    host().setReply("get_player_pet_call_info", R"({ "normal_call_count": 2, "ingot_call_count": 1 })");
    player.tap("灵符召唤");
    player.expectText("斑斓虎");
    player.expectText("加成: 生命:+ 220普攻:+ 40暴击:+ 15");
    player.expectText("技能");
    // The summon buttons send the same request and differ in its `type`: 226 for this one and 204
    // for the advanced summon.
    EXPECT_THAT(server.last("courtyard_pet_call"), HasField("type", 226));
    // The portrait's file name is built from the pet's id, so pet 23 replaces the placeholder
    // avata_age.png with avata_23.png. Confirming brings the placeholder back.
    EXPECT_EQ(pictures("avata_23.png"), 1u);
    EXPECT_EQ(pictures("pet_skill_3.png"), 1u);
    EXPECT_FALSE(player.sees("灵符召唤")) << "the summon buttons wait for 确定";
    player.wait(1);
    // One request came from opening the house and one from the successful summon.
    EXPECT_EQ(server.count("get_player_pet_call_info"), 2u) << "the counts are asked again";
    player.tap("确定");
    player.expectText("灵符召唤");
    EXPECT_FALSE(player.sees("斑斓虎"));
    EXPECT_EQ(pictures("avata_age.png"), 1u);
}

TEST_F(PetHouse, ThePanelsTextsAreDrawnAtFullStrengthOverItsShade) {
    host().setReply("get_player_pet_call_info", R"({ "normal_call_count": 3, "ingot_call_count": 1 })");
    host().setReply("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 23 })");
    openHouse();
    player.tap("灵符召唤");
    player.expectText("斑斓虎");
    // Brightness is read a second after the text appears, so the check does not depend on the
    // first frame that has it.
    player.wait(1);
    // The name is yellow and the bonus white: a text faded with the shade stays below half.
    EXPECT_GE(brightestIn(*this, "斑斓虎"), 230);
    EXPECT_GE(brightestIn(*this, "加成: 生命:+ 220普攻:+ 40暴击:+ 15"), 230);
}

TEST_F(PetHouse, ADoubleTapSummonsOnce) {
    // With the host silent, the first summon is still unanswered when the second tap comes, which
    // is the state this test needs.
    host().setSilent("courtyard_pet_call");
    openHouse();
    player.tap("灵符召唤");
    player.tap("灵符召唤");
    player.wait(1);
    EXPECT_EQ(server.count("courtyard_pet_call"), 1u);
    // `push` sends the answer that the silent host held back, so the pending summon can finish.
    host().push("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 21 })");
    player.expectText("小白狐");  // the first summon's pet is shown
}

TEST_F(PetHouse, RefusedSummonsKeepTheButtons) {
    openHouse();
    struct Case {
        int result;
        const char* text;
    };
    // Each refusal has its own result code and text. Unlike a success, it leaves the summon button
    // in place and brings no 确定, so the next round can tap again without any reset.
    for (const Case c : {Case{109, "宠物符不足"}, Case{15, "功能未开启"}, Case{186, "元宝不足"}}) {
        host().setReply("courtyard_pet_call", "{ \"result\": " + std::to_string(c.result) + " }");
        player.tap("灵符召唤");
        player.expectText(c.text);
        EXPECT_TRUE(player.sees("灵符召唤"));
        EXPECT_FALSE(player.sees("确定"));
        player.wait(2);
    }
}

TEST_F(PetHouse, CountsOfZeroStillSendAndTheAdvancedSummonShowsTheServersIngots) {
    host().setReply("get_player_pet_call_info", R"({ "normal_call_count": 0, "ingot_call_count": 0 })");
    // The reply is written here as a list of named messages with their fields, another form
    // `setReply` accepts beside the bare object.
    host().setReply("courtyard_pet_call", R"([ { "message": "courtyard_pet_call",
                                               "fields": { "result": 6, "courtyard_pet_id": 26 } } ])");
    openHouse();
    // Scripted after the house is open, so the player's 1280 ingots stand until the summon. The
    // summon's reply carries no ingots, so 1230 can come from this answer alone.
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1230 })");
    player.tap("高级召唤");
    player.expectText("竹影熊");
    EXPECT_THAT(server.last("courtyard_pet_call"), HasField("type", 204));
    player.expectText("1230");  // the advanced summon is paid in ingots: the server's count is shown
}

TEST_F(PetHouse, APetTheTemplateLacksShowsItsId) {
    // Pet 42 has no template row. The result is still a success, so the panel opens with 确定, but
    // the name falls back to the id and the skill is left out.
    host().setReply("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 42 })");
    openHouse();
    player.tap("灵符召唤");
    player.expectText("42");
    player.expectText("确定");
    EXPECT_FALSE(player.sees("技能")) << "no skill";
    EXPECT_EQ(pictures("avata_age.png"), 1u) << "no portrait of its own";
}

TEST_F(PetHouse, TheHandbookShowsLevelsStarsAndCounts) {
    // The four pets cover one quality each of 1, 3, 6 and 4, with merge counts 3, 1, 5 and 0, so
    // the star totals below can be added up by pet in this order.
    host().setReply("get_courtyard_pet_list", std::string(R"({ "pet_list": [ )") + pet(21, 1, 1500, 3, 2) + "," +
                                                  pet(23, 3, 260, 1, 1) + "," + pet(26, 6, 9000, 5, 1) + "," +
                                                  pet(25, 4, 7000, 0, 3) + " ] }");
    openHouse();
    player.tap("chongwuanniu.png");
    player.expectText("宠物图鉴");
    player.expectText("小白狐 Lv.4");
    player.expectText("斑斓虎 Lv.2");
    // Its 9000 experience would be far up a level column, yet without a column the level stays at
    // 1.
    player.expectText("竹影熊 Lv.1");  // quality 6 has no level column
    player.expectText("玄甲龟 Lv.5");  // the top row of the level template is reached
    player.expectText("X 3");
    // Each pet draws five stars, lit up to its merge count: 3 + 1 + 5 + 0 = 9 lit and 2 + 4 + 0 +
    // 5 = 11 dark, 20 for the four pets.
    EXPECT_EQ(pictures("xingliang.png"), 3u + 1u + 5u);
    EXPECT_EQ(pictures("xingan.png"), 2u + 4u + 0u + 5u);
    // None of the four pets has quality 2, so this frame can come from the quality 6 pet alone.
    EXPECT_EQ(pictures("宠物框_2.png"), 1u) << "quality 6 takes frame 2";
    EXPECT_EQ(server.count("get_courtyard_pet_list"), 1u);
}

TEST_F(PetHouse, AReusedHandbookRowWithoutAPictureShowsNoOldPet) {
    std::string pets;
    // Ten pets with a template row come first and ten of id 42 follow, so rows scrolled into view
    // at the end are ones that may have shown a 小白狐 before.
    for (int i = 0; i < 10; ++i) pets += (i ? "," : "") + pet(21, 1, 0, 1, 1);
    for (int i = 0; i < 10; ++i) pets += "," + pet(42, 1, 0, 1, 1);
    host().setReply("get_courtyard_pet_list", R"({ "pet_list": [ )" + pets + " ] }");
    openHouse();
    player.tap("chongwuanniu.png");
    player.expectText("小白狐 Lv.1");
    for (int i = 0; i < 4; ++i) {
        player.swipe(journey::Swipe::Up);
        player.wait(1);
    }
    EXPECT_FALSE(player.sees("小白狐")) << "the rows at the end have no picture and show nothing of the first rows";
}

}  // namespace

namespace {

TEST_F(PetHouse, OddRepliesChangeNothingTheyDoNotName) {
    openHouse();
    // These arrive without a request behind them. A missing result must not be taken for a
    // success, so the buttons stay as they were.
    host().push("courtyard_pet_call", "{}");  // cut short: no result
    host().push("get_player_pet_call_info", "{}");  // cut short: counts of 0
    host().push("get_courtyard_pet_list", "{}");  // the house ignores the list
    player.wait(1);
    EXPECT_TRUE(player.sees("灵符召唤"));
    EXPECT_FALSE(player.sees("确定"));
    // A success is shown even though no summon was sent from this screen; repeating it must leave
    // the panel open with its 确定 rather than switch back to the buttons.
    host().push("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 23 })");  // late
    player.expectText("斑斓虎");
    host().push("courtyard_pet_call", R"({ "result": 6, "courtyard_pet_id": 23 })");  // repeated
    player.wait(1);
    EXPECT_TRUE(player.sees("确定"));
}

}  // namespace
