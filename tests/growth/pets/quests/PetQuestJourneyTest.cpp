// Journeys through the pet quests: from the function hall, by taps and real drags, over real
// sockets to the sandbox game host, which the tests turn into the server's state of each
// moment.

#include <algorithm>

#include "engine/controls/Touch.h"
#include "growth/pets/quests/Pet_TaskAcceptScene.h"
#include "growth/pets/quests/Pet_TaskScene.h"
#include "growth/pets/quests/TaskListLayer.h"
#include "home/FunctionHallScene.h"
#include "scene/stack/SceneControl.h"
#include "support/Journey.h"
#include "widget/button/IconButton.h"

using journey::HasField;

namespace {

/// The pet quests' function state in the function hall.
constexpr int kPetQuestFunction = 25;

/// One quest of the list reply.
std::string quest(int id, int hours, int seconds, int accept, int complete, int award, const std::string& monsters,
                  const std::string& pets = "", int rate = 40) {
    // `monsters` and `pets` are pasted in as ready JSON, joined by commas, and an empty string
    // gives an empty list. The awards are fixed; the count of 12000 is what the screen shortens to
    // X1万. The default rate of 40 is the one shown before any reload.
    return R"({ "courtyard_pet_quest": { "quest_id": )" + std::to_string(id) + R"(, "cost_hours": )" +
           std::to_string(hours) + R"(, "seconds": )" + std::to_string(seconds) + R"(, "is_accept_quest": )" +
           std::to_string(accept) + R"(, "complete_flag": )" + std::to_string(complete) + R"(, "award_flag": )" +
           std::to_string(award) + R"(, "monster_list": [ )" + monsters + R"( ], "award_list": [
             { "award_item_id": 301, "award_count": 2, "buff_plus": 0 },
             { "award_item_id": 305, "award_count": 12000, "buff_plus": 500 } ], "pet_list": [ )" +
           pets + R"( ], "victory_rate": )" + std::to_string(rate) + " } }";
}

std::string monster(int id, int level) {
    return R"({ "monster_id": )" + std::to_string(id) + R"(, "level": )" + std::to_string(level) +
           R"(, "quality": 1, "skill_list": [ { "skill_id": 1 } ] })";
}

// Wraps the quests in the list reply. The usable count is fixed, so tests differ by their quests
// alone.
std::string list(const std::string& quests) { return R"({ "usable_count": 3, "quest_list": [ )" + quests + " ] }"; }

// `onQuest` is 5 for a free pet and 4 for one that is away. The default therefore makes a pet that
// can be offered, unless its quality rules it out.
std::string pet(int id, int quality, int onQuest = 5) {
    return R"({ "courtyard_pet": { "pet_id": )" + std::to_string(id) + R"(, "quality": )" + std::to_string(quality) +
           R"(, "is_on_quest": )" + std::to_string(onQuest) + " } }";
}

// Scripts a full set of replies in the constructor, which a test overrides where it needs another
// server state. The helpers then walk to a screen, drag pets and read back both the requests sent
// and the assignment held by the layer.
class PetQuests : public journey::PhoneJourney {
protected:
    // Three quests cover the row states: 101 can be entered, 102 is running with 5 seconds left
    // and 104 is already collected. Of the pets, 21, 22 and 23 are free, 24 is away and 26 has
    // quality 6. Pet 22 is also the one quest 101 brings along.
    PetQuests() {
        setPlayer({.functions = {{kPetQuestFunction, hosts::kFunctionOpen}}});
        host().setReply(
            "get_courtyard_pet_quest_list",
            list(quest(101, 2, 0, 5, 0, 0, monster(201, 32) + "," + monster(202, 35), R"({ "pet_id": 22 })") + "," +
                 quest(102, 4, 5, 0, 231, 0, monster(203, 40)) + "," + quest(104, 8, 0, 0, 0, 5, monster(203, 50))));
        host().setReply("get_courtyard_pet_list", R"({ "pet_list": [ )" + pet(21, 1) + "," + pet(22, 2) + "," +
                                                      pet(23, 3) + "," + pet(24, 2, 4) + "," + pet(26, 6) + " ] }");
        host().setReply("courtyard_pet_reload", R"({ "result": 6, "victory_rate": 80 })");
    }

