// Journeys through the herbal garden: from the function hall, by taps, over real sockets to
// the sandbox game host, which the tests turn into the server's state of each moment.

#include "growth/cultivation/garden/HerbalGardenGrowCell.h"
#include "growth/cultivation/garden/HerbalGardenGrowList.h"
#include "growth/cultivation/garden/PlantHerbalGardenScene.h"
#include "home/FunctionHallScene.h"
#include "model/UserinfoModel.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "widget/button/IconButton.h"

using journey::HasField;

namespace {

/// The hall's garden icon (tag 0): shown while function 8 is open, opened past function 15.
constexpr int kGardenIcon = 0;
constexpr int kGardenIconFunction = 8;

/// One plot of a list reply.
std::string plot(int id, int isPlant, int cd = 0, int type = 0, int farmlandLevel = 1) {
    // The row is spliced by hand, so numbers go out as JSON numbers. The tests use is_plant 121
    // for a planted plot and 122 for one that is not; 122 with a cd above 0 is a cooling plot,
    // with cd 0 a free one.
    return "{ \"farmland_id\": " + std::to_string(id) + ", \"is_plant\": " + std::to_string(isPlant) +
           ", \"cd\": " + std::to_string(cd) + ", \"type\": " + std::to_string(type) +
           ", \"farmland_level\": " + std::to_string(farmlandLevel) + " }";
}

// Rows must arrive already joined by commas, since this adds just the brackets and the plot limit
// around them.
std::string plots(const std::string& rows) { return "{ \"max_land_count\": 4, \"farminfo_list\": [ " + rows + " ] }"; }

// The reply carries no farmland id, so the screen can tell which plot it answers just by the order
// of its requests. The type and cd decide together whether that plot cools.
std::string harvested(int type, int cd) {
    return "{ \"result\": 6, \"exp\": 80000, \"coin\": 30000, \"cd\": " + std::to_string(cd) +
           ", \"type\": " + std::to_string(type) + " }";
}

// Unlike a harvest reply, this one names its farmland, so it can be applied even when the planting
// screen is gone. Role 0 stands for a tree planted without a role, as the token tree is.
std::string planted(int farmland, int type, int role = 0) {
    return "{ \"result\": 6, \"farmland_id\": " + std::to_string(farmland) +
           ", \"player_role_id\": " + std::to_string(role) +
           ", \"is_plant\": 121, \"farmland_level\": 1, \"type\": " + std::to_string(type) + " }";
}

// Each test sets up the server's replies first, then calls openGarden, then taps and pushes.
// Replies for the opening requests have to be in place before openGarden; later ones can be
// swapped just before the tap that asks for them.
class Garden : public journey::PhoneJourney {
protected:
    // These are defaults. A test that wants other plots or functions overrides them in its body,
    // before it opens the garden.
    Garden() {
        // Plot 1 planted, plot 2 cooling for 30 s, plot 3 free.
        host().setReply("get_farmlandinfo_list",
                        plots(plot(1, 121, 0, 123) + "," + plot(2, 122, 30, 123, 2) + "," + plot(3, 122, 0, 0, 3)));
        functions(true);
    }

    sandbox::GameHost& host() { return server.host(); }

    /// The player's functions: the garden's icon open, and the token tree open or closed.
    void functions(bool tokenTree, int vip = 3) {
        // The state is built anew on each call, so both functions are listed every time. The
        // default VIP 3 lies below the level 5 that the top seed asks for, which the refusal test
        // relies on.
        hosts::PlayerState state;
        state.vip = vip;
        state.functions = {{kGardenIconFunction, hosts::kFunctionOpen},
                           {garden::kTokenTreeFunction, tokenTree ? hosts::kFunctionOpen : hosts::kFunctionClosed}};
        setPlayer(state);
    }

    /// A finger on a row's clear button, whose words are in its picture.
    void tapClear(int plotNumber) {
        auto* list = screen<HerbalGardenGrowList>();
        ASSERT_NE(list, nullptr);
        engine::ControlButton* button = nullptr;
        // The table is searched for the cell with this plot number instead of an index. The parent
        // check skips a row whose clear button exists but is not attached, as a tap at its place
        // would hit something else.
        list->getTable()->walk([&](engine::Node& n) {
            auto* cell = dynamic_cast<HerbalGardenGrowCell*>(&n);
            if (cell && cell->number() == plotNumber && cell->getTimeButn()->parent() == cell)
                button = cell->getTimeButn();
            return true;
        });
        ASSERT_NE(button, nullptr) << "no clear button on plot " << plotNumber;
        app.probe().tapAt(button->worldBoundingBox().center());
        player.wait(0.1);
    }

