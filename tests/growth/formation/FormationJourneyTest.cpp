// Journeys through the formation editor: from the home hub's bottom bar, by real drags of role
// heads, over real sockets to the sandbox game host, which the tests turn into the server's
// state of each moment.

#include "engine/controls/Touch.h"
#include "growth/formation/EmbattleScene.h"
#include "records/TemplateData.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"

using journey::HasField;

namespace {

/// The formation's function state on the home hub.
constexpr int kFormationFunction = 19;

std::string role(int id, const char* name, int sign, int deploy, int mainRole = 0) {
    return R"({ "player_role_id": )" + std::to_string(id) + R"(, "is_main_role": )" + std::to_string(mainRole) +
           R"(, "role_name": ")" + name + R"(", "role_sign": "role_head_)" + std::to_string(sign) +
           R"(", "role_level": 70, "is_deploy": )" + std::to_string(deploy) + " }";
}

std::string grid(int gridId, int roleId) {
    return R"({ "grid_id": )" + std::to_string(gridId) + R"(, "player_role_id": )" + std::to_string(roleId) + " }";
}

/// The formation: the main role on 2, 玄冥子 on 5, 紫霞仙子 on 8, a substitute and four on the bench.
std::string formationWith(const std::string& extraGrid = "", int benchRoleDeploy = 0) {
    return R"({ "role_list": [ )" + role(1001, "青云子", 1, 1, 1) + "," + role(1002, "玄冥子", 2, 1) + "," +
           role(1003, "紫霞仙子", 3, 1) + "," + role(1004, "赤炎真人", 4, benchRoleDeploy) + "," +
           role(1005, "碧落", 5, 0) + "," + role(1006, "太乙散人", 6, 2) + "," + role(1007, "寒霜剑客", 7, 0) + "," +
           role(1008, "九天玄女紫霞凌云真人座下", 8, 0) + R"( ], "player_grid": [ )" + grid(2, 1001) + "," +
           grid(5, 1002) + "," + grid(8, 1003) + extraGrid + " ] }";
}

class Formation : public journey::PhoneJourney {
protected:
    Formation() {
        // Level 88: grid 9 (level 100) stays sealed. The formation function is open.
        setPlayer({.level = 88, .functions = {{kFormationFunction, hosts::kFunctionOpen}}});
        host().setReply("super_deploy_list", formationWith());
        host().setReply("up_super_deploy", R"({ "result": 0 })");
        host().setReply("down_super_deploy", R"({ "result": 0 })");
    }

    sandbox::GameHost& host() { return server.host(); }

    void openEditor() {
        reachHub();
        player.tap("布阵");
        player.expectText("太乙散人");
        ASSERT_TRUE(app.waitUntil([&] { return server.count("super_deploy_list") >= 1; }, 10));
        player.wait(0.5);
        ASSERT_NE(editor(), nullptr);
    }

    EmbattleScene* scene() const {
        return dynamic_cast<EmbattleScene*>(SceneControl::getInstance()->getCurrentScene());
    }
    EmbattleTouchLayer* editor() const { return scene() ? scene()->touchLayer() : nullptr; }
    EmbattleItem* position(int gridId) const { return editor()->topLayer()->position(gridId); }
    EmbattleRoleHead* bench(int index) const { return editor()->bottomLayer()->head(index); }
    static engine::Vec2 centre(engine::Node* node) { return node->worldBoundingBox().center(); }

    /// A finger down on `from`, a slow drag, and up on `to`; `midway` runs halfway.
    void drag(engine::Vec2 from, engine::Vec2 to, const std::function<void()>& midway = nullptr) {
        auto& touches = engine::TouchDispatcher::shared();
        constexpr int kFinger = 3;
        touches.touchBegan(kFinger, from);
        app.frames(1);
        constexpr int steps = 10;
        for (int i = 1; i <= steps; ++i) {
            touches.touchMoved(kFinger, from + (to - from) * (static_cast<float>(i) / steps));
            app.frames(1);
            if (i == steps / 2 && midway) midway();
        }
        touches.touchEnded(kFinger, to);
        app.frames(2);
    }

    /// Waits until the server has received `n` requests of this name, and no more come.
    void expectRequests(const std::string& name, std::size_t n) {
        app.waitUntil([&] { return server.count(name) >= n; }, 5);
        player.wait(0.3);
        EXPECT_EQ(server.count(name), n) << name;
    }