    sandbox::GameHost& host() { return server.host(); }

    // The current scene as a `T`, or null when another screen is on top. Tests use the null to
    // tell whether a screen has opened, stayed or closed.
    template <class T>
    T* screen() const {
        return dynamic_cast<T*>(SceneControl::getInstance()->getCurrentScene());
    }

    void openList() { openListShowing("寻找灵草 (2小时)"); }

    // The caller names the first row because it depends on the scripted list and on which
    // templates have loaded. An ASSERT that fails in here ends this helper, not the test that
    // called it.
    void openListShowing(const std::string& firstRow) {
        reachHub();
        player.tap("功能大厅");
        player.wait(1);
        auto* hall = screen<FunctionHallScene>();
        ASSERT_NE(hall, nullptr);
        // The hall's icon is found by its tag, 22, which is not the function number 25 that
        // unlocks it. It is tapped by position because its words are part of its picture.
        auto* icon = dynamic_cast<IconButton*>(hall->iconByTag(22));
        ASSERT_NE(icon, nullptr);
        app.probe().tapAt(icon->getbutn()->worldBoundingBox().center());
        player.expectText("宠物任务");
        player.expectText(firstRow);
    }

    void openAssignment() {
        openList();
        player.tapInRow("寻找灵草 (2小时)", "进入");
        player.expectText("寻找灵草\n用时2小时");
        // The free pets come in a reply of their own after the screen is up, and drags need their
        // buttons. Waiting for two cells covers the default offer of pets 21 and 23. `layer()` is
        // tested first because it is null until the screen is current.
        ASSERT_TRUE(app.waitUntil([&] { return layer() && layer()->strip()->visibleCells().size() >= 2; }, 10));
        player.wait(0.5);
    }

    // Null whenever the assignment is not the current screen, so callers that go on to use it must
    // be sure it is open.
    PetTaskLayer* layer() const {
        auto* scene = screen<Pet_TaskAcceptScene>();
        return scene ? scene->layer() : nullptr;
    }

    /// The strip's button of a pet.
    CCButton* stripButton(std::uint32_t petId) const {
        // Searches the cells now visible, where a button's `index` holds the pet's id. A pet
        // scrolled out of view gives null. The tests look a button up again right before each
        // drag, since the strip changes after every placement.
        for (engine::TableViewCell* cell : layer()->strip()->visibleCells())
            for (const auto& child : cell->children())
                if (auto* b = dynamic_cast<CCButton*>(child.get()); b && b->index == static_cast<int>(petId)) return b;
        return nullptr;
    }

    static engine::Vec2 centre(engine::Node* node) { return node->worldBoundingBox().center(); }