    template <class T>
    T* screen() const {
        // The cast gives null while another kind of scene is on top, so tests use this both to
        // reach a screen and to prove which one is showing.
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }
    // A failed ASSERT in a helper returns from the helper, not from the test, so after a timeout
    // the following steps still run and may report more failures.
    void waitFor(const std::function<bool()>& done, double seconds = 10) { ASSERT_TRUE(app.waitUntil(done, seconds)); }

    // Goes from the hub through the function hall and ends when the dew state has been asked for.
    // That request follows the plot list, so waiting for it means both opening requests have left.
    void openGarden() {
        reachHub();
        player.wait(1);
        player.tap("功能大厅");
        player.wait(1.5);
        auto* hall = screen<FunctionHallScene>();
        ASSERT_NE(hall, nullptr);
        auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(kGardenIcon));
        ASSERT_NE(icon, nullptr) << "no garden icon in the hall";
        app.probe().tapAt(icon->getbutn()->worldBoundingBox().center());
        player.expectText("药园种植");
        // The plots, then the dew state that follows them.
        waitFor([&] { return server.count("buy_coin_tree_count_info") >= 1; });
        player.wait(0.5);
    }

    /// Waits until the server has received `n` requests of this name, and no more come.
    void expectRequests(const std::string& name, std::size_t n) {
        // The count is the total since the test began, not the increase since the last check: two
        // purchases made at different moments count as 2. The short wait after reaching n gives a
        // surplus request time to arrive and fail the equality.
        waitFor([&] { return server.count(name) >= n; });
        player.wait(0.3);
        EXPECT_EQ(server.count(name), n) << name;
    }

    /// A swipe across the role pages.
    void swipeRoles(engine::Probe::Direction direction) {
        // Swiping left brings the next role, as from the player's own role to the second one.
        app.probe().swipe(direction, engine::Vec2(400, 1054));
        player.wait(0.5);
    }

    // This reads the client's own model, so it shows what the screen deducted or took over from a
    // reply, not what the host holds.
    static int ingots() { return UserinfoModel::getInstanceModel()->getIngot(); }
};

// Plot 2 starts with 30 seconds. After 10 the title reads 00:00:20, and 21 more pass the end, when
// the title must turn back from the countdown to the plot number.
TEST_F(Garden, ThePlotsShowTheirStatesAndTheCooldownEndsOnTheAppsClock) {
    openGarden();
    player.expectText("药园仙露x2");
    EXPECT_EQ(server.count("get_farmlandinfo_list"), 1u);
    expectRequests("buy_coin_tree_count_info", 1);
    player.expectText("收获");
    player.expectText("地块        00:00:30");
    for (const char* tree : {"经验树", "发财树", "仙令树"}) EXPECT_TRUE(player.sees(tree)) << tree;
    player.expectText("消耗20元宝");

    player.wait(10);
    player.expectText("地块        00:00:20");
    player.wait(21);
    player.expectText("地块2");
    // The text is a prefix that fits every countdown below ten seconds, so neither a frozen
    // 00:00:00 nor a late digit can slip through.
    EXPECT_FALSE(player.sees("00:00:0")) << "the countdown stops at its end";

    // The clear button outlives the countdown; pressing it now frees the plot without a word
    // to the server.
    tapClear(2);
    player.wait(0.5);
    EXPECT_EQ(server.count("clear_farmland_cd"), 0u);
    EXPECT_FALSE(player.sees("是否继续"));
    // Finding the experience tree in row 2 and getting to the seed screen proves that the plot
    // really became free, not just that its title changed.
    player.tapInRow("地块2", "经验树");
    player.expectText("草药品质:");
}

TEST_F(Garden, WithoutTheTokenTreeAFreePlotOffersTwoTrees) {
    // Replaces the constructor's state while the garden is still closed, so the rows are built
    // without the token tree.
    functions(false);
    openGarden();
    player.expectText("发财树");
    EXPECT_FALSE(player.sees("仙令树"));
}