    /// True while the position shows a role with this picture.
    bool shows(int gridId, const std::string& picture) const {
        EmbattleRoleHead* head = position(gridId)->getHead();
        return head->isVisible() && !head->isEmpty() && head->imageName() == picture && head->gethead()->isVisible();
    }
};

}  // namespace

TEST_F(Formation, TheEditorShowsTheGridTheBenchAndTheSubstitute) {
    openEditor();
    player.expectText("布阵");
    player.expectText("替补");
    EXPECT_TRUE(shows(2, "role_head_1.png"));
    EXPECT_TRUE(shows(5, "role_head_2.png"));
    EXPECT_TRUE(shows(8, "role_head_3.png"));
    EXPECT_TRUE(position(1)->getHead()->isEmpty());
    EXPECT_TRUE(position(9)->isSealed()) << "grid 9 wants level 100; the player is 88";
    EXPECT_FALSE(position(8)->isSealed());
    EXPECT_EQ(bench(0)->imageName(), "role_head_4.png");
    EXPECT_EQ(bench(3)->imageName(), "role_head_8.png");
    EXPECT_TRUE(bench(4)->isEmpty());
}

TEST_F(Formation, ABenchRoleGoesOntoAFreePositionAndTheListRefreshes) {
    openEditor();
    host().setReply("super_deploy_list", formationWith("," + grid(4, 1004), 1));
    drag(centre(bench(0)), centre(position(4)));
    expectRequests("up_super_deploy", 1);
    EXPECT_THAT(server.last("up_super_deploy"), HasField("player_role_id", 1004));
    EXPECT_THAT(server.last("up_super_deploy"), HasField("grid_id", 4));
    expectRequests("super_deploy_list", 2);
    EXPECT_TRUE(app.waitUntil([&] { return shows(4, "role_head_4.png"); }, 5));
    EXPECT_EQ(bench(0)->imageName(), "role_head_5.png") << "the bench closes up";
}

TEST_F(Formation, AGridRoleGoesOffSwapsWithABenchRoleOrMovesToAnotherPosition) {
    openEditor();
    // Onto an empty bench head: off the grid.
    drag(centre(position(5)), centre(bench(5)));
    expectRequests("down_super_deploy", 1);
    EXPECT_THAT(server.last("down_super_deploy"), HasField("grid_id", 5));

    // Onto a bench role: that role takes its place.
    drag(centre(position(8)), centre(bench(1)));
    expectRequests("up_super_deploy", 1);
    EXPECT_THAT(server.last("up_super_deploy"), HasField("player_role_id", 1005));
    EXPECT_THAT(server.last("up_super_deploy"), HasField("grid_id", 8));

    // Onto another position: the dragged role goes there.
    drag(centre(position(2)), centre(position(7)));
    expectRequests("up_super_deploy", 2);
    EXPECT_THAT(server.last("up_super_deploy"), HasField("player_role_id", 1001));
    EXPECT_THAT(server.last("up_super_deploy"), HasField("grid_id", 7));
    expectRequests("super_deploy_list", 4);
}

TEST_F(Formation, TheSubstituteIsChosenFromTheDropDown) {
    openEditor();
    app.probe().tapAt(centre(editor()->dropDown()->dropButton()));
    player.expectText("赤炎真人");
    EXPECT_FALSE(player.sees("青云子")) << "the main role never stands in";
    // Further down the list, a long name is cut.
    app.probe().swipe(engine::Probe::Direction::Up, centre(editor()->dropDown()->table()));
    player.expectText("九天玄女紫霞凌云真人...");
    app.probe().swipe(engine::Probe::Direction::Down, centre(editor()->dropDown()->table()));
    // While the list is open a touch on the grid is left to it: nothing is dragged.
    drag(centre(position(2)), centre(position(4)));
    player.wait(0.3);
    EXPECT_EQ(server.count("up_super_deploy"), 0u);

    player.tap("赤炎真人");
    expectRequests("up_super_deploy", 1);
    EXPECT_THAT(server.last("up_super_deploy"), HasField("player_role_id", 1004));
    EXPECT_THAT(server.last("up_super_deploy"), HasField("grid_id", 51));
    EXPECT_FALSE(editor()->dropDown()->isOpen());
}