    /// A finger down on `from`, a slow drag, and up on `to`.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        // Drives the touch dispatcher directly, so the touch passes through the same handling as a
        // real finger. A frame runs after each event so the screen can react to it before the
        // next.
        auto& touches = engine::TouchDispatcher::shared();
        constexpr int kFinger = 4;
        touches.touchBegan(kFinger, from);
        app.frames(1);
        // Twelve small moves instead of one jump: a drag of 100 units advances about 8 per frame.
        // The last step lands exactly on `to`, so the finger is already there when it lifts.
        constexpr int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            touches.touchMoved(kFinger, from + (to - from) * (static_cast<float>(i) / steps));
            app.frames(1);
        }
        touches.touchEnded(kFinger, to);
        app.frames(2);
    }

    // Waits until at least `n` requests are in, then a little longer so that a surplus one can
    // still arrive and fail the equality. The number is the total since the test began, not since
    // the last check.
    void expectRequests(const std::string& name, std::size_t n) {
        app.waitUntil([&] { return server.count(name) >= n; }, 5);
        player.wait(0.3);
        EXPECT_EQ(server.count(name), n) << name;
    }

    /// The pet ids of the last line-up of this request.
    std::vector<long long> lineUpSent(const std::string& name) const {
        // The ids come in slot order, with 0 for an empty slot, so {22, 0} means the first slot
        // filled and the second free. If no such request was sent the result is an empty vector,
        // which differs from a line-up of zeros.
        std::vector<long long> ids;
        engine::Dictionary* request = server.last(name);
        engine::Dictionary* pets = request ? request->dict("pet_list") : nullptr;
        // Each element decodes as a record of its one member.
        for (std::size_t i = 0; pets && pets->has(std::to_string(i)); ++i) {
            // An element may be a record with a `value` member or a plain number; both are read
            // here.
            engine::Dictionary* element = pets->dict(std::to_string(i));
            ids.push_back(element ? element->number("value") : pets->number(std::to_string(i)));
        }
        return ids;
    }

    // Read from the assignment's own state rather than from the drawn buttons, so pets outside the
    // visible cells count too. The order is the strip's order and the tests compare it.
    std::vector<std::uint32_t> stripPets() const {
        std::vector<std::uint32_t> ids;
        for (const auto& p : layer()->assignment().strip()) ids.push_back(p.id);
        return ids;
    }
};

}  // namespace

TEST_F(PetQuests, TheListShowsEachQuestByItsState) {
    openList();
    player.expectText("镇守山门 (4小时)");
    // The last digit is left out because the clock is already running when the row is read.
    player.expectText("剩于\n00:00:0");
    player.expectText("护送仙使 (8小时)");
    player.expectText("已领取");
    EXPECT_THAT(server.last("get_courtyard_pet_quest_list"), testing::NotNull());
    // Drawn again, a row goes on from where it was: it counts from the list's arrival.
    player.wait(2);
    // After two seconds a redrawn row must show 3 or less. If the reload restarted the count from
    // the reply's 5 seconds, 5 or 4 would be seen.
    screen<Pet_TaskScene>()->tableReload();
    EXPECT_FALSE(player.sees("00:00:05"));
    EXPECT_FALSE(player.sees("00:00:04"));
    // Time passes on the app's clock: the running row counts down, never below zero, and
    // turns collectable; the collected row keeps its text.
    player.wait(6);
    // Eight seconds have now passed against the 5 the quest had left, so its row offers the award
    // without a new list from the server.
    player.expectText("领取");
    EXPECT_FALSE(player.sees("剩于"));
    EXPECT_TRUE(player.sees("已领取"));
}

TEST_F(PetQuests, DraggingTheListByARowsButtonScrollsIt) {
    std::string quests = quest(101, 2, 0, 5, 0, 0, monster(201, 32));
    // Ten more rows follow the first, so the list is long enough to scroll under the finger.
    for (int id = 110; id < 120; ++id) quests += "," + quest(id, 1, 0, 0, 0, 5, monster(201, 10));
    host().setReply("get_courtyard_pet_quest_list", list(quests));
    openList();
    auto enter = app.probe().findInRow("寻找灵草 (2小时)", "进入");
    ASSERT_TRUE(enter.has_value());
    // The finger moves the list up with it and lifts on the same button.
    drag(enter->world.center(), enter->world.center() + engine::Vec2(0, 100));
    player.wait(0.5);
    // Still being on the list screen shows that the lift was not taken as a tap on 进入, which would
    // have opened the assignment.
    EXPECT_NE(screen<Pet_TaskScene>(), nullptr) << "the drag entered the quest";
}