TEST_F(Garden, HarvestsCoolThePlotExceptAFortuneTree) {
    // One plot holds an experience tree (123), the other a fortune tree (124). Both harvest
    // replies below carry the same 600 seconds, so the different outcomes can come from the type
    // alone.
    host().setReply("get_farmlandinfo_list", plots(plot(1, 121, 0, 123) + "," + plot(2, 121, 0, 124)));
    openGarden();

    host().setReply("harvest", harvested(123, 600));
    player.tapInRow("地块1", "收获");
    player.expectText("经验:＋80000");
    EXPECT_THAT(server.last("harvest"), HasField("farmland_id", 1));
    player.expectText("地块        00:10:00");
    // Two more seconds show that the cooldown set by the reply counts down by itself, from
    // 00:10:00 to 00:09:58.
    player.wait(2);
    player.expectText("地块        00:09:58");

    host().setReply("harvest", harvested(124, 600));
    player.tapInRow("地块2", "收获");
    player.expectText("铜钱:＋30000");
    EXPECT_THAT(server.last("harvest"), HasField("farmland_id", 2));
    // Plot 1 is cooling and offers no trees, so this button must belong to plot 2, freed although
    // its reply also named 600 seconds.
    player.expectText("经验树");
    EXPECT_TRUE(player.sees("地块2"));
    EXPECT_FALSE(player.sees("收获"));
}

TEST_F(Garden, EachHarvestReplyLandsOnItsOwnPlotAndAStrayOneOnNone) {
    host().setReply("get_farmlandinfo_list", plots(plot(1, 121, 0, 123) + "," + plot(2, 121, 0, 124)));
    openGarden();
    // With the host silent both harvests stay unanswered at once. The replies are then pushed by
    // hand, which puts their order under the test's control.
    host().setSilent("harvest");
    player.tapInRow("地块1", "收获");
    player.tapInRow("地块2", "收获");
    expectRequests("harvest", 2);

    // The first reply answers plot 1 (an experience tree: it cools), the second plot 2.
    host().push("harvest", harvested(123, 900));
    player.expectText("地块        00:15:00");
    EXPECT_TRUE(player.sees("地块2"));
    EXPECT_TRUE(player.sees("收获")) << "plot 2 waits for its own reply";
    host().push("harvest", harvested(124, 0));
    player.expectText("经验树");
    EXPECT_FALSE(player.sees("收获"));

    // A repeated or late reply finds no plot waiting and changes nothing.
    host().push("harvest", harvested(123, 3600));
    host().push("clear_farmland_cd", R"({ "result": 6 })");
    player.wait(1);
    // The prefix covers 14:50 to 14:59, so the check holds while up to ten seconds have passed
    // since the first reply.
    EXPECT_TRUE(player.sees("地块        00:14:5"));
    EXPECT_FALSE(player.sees("01:00:00"));
}