TEST_F(Formation, TheServerKeepsTheMainRoleOnTheGridAndTheViewsComeBack) {
    host().setReply("down_super_deploy", R"({ "result": 134 })");
    openEditor();
    drag(centre(position(2)), centre(bench(6)));
    player.expectText("主角色不能下阵");
    EXPECT_THAT(server.last("down_super_deploy"), HasField("grid_id", 2));
    EXPECT_TRUE(shows(2, "role_head_1.png")) << "the role shows where it was";
    EXPECT_FALSE(editor()->isDragging());
    player.wait(0.5);
    EXPECT_EQ(server.count("super_deploy_list"), 1u);
}

TEST_F(Formation, ADropOutsideOrOnTheBenchSendsNothing) {
    openEditor();
    drag(centre(position(5)), {120, 820});  // between the grid and the bench, left of the chooser
    drag(centre(bench(0)), centre(bench(5)));
    drag(centre(bench(1)), {360, 20});
    drag(centre(position(1)), centre(position(4)));  // an empty position takes no touch
    player.wait(0.5);
    EXPECT_EQ(server.count("up_super_deploy"), 0u);
    EXPECT_EQ(server.count("down_super_deploy"), 0u);
    EXPECT_TRUE(shows(5, "role_head_2.png"));
    EXPECT_TRUE(bench(0)->gethead()->isVisible());
    EXPECT_TRUE(bench(1)->gethead()->isVisible());
}

TEST_F(Formation, AReplyDuringADragEndsItAndTheDropSendsNothing) {
    openEditor();
    drag(centre(bench(0)), centre(position(4)), [&] {
        host().push("super_deploy_list", formationWith());
        app.waitUntil([&] { return !editor()->isDragging(); }, 5);
    });
    player.wait(0.5);
    EXPECT_EQ(server.count("up_super_deploy"), 0u);
    EXPECT_TRUE(bench(0)->gethead()->isVisible());
    EXPECT_TRUE(position(4)->getHead()->isEmpty());
}

TEST_F(Formation, AnAnswerNoOneKnowsLeavesTheRoleToTheNextTouch) {
    host().setReply("up_super_deploy", R"({ "result": 99 })");
    openEditor();
    drag(centre(bench(0)), centre(position(4)));
    expectRequests("up_super_deploy", 1);
    EXPECT_FALSE(bench(0)->gethead()->isVisible()) << "the dragged role waits for the server";
    app.probe().tapAt({120, 820});  // the next touch, on nothing
    EXPECT_TRUE(bench(0)->gethead()->isVisible()) << "it shows where it was again";
}

TEST_F(Formation, ASecondArrivalOfTheGridTemplateBuildsNothingMore) {
    openEditor();
    EmbattleTouchLayer* first = editor();
    engine::Ref<TemplateData> grid(scene()->getTemplateDataByName(EmbattleScene::kGridTemplate));
    ASSERT_TRUE(grid);
    scene()->getTemplateSuccess(grid.get());
    EXPECT_EQ(editor(), first);
    expectRequests("super_deploy_list", 1);
    drag(centre(bench(0)), centre(position(4)));
    expectRequests("up_super_deploy", 1);
}

TEST_F(Formation, AnEmptyOrCutShortFormationEmptiesTheViews) {
    openEditor();
    host().push("super_deploy_list", "{}");
    player.wait(0.5);
    for (int gridId = 1; gridId <= 9; ++gridId) EXPECT_TRUE(position(gridId)->getHead()->isEmpty()) << gridId;
    EXPECT_TRUE(bench(0)->isEmpty());
    EXPECT_TRUE(player.sees("太乙散人")) << "the substitute shown stays until another is named";
    // A grid that names a role the list lacks shows nothing there.
    host().push("super_deploy_list",
                R"({ "role_list": [], "player_grid": [ { "grid_id": 3, "player_role_id": 1001 } ] })");
    player.wait(0.5);
    EXPECT_TRUE(position(3)->getHead()->isEmpty());
    drag(centre(position(3)), centre(position(4)));
    player.wait(0.3);
    EXPECT_EQ(server.count("up_super_deploy"), 0u);
}