TEST_F(PetQuests, ACollectedAwardBringsANewListARefusedOneNothing) {
    openList();
    // Lets the 5 seconds of quest 102 run out; its row has no 领取 to tap before that.
    player.wait(6);
    host().setReply("get_courtyard_pet_award", R"({ "result": 7 })");
    player.tapInRow("镇守山门 (4小时)", "领取");
    expectRequests("get_courtyard_pet_award", 1);
    EXPECT_THAT(server.last("get_courtyard_pet_award"), HasField("quest_id", 102));
    // The one request is from opening the list. A refusal with result 7 must not add a second.
    expectRequests("get_courtyard_pet_quest_list", 1);

    host().setReply("get_courtyard_pet_award", R"({ "result": 6 })");
    // The next list is scripted before the tap, because a successful award makes the screen ask
    // for it at once. It holds quest 102 alone, so 寻找灵草 must vanish: the new list replaces the old
    // rows and is not merged into them.
    host().setReply("get_courtyard_pet_quest_list", list(quest(102, 4, 0, 0, 0, 5, monster(203, 40))));
    player.tapInRow("镇守山门 (4小时)", "领取");
    expectRequests("get_courtyard_pet_award", 2);
    expectRequests("get_courtyard_pet_quest_list", 2);
    player.expectText("已领取");
    EXPECT_FALSE(player.sees("寻找灵草 (2小时)"));
}

TEST_F(PetQuests, ASecondTapBeforeTheAnswerSendsNothingMore) {
    // Without an answer the first request stays open, so the second tap meets a button that is
    // still waiting.
    host().setSilent("get_courtyard_pet_award");
    openList();
    player.wait(6);
    player.tapInRow("镇守山门 (4小时)", "领取");
    player.tapInRow("镇守山门 (4小时)", "领取");
    expectRequests("get_courtyard_pet_award", 1);
    // The answer brings the button back.
    host().push("get_courtyard_pet_award", R"({ "result": 7 })");
    player.wait(0.5);
    // Even a refusal ends the waiting, so this tap sends the second request.
    player.tapInRow("镇守山门 (4小时)", "领取");
    expectRequests("get_courtyard_pet_award", 2);
}

TEST_F(PetQuests, PetsArePlacedSwappedAndRemovedEachReloadShowingTheRate) {
    openAssignment();
    // Before any change of the line-up, the rate comes from the quest's own `victory_rate` in the
    // list reply.
    player.expectText("成功率40%");
    player.expectText("青面狼妖 Lv.32");
    player.expectText("X1万");
    // The quest's own pet stands in the first slot and not in the strip; a pet on a quest and
    // one of quality 6 are not offered.
    EXPECT_EQ(layer()->assignment().lineUp(), (std::vector<std::uint32_t>{22, 0}));
    // Of the five pets in the reply, 22 is left out because it stands in a slot, 24 because it is
    // away and 26 because of its quality.
    EXPECT_EQ(stripPets(), (std::vector<std::uint32_t>{21, 23}));

    // A strip pet into the empty second slot.
    drag(centre(stripButton(21)), centre(layer()->slotImage(1)));
    expectRequests("courtyard_pet_reload", 1);
    EXPECT_THAT(server.last("courtyard_pet_reload"), HasField("quest_id", 101));
    // Each reload carries the full line-up and not just the pet that moved, so the server can work
    // out the rate from this request alone.
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{22, 21}));
    player.expectText("成功率80%");

    // A placed pet onto the other: they change places.
    host().setReply("courtyard_pet_reload", R"({ "result": 6, "victory_rate": 65 })");
    // The scripted rate now differs from the 80 before it, so the text below proves that the
    // second answer was used.
    drag(centre(layer()->headOf(0)), centre(layer()->slotImage(1)));
    expectRequests("courtyard_pet_reload", 2);
    // Dropping 22 on the slot of 21 moves both, and neither goes back to the strip.
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{21, 22}));
    player.expectText("成功率65%");

    // Out of the slots: back to the strip.
    drag(centre(layer()->headOf(1)), {360, 900});
    expectRequests("courtyard_pet_reload", 3);
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{21, 0}));
    // Pet 22 returns to the end of the strip, behind 23, not to a place by its id.
    EXPECT_EQ(stripPets(), (std::vector<std::uint32_t>{23, 22}));

    // A strip pet onto an occupied slot: the occupant goes back.
    drag(centre(stripButton(23)), centre(layer()->slotImage(0)));
    expectRequests("courtyard_pet_reload", 4);
    // 23 takes the first slot and 21 goes back to the strip, which then holds 22 and 21. The
    // second slot stays empty.
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{23, 0}));

    // A further free-pet list offers nothing that stands in a slot, and keeps the pets
    // that went back.
    host().push("get_courtyard_pet_list",
                R"({ "pet_list": [ )" + pet(21, 1) + "," + pet(22, 2) + "," + pet(23, 3) + " ] }");
    player.wait(0.5);
    // The pushed list has the order 21, 22, 23. Pet 23 stands in a slot and is left out, and the
    // other two keep the order in which they came back.
    EXPECT_EQ(stripPets(), (std::vector<std::uint32_t>{22, 21}));

    // A drop of a strip pet outside every slot sends nothing.
    drag(centre(stripButton(21)), {600, 1000});
    player.wait(0.5);
    // The total is still the four from the drags above, so neither the pushed list nor the missed
    // drop caused a reload.
    EXPECT_EQ(server.count("courtyard_pet_reload"), 4u);
}