TEST_F(Garden, ClearingACooldownIsPaidOnlyWhenConfirmed) {
    // Every started quarter hour costs 5 ingots: 1000 seconds are two of them, so 10, and 3600 are
    // four, so 20. The clocks run on during the test; plot 1 keeps its price of 10 until 900
    // seconds are left, which leaves about 100 seconds for the steps below.
    host().setReply("get_farmlandinfo_list", plots(plot(1, 122, 1000, 123) + "," + plot(2, 122, 3600, 125)));
    openGarden();
    ASSERT_EQ(ingots(), 1280);

    // Cancelled: nothing goes out.
    tapClear(1);
    player.expectText("您将花费10个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("clear_farmland_cd"), 0u);

    // Refused: the text, and the ingots stay.
    host().setReply("clear_farmland_cd", R"({ "result": 139 })");
    tapClear(2);
    player.expectText("您将花费20个元宝");
    player.tap("继续");
    player.expectText("元宝不足");
    EXPECT_THAT(server.last("clear_farmland_cd"), HasField("farmland_id", 2));
    player.wait(1);
    // The ingots may fall on a successful reply alone, not when the player presses continue.
    EXPECT_EQ(ingots(), 1280);
    // Reading 59 minutes takes the first minute after the start, so the steps up to the last check
    // of this text must fit in that minute.
    EXPECT_TRUE(player.sees("地块        00:59:"));
    player.wait(1);

    // Confirmed: the plot is free and the server took its 10 ingots.
    host().setReply("clear_farmland_cd", R"({ "result": 6 })");
    tapClear(1);
    player.expectText("您将花费10个元宝");
    player.tap("继续");
    player.expectText("经验树");
    EXPECT_THAT(server.last("clear_farmland_cd"), HasField("farmland_id", 1));
    player.wait(0.5);
    // The success reply names no amount. The price of the confirmed question is what gets
    // deducted: 1280 - 10 = 1270.
    EXPECT_EQ(ingots(), 1270);
    EXPECT_TRUE(player.sees("地块        00:59:")) << "the other plot still cools";
}

TEST_F(Garden, DewIsBoughtUntilNoPurchaseIsLeft) {
    // Two purchases are left at 20 ingots. The purchase replies below carry the new dew count and
    // the next price but no number of purchases left, so the screen has to count those down
    // itself.
    host().setReply("buy_coin_tree_count_info",
                    R"({ "coin_tree_count": 2, "remain_buy_times": 2, "ingot": 20, "recorve_cd": 0 })");
    openGarden();
    player.expectText("消耗20元宝");

    player.tap("购买");
    player.expectText("您将花费20个元宝");
    player.tap("取消");
    player.wait(0.5);
    EXPECT_EQ(server.count("buy_coin_tree_count"), 0u);

    host().setReply("buy_coin_tree_count", R"({ "result": 6, "coin_tree_counts": 3, "next_buy_need_ingot": 40 })");
    player.tap("购买");
    player.tap("继续");
    player.expectText("药园仙露x3");
    player.expectText("消耗40元宝");
    // The deduction uses the price the player agreed to, not the next one in the same reply: 1280
    // - 20 = 1260. The second purchase takes 40 and leaves 1220.
    EXPECT_EQ(ingots(), 1260);

    host().setReply("buy_coin_tree_count", R"({ "result": 6, "coin_tree_counts": 4, "next_buy_need_ingot": 80 })");
    player.tap("购买");
    player.expectText("您将花费40个元宝");
    player.tap("继续");
    player.expectText("药园仙露x4");
    EXPECT_EQ(ingots(), 1220);
    player.wait(0.5);
    // The reply does name a next price of 80, but with 2 - 2 = 0 purchases left it must stay
    // hidden.
    EXPECT_FALSE(player.sees("消耗80元宝")) << "the last purchase hides the price";

    // The greyed button takes no touch.
    player.tap("购买");
    player.wait(0.5);
    EXPECT_FALSE(player.sees("您将花费"));
    EXPECT_EQ(server.count("buy_coin_tree_count"), 2u);
}

TEST_F(Garden, RefusedDewPurchasesShowTheirTexts) {
    // No dew and no purchases: the price is hidden from the start and the fortune tree cannot be
    // afforded.
    host().setReply("buy_coin_tree_count_info",
                    R"({ "coin_tree_count": 0, "remain_buy_times": 0, "ingot": 20, "recorve_cd": 0 })");
    host().setReply("get_farmlandinfo_list", plots(plot(1, 122)));
    openGarden();
    EXPECT_FALSE(player.sees("消耗20元宝"));
    // No dew: the fortune tree is refused on the screen.
    player.tapInRow("地块1", "发财树");
    player.expectText("仙露不足");
    player.wait(1.6);
    // The refusal comes from the dew count the screen already holds, so no seed is asked for.
    EXPECT_EQ(server.count("get_herbs_seed"), 0u);

    // A dew state the client did not ask for is taken over as well, and makes the button and price
    // usable again for the refusals below.
    host().push("buy_coin_tree_count_info", R"({ "coin_tree_count": 0, "remain_buy_times": 2, "ingot": 20 })");
    player.expectText("消耗20元宝");
    // A refusal leaves ingots, dew and the purchases left as they were. That is why the second
    // code can be tried on the same screen without a new dew state.
    for (const auto& [code, text] : {std::pair{139, "元宝不足"}, std::pair{150, "购买次数不足"}}) {
        host().setReply("buy_coin_tree_count", "{ \"result\": " + std::to_string(code) + " }");
        player.tap("购买");
        player.tap("继续");
        player.expectText(text);
        player.wait(1.6);
        EXPECT_EQ(ingots(), 1280) << code;
        EXPECT_TRUE(player.sees("药园仙露x0"));
    }
}

// The experience tree asks for a role below the player's level. The first page is the player's own
// role, which is equal and so refused; the second page is allowed.
TEST_F(Garden, AnExperienceTreeIsPlantedForARoleBelowThePlayer) {
    openGarden();
    player.tapInRow("地块3", "经验树");
    player.expectText("青云子");
    EXPECT_THAT(server.last("get_herbs_seed"), HasField("type", 123));
    // The player's own role cannot take it.
    player.expectText("伙伴等级无法超过主角等级");
    player.expectText("经验: 0/-1(0%)");
    auto* planting = screen<PlantHerbalGardenScene>();
    ASSERT_NE(planting, nullptr);
    // A missing button is taken off its parent while the object lives on, so the test may go on
    // using getPlant() and look for a parent when the button returns.
    EXPECT_EQ(planting->getPlant()->parent(), nullptr) << "no plant button";
    EXPECT_TRUE(player.sees("刷新"));

    // The next role is below the player: farmland 3 adds 40 %.
    swipeRoles(engine::Probe::Direction::Left);
    player.expectText("碧瑶");
    player.expectText("经验: 3400/90000");
    EXPECT_NE(planting->getPlant()->parent(), nullptr) << "the plant button is back";
    player.expectText("紫芝");
    // Farmland of level 3 multiplies the seed's experience by 1.4, so 56000 belongs to a seed
    // worth 40000.
    player.expectText("56000");
    EXPECT_FALSE(player.sees("伙伴等级无法超过主角等级"));

    host().setReply("plant_herbs_new", planted(3, 123, 502));
    player.tap("种植");
    // A successful planting reply closes the planting screen, so the list must be back before its
    // rows can be tapped.
    waitFor([&] { return screen<HerbalGardenGrowList>() != nullptr; });
    player.tapInRow("地块3", "收获");  // the new tree stands in its plot
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("farmland_id", 3));
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("player_role_id", 502));
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("type", 123));
    player.wait(0.5);
    EXPECT_TRUE(player.sees("药园仙露x2")) << "an experience tree uses no dew";
}