TEST_F(PetQuests, EachMonstersCaptionStaysWithinItsOwnMonster) {
    host().setReply(
        "get_courtyard_pet_quest_list",
        list(quest(101, 2, 0, 5, 0, 0, monster(205, 65) + "," + monster(204, 52) + "," + monster(203, 50))));
    openAssignment();
    std::vector<engine::VisibleText> bases = app.probe().pictures("guaiwudi.png");
    // The bases mark where each monster stands, and there must be three before they can be paired
    // with the captions by index.
    ASSERT_EQ(bases.size(), 3u);
    // The probe's order is not relied on: sorting by the left edge lines base `i` up with caption
    // `i`, as the names below are listed from left to right.
    std::ranges::sort(bases, {}, [](const engine::VisibleText& b) { return b.world.minX(); });  // left to right
    std::vector<engine::Rect> captions;
    for (const char* caption : {"九头魔龙 Lv.65", "黑风熊 Lv.52", "山魈 Lv.50"}) {
        player.expectText(caption);
        for (const engine::VisibleText& t : app.probe().visibleTexts())
            if (t.text == caption) captions.push_back(t.world);
    }
    ASSERT_EQ(captions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Rect& own = bases[i].world;
        const engine::Rect& c = captions[i];
        // Just the horizontal extent is compared, so a caption may stand above or below its base
        // but not reach past its sides.
        EXPECT_TRUE(c.minX() >= own.minX() && c.maxX() <= own.maxX()) << "caption " << i << " leaves its monster";
        if (i > 0) {
            // A caption is compared with the one on its left; with three in a row this covers both
            // neighbouring pairs.
            EXPECT_FALSE(c.intersects(captions[i - 1])) << "captions " << i - 1 << " and " << i;
        }
        for (std::size_t j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_FALSE(c.intersects(bases[j].world)) << "caption " << i << " over monster " << j;
            }
        }
    }
}

TEST_F(PetQuests, ARefusedReloadShowsItsTextAndKeepsTheRate) {
    host().setReply("courtyard_pet_reload", R"({ "result": 115, "victory_rate": 0 })");
    openAssignment();
    // Pet 22 already stands in the first slot, so this drop fills the line-up and causes the
    // reload that the host refuses.
    drag(centre(stripButton(21)), centre(layer()->slotImage(1)));
    player.expectText("上阵数目不匹配");
    // The refused reply also carries a rate of 0, which must be ignored: the rate from the quest
    // list stays.
    EXPECT_TRUE(player.sees("成功率40%"));
}

TEST_F(PetQuests, ARefusedStartShowsItsTextAnAcceptedOneClosesTheScreen) {
    host().setReply("accept_courtyard_pet_quest", R"({ "result": 109 })");
    openAssignment();
    player.tap("开始任务");
    player.expectText("已经超过10次");
    EXPECT_THAT(server.last("accept_courtyard_pet_quest"), HasField("quest_id", 101));
    // The start sends the line-up in slot order with 0 for the empty place, so a quest can be sent
    // for with a slot still free and the server decides.
    EXPECT_EQ(lineUpSent("accept_courtyard_pet_quest"), (std::vector<long long>{22, 0}));
    ASSERT_NE(layer(), nullptr) << "the screen stays";
    player.wait(1.6);

    host().setReply("accept_courtyard_pet_quest", R"({ "result": 6 })");
    host().setReply("get_courtyard_pet_quest_list", list(quest(101, 2, 7200, 0, 231, 0, monster(201, 32))));
    // The count is taken before the start so the check below can ask for exactly one list more,
    // however many were asked for on the way here.
    const std::size_t lists = server.count("get_courtyard_pet_quest_list");
    player.tap("开始任务");
    expectRequests("accept_courtyard_pet_quest", 2);
    // The list must be the current scene again before its request and its rows are checked.
    ASSERT_TRUE(app.waitUntil([&] { return screen<Pet_TaskScene>() != nullptr; }, 5)) << "the assignment closes";
    expectRequests("get_courtyard_pet_quest_list", lists + 1);
    // 7200 seconds are 02:00:00, so shortly after the list arrives the row reads 01:59:5 and some
    // last digit, which is left out.
    player.expectText("剩于\n01:59:5");
}

TEST_F(PetQuests, ASecondStartBeforeTheAnswerSendsNothingMore) {
    // The start is never answered, so the screen stays open and the second tap reaches the same
    // button.
    host().setSilent("accept_courtyard_pet_quest");
    openAssignment();
    player.tap("开始任务");
    player.tap("开始任务");
    expectRequests("accept_courtyard_pet_quest", 1);
}

TEST_F(PetQuests, LateTemplatesAreUsedWhenTheyCome) {
    // The quest and pet templates fail at the first start and again when the screens ask.
    for (const char* path : {"/templates/courtyard_pet_quest.json", "/templates/courtyard_pet.json"})
        for (int i = 0; i < 2; ++i) account.service().scriptAnswer(path, 500, "");
    // Without the quest template the row reads 飞龙, while its 2 hours still come from the list
    // reply. That is why this test cannot use `openList()`, which waits for the template's name.
    openListShowing("飞龙 (2小时)");
    // The quest template comes: the rows are drawn again with its names.
    screen<Pet_TaskScene>()->requestTemplateData("courtyard_pet_quest");
    player.expectText("寻找灵草 (2小时)");

    player.tapInRow("寻找灵草 (2小时)", "进入");
    player.expectText("寻找灵草\n用时2小时");
    expectRequests("get_courtyard_pet_list", 1);
    player.wait(0.5);
    // The pet list has been answered by now, so the empty strip comes from the missing template
    // and not from a late reply.
    EXPECT_TRUE(layer()->assignment().strip().empty()) << "no pet is offered without the pet template";
    // The pet template comes: the free pets are asked for again and offered.
    screen<Pet_TaskAcceptScene>()->requestTemplateData("courtyard_pet");
    // The second request comes from the template's arrival, as nothing else was tapped or dragged
    // in between.
    expectRequests("get_courtyard_pet_list", 2);
    // With the template there, the usual offer appears; 22 is missing because it still stands in
    // the quest's first slot.
    EXPECT_EQ(stripPets(), (std::vector<std::uint32_t>{21, 23}));
}