TEST_F(Garden, TheArrowsTurnTheRolePagesWithinTheParty) {
    openGarden();
    player.tapInRow("地块3", "经验树");
    player.expectText("青云子");
    auto* planting = screen<PlantHerbalGardenScene>();
    ASSERT_NE(planting, nullptr);
    // The pages come from the role reply. Turned before it arrives, the arrows would have no pages
    // to move in.
    waitFor([&] { return planting->getRoleListLayer()->hasRoles(); });
    RoleListLayer* roles = planting->getRoleListLayer();
    // Pages count from 1, the right arrow goes back and the left arrow goes forward. Four presses
    // forward over three roles go 2, 3, 3, 3.
    roles->action(roles->getChildByTag(garden::kRightArrow));
    EXPECT_EQ(roles->getPage(), 1) << "no page before the first";
    for (int i = 0; i < 4; ++i) roles->action(roles->getChildByTag(garden::kLeftArrow));
    EXPECT_EQ(roles->getPage(), 3) << "no page after the last";
    player.expectText("张小凡");
    EXPECT_NE(planting->getPlant()->parent(), nullptr);
}

TEST_F(Garden, AFortuneTreeUsesOneDewAndARefusalKeepsTheScreen) {
    openGarden();
    player.tapInRow("地块3", "发财树");
    player.expectText("金钱藤");
    // Every role may take a fortune tree: the player's own, level 88, on farmland 3.
    player.expectText("收获铜钱:");
    // The amount fits 2000 coins per role level plus the seed's coins, times 1.4 for level 3
    // farmland: (88 x 2000 + 10000) x 1.4 = 260400.
    player.expectText("260400");
    EXPECT_THAT(server.last("get_herbs_seed"), HasField("type", 124));

    // A refused planting keeps the screen and the chosen role, so the same button can be pressed
    // again once the reply changes.
    host().setReply("plant_herbs_new", R"({ "result": 131 })");
    player.tap("种植");
    player.expectText("仙露不足");
    EXPECT_NE(screen<PlantHerbalGardenScene>(), nullptr);
    player.wait(1.6);

    host().setReply("plant_herbs_new", planted(3, 124, 501));
    player.tap("种植");
    // The planting reply holds no dew count; the list takes one off the 2 it had.
    player.expectText("药园仙露x1");
    EXPECT_NE(screen<HerbalGardenGrowList>(), nullptr);
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("type", 124));
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("player_role_id", 501));
}

// The planting request is still open when the player goes back. The late reply must update the
// plot and the dew on the list, but not close a screen, because the one it would have closed is
// already gone.
TEST_F(Garden, APlantingReplyAfterBackLeavesTheGardenOpen) {
    openGarden();
    host().setSilent("plant_herbs_new");
    player.tapInRow("地块3", "发财树");
    player.expectText("金钱藤");
    player.expectText("满级");  // the buttons come with the roles
    player.tap("种植");
    expectRequests("plant_herbs_new", 1);
    player.back();
    player.expectText("药园仙露x2");
    player.wait(0.5);
    host().push("plant_herbs_new", planted(3, 124, 501));
    player.expectText("药园仙露x1");
    player.wait(1);
    EXPECT_NE(screen<HerbalGardenGrowList>(), nullptr) << "the late reply closed nothing";
    // The harvest button in row 3 shows that the late reply planted the tree.
    player.tapInRow("地块3", "收获");
}

TEST_F(Garden, TheSeedIsRedrawnForIngotsAndTheTopSeedWantsVipFive) {
    // After a redraw the client asks for the ingots again and shows what the host says, so the
    // 1270 here is a reply and not a local subtraction.
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1270 })");
    openGarden();
    player.tapInRow("地块3", "经验树");
    player.expectText("青云子");
    swipeRoles(engine::Probe::Direction::Left);
    player.expectText("紫芝");

    // VIP 3 may not buy the top seed.
    player.tap("满级");
    player.expectText("VIP等级不足");
    player.wait(1.6);
    // The VIP check runs on the client ahead of the question, so neither a dialog nor a request
    // follows.
    EXPECT_EQ(server.count("get_top_herbs_seed"), 0u);
    EXPECT_FALSE(player.sees("是否继续"));

    // A redraw is confirmed at the server's price and shows the new seed.
    player.tap("刷新");
    player.expectText("您将花费10个元宝");
    player.tap("继续");
    player.expectText("雪莲");
    EXPECT_THAT(server.last("refresh_herbs_seed"), HasField("type", 123));
    expectRequests("get_player_ingot", 1);
    player.expectText("1270");
    EXPECT_EQ(ingots(), 1270);

    // A five-star seed is refreshed no further.
    host().setReply("refresh_herbs_seed", R"({ "result": 6, "herbs_id": 5, "refresh_ingot": 10, "type": 123 })");
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1260 })");
    player.tap("刷新");
    player.tap("继续");
    player.expectText("九转仙草");
    player.expectText("1260");
    // The next two presses expect one and the same text. Without the pauses the second check could
    // pass on the message of the first.
    player.wait(1.6);
    player.tap("刷新");
    player.expectText("等级已满");
    player.wait(1.6);
    player.tap("满级");
    player.expectText("等级已满");
    // The two redraws that were confirmed are the whole count: at five stars the third press stops
    // before the server.
    EXPECT_EQ(server.count("refresh_herbs_seed"), 2u);
}

TEST_F(Garden, TheTopSeedIsBoughtAtVipFive) {
    // VIP 5 is exactly the lowest level that may buy the top seed. The state has to be set before
    // the garden opens.
    functions(true, 5);
    host().setReply("get_player_ingot", R"({ "cur_ingot": 1180 })");
    openGarden();
    player.tapInRow("地块3", "发财树");
    player.expectText("金钱藤");
    player.tap("满级");
    player.expectText("您将花费100个元宝");
    player.tap("继续");
    player.expectText("招财仙株");
    EXPECT_THAT(server.last("get_top_herbs_seed"), HasField("type", 124));
    player.expectText("1180");
}