TEST_F(PetQuests, IdsTheTemplatesDoNotKnowShowAsIds) {
    host().setReply("get_courtyard_pet_quest_list", list(quest(999, 3, 0, 5, 0, 0,
                                                               monster(777, 5) + "," + monster(201, 6) + "," +
                                                                   monster(202, 7) + "," + monster(203, 8))));
    // With no template row for quest 999, its id takes the place of the name in the list and again
    // in the assignment's title.
    openListShowing("999 (3小时)");
    player.tapInRow("999 (3小时)", "进入");
    player.expectText("999\n用时3小时");
    player.expectText("777 Lv.5");
    // Four monsters: the layout has places for three.
    ASSERT_NE(layer(), nullptr);
    // The reply has four monsters but the slots stop at three, so the fourth monster, 山魈, must not
    // be drawn either.
    EXPECT_EQ(layer()->assignment().slotCount(), 3);
    EXPECT_FALSE(player.sees("山魈 Lv.8"));
    // This test opens the assignment by itself, so it has to wait for the strip's button before it
    // can drag it.
    ASSERT_TRUE(app.waitUntil([&] { return stripButton(21) != nullptr; }, 10));
    drag(centre(stripButton(21)), centre(layer()->slotImage(2)));
    expectRequests("courtyard_pet_reload", 1);
    // The quest brings no pet of its own, so the first two slots are empty and must still be sent
    // as 0 to keep 21 in third place.
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{0, 0, 21}));
    // A tap on a placed pet sends the line-up again.
    app.probe().tapAt(centre(layer()->headOf(2)));
    expectRequests("courtyard_pet_reload", 2);
    // The tap must leave the pet where it is: the line-up is the same as before, and just the
    // request count has grown.
    EXPECT_EQ(lineUpSent("courtyard_pet_reload"), (std::vector<long long>{0, 0, 21}));
}

TEST_F(PetQuests, EmptyAndCutShortRepliesChangeNothingThatIsNotThere) {
    openList();
    host().push("get_courtyard_pet_award", "{}");
    // The reply has no `quest_list`. It is taken as an empty list, so the table ends up without
    // rows.
    host().push("get_courtyard_pet_quest_list", R"({ "usable_count": 1 })");
    player.wait(0.5);
    EXPECT_EQ(screen<Pet_TaskScene>()->numberOfCellsInTableView(nullptr), 0u);
    // Pushed messages are not requests, so the total stays at the one sent when the list was
    // opened.
    EXPECT_EQ(server.count("get_courtyard_pet_quest_list"), 1u) << "a cut-short award answer asks for nothing";
    // An empty monster string makes a quest without monsters, which must still be shown and be
    // possible to enter.
    host().push("get_courtyard_pet_quest_list", list(quest(101, 2, 0, 5, 0, 0, "")));
    player.expectText("寻找灵草 (2小时)");
    player.tapInRow("寻找灵草 (2小时)", "进入");
    player.expectText("寻找灵草\n用时2小时");
    ASSERT_NE(layer(), nullptr);
    EXPECT_EQ(layer()->assignment().slotCount(), 0) << "no monsters: no slots";
    // None of these has a result or a list. The start's answer must not be read as accepted, since
    // that would close the screen.
    host().push("accept_courtyard_pet_quest", "{}");
    host().push("courtyard_pet_reload", "{}");
    host().push("get_courtyard_pet_list", "{}");
    player.wait(0.5);
    EXPECT_NE(layer(), nullptr) << "the screen stays";
}

TEST_F(PetQuests, WithoutAQuestBelowTheAssignmentShowsNothingToSend) {
    reachHub();
    // Opened from a screen that is not the quest list: there is no quest to assign.
    BasicScene* hub = SceneControl::getInstance()->getCurrentScene();
    ASSERT_NE(hub, nullptr);
    // Pushing the scene straight from the hub skips the quest list that normally lies below it and
    // holds the chosen quest.
    hub->pushSenc(Pet_TaskAcceptScene::create(), true);
    player.expectText("开始任务");
    player.wait(0.5);
    ASSERT_NE(layer(), nullptr);
    // The state is checked before the tap, so the missing request below is known to come from the
    // missing quest.
    EXPECT_FALSE(layer()->hasQuest());
    EXPECT_EQ(layer()->assignment().slotCount(), 0);
    // The button is drawn even without a quest, so the tap itself has to be ignored.
    player.tap("开始任务");
    player.wait(0.5);
    EXPECT_EQ(server.count("accept_courtyard_pet_quest"), 0u);
    // Going back must still work from this state and lead to the hub, where the player's name is
    // shown.
    player.back();
    player.expectText("青云子");
}