// The token tree needs neither a role nor a seed choice, so the tap in the row sends the planting
// request directly, with role 0.
TEST_F(Garden, ATokenTreeIsPlantedAtOnce) {
    openGarden();
    host().setReply("plant_herbs_new", planted(3, 125));
    player.tapInRow("地块3", "仙令树");
    waitFor([&] { return server.count("plant_herbs_new") == 1; });
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("farmland_id", 3));
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("player_role_id", 0));
    EXPECT_THAT(server.last("plant_herbs_new"), HasField("type", 125));
    player.wait(1);
    // Plot 3 was the one free plot; planted, it leaves no row that offers a token tree.
    EXPECT_FALSE(player.sees("仙令树"));
    EXPECT_TRUE(player.sees("药园仙露x2"));

    // Without token seeds the server refuses.
    host().push("get_farmlandinfo_list",
                plots(plot(1, 121, 0, 123) + "," + plot(2, 122, 30, 123, 2) + "," + plot(3, 122, 0, 0, 3)));
    player.expectText("仙令树");
    host().setReply("plant_herbs_new", R"({ "result": 132 })");
    player.tapInRow("地块3", "仙令树");
    player.expectText("仙令种子不足");
    EXPECT_TRUE(player.sees("仙令树"));
}

TEST_F(Garden, ARowReusedForAPlantedPlotCountsNothingDown) {
    host().setReply("get_farmlandinfo_list", plots(plot(1, 122, 600)));
    openGarden();
    player.expectText("地块        00:10:00");
    // The new list puts a planted plot into a row whose countdown is running, and still carries
    // 600 seconds. Were the old countdown not stopped, it would read 00:09:58 two seconds later
    // and overwrite the title.
    host().push("get_farmlandinfo_list", plots(plot(1, 121, 600, 123)));
    player.expectText("收获");
    player.wait(2);
    EXPECT_TRUE(player.sees("地块1"));
    EXPECT_FALSE(player.sees("00:09:5"));
}

TEST_F(Garden, WithoutRolesNothingIsPlanted) {
    host().setReply("get_player_roleinfo_list", R"({ "get_player_roleinfo_list": [] })");
    openGarden();
    player.tapInRow("地块3", "发财树");
    player.expectText("没有数据");
    auto* planting = screen<PlantHerbalGardenScene>();
    ASSERT_NE(planting, nullptr);
    EXPECT_EQ(planting->getPlant()->parent(), nullptr);
    // The button is detached and a finger cannot reach it, so the handler is called directly to
    // show that it checks for a role by itself.
    planting->action(planting->getPlant());  // even pressed, it sends nothing without a role
    player.wait(0.5);
    EXPECT_EQ(server.count("plant_herbs_new"), 0u);
}

TEST_F(Garden, OddRepliesCrashNothing) {
    // An empty object gives no rows, yet the dew state must still be asked for after it.
    host().setReply("get_farmlandinfo_list", "{}");
    host().setSilent("buy_coin_tree_count_info");
    reachHub();
    player.wait(1);
    player.tap("功能大厅");
    player.wait(1.5);
    auto* hall = screen<FunctionHallScene>();
    ASSERT_NE(hall, nullptr);
    auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(kGardenIcon));
    ASSERT_NE(icon, nullptr);
    app.probe().tapAt(icon->getbutn()->worldBoundingBox().center());
    player.expectText("药园仙露x0");
    expectRequests("buy_coin_tree_count_info", 1);
    // Before the dew state no purchase is known to be left.
    player.tap("购买");
    player.expectText("购买次数不足");
    EXPECT_FALSE(player.sees("您将花费"));
    player.wait(1.6);
    host().push("buy_coin_tree_count_info", "{}");
    // Replies cut short, for plots that are not listed, or with nobody waiting.
    for (const char* message : {"harvest", "clear_farmland_cd", "plant_herbs_new", "buy_coin_tree_count"})
        host().push(message, "{}");
    // Farmland 9 is in no list, and the harvest reply has no request it could answer; both must
    // leave the screen and the dew count of 0 alone.
    host().push("plant_herbs_new", planted(9, 123));
    host().push("harvest", harvested(123, 60));
    player.wait(1);
    EXPECT_NE(screen<HerbalGardenGrowList>(), nullptr);
    EXPECT_TRUE(player.sees("药园仙露x0"));
    player.tap("购买");  // greyed: no purchase left
    player.wait(0.5);
    EXPECT_FALSE(player.sees("您将花费"));
    EXPECT_EQ(server.count("buy_coin_tree_count"), 0u);
}

}  // namespace
