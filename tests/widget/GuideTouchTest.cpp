// Guide pages and drop-down lists under real drags and taps.
#include <string>
#include <vector>

#include "WidgetStage.h"
#include "engine/graphics/Sprite.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/guide/GuideLayer.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {

class Reader : public engine::Make<Reader, engine::Object>, public GuideLayerDelegate, public LayerActionDelegate {
public:
    bool init() { return true; }
    void showEnd(engine::Node* guide) override {
        ++ends;
        if (removeOnEnd) guide->removeFromParent();
    }
    void layerActionDelegate(int layerTag, int what, engine::Object* object) override {
        reports.push_back({layerTag, what});
        EXPECT_EQ(object, nullptr);
    }
    int ends = 0;
    bool removeOnEnd = false;
    std::vector<std::pair<int, int>> reports;
};

class Guides : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        reader = Reader::create();
    }
    // A horizontal drag of `dx` points across the middle of the screen.
    void drag(float dx) { touch({360, 640}, {360 + dx / 2, 640}, {360 + dx, 640}); }
    static std::string dotFile(GuideLayer* guide, int page) {
        auto* dot = guide->childByTag<engine::Sprite>(GuideLayer::kDotTagBase + page);
        return dot ? dot->file() : "<no dot>";
    }
    engine::Ref<Reader> reader;
};

TEST_F(Guides, DotsAndThePageDecisionOfADrag) {
    auto* guide = UserGuide::create();
    guide->setGuideDelegate(reader);
    scene->addChild(guide, 3);
    ASSERT_EQ(guide->pageCount(), 4);
    const float dotX[] = {335, 360, 385, 410};
    for (int page = 1; page <= 4; ++page) {
        auto* dot = guide->childByTag<engine::Sprite>(GuideLayer::kDotTagBase + page);
        ASSERT_NE(dot, nullptr);
        EXPECT_FLOAT_EQ(dot->position().x, dotX[page - 1]);
        EXPECT_FLOAT_EQ(dot->position().y, 30);
    }
    EXPECT_EQ(dotFile(guide, 1), "point_selected.png");

    struct Step {
        float dx;
        int page;
    };
    const Step steps[] = {{20, 1}, {-20, 1}, {-21, 2}, {21, 1}, {300, 1}, {-400, 2}, {-30, 3}};
    for (const auto& s : steps) {
        drag(s.dx);
        wait(0.5);
        EXPECT_EQ(guide->getPage(), s.page) << "after " << s.dx;
        EXPECT_NEAR(guide->getScrollView()->contentOffset().x, 720.0f * (1 - s.page), 0.01) << "after " << s.dx;
    }
    EXPECT_EQ(dotFile(guide, 3), "point_selected.png");
    EXPECT_EQ(dotFile(guide, 1), "point_none.png");
    EXPECT_EQ(reader->ends, 0);
}

TEST_F(Guides, TheLastPageEndsTheGuideOnce) {
    auto* guide = UserGuide::create();
    guide->setGuideDelegate(reader);
    scene->addChild(guide, 3);
    guide->gotoPage(4);
    drag(-10);  // a short drag on the last page only snaps back
    EXPECT_EQ(reader->ends, 0);
    drag(-40);
    drag(-40);  // the next scene would be pushed twice
    drag(-80);
    EXPECT_EQ(reader->ends, 1);
    EXPECT_EQ(guide->getPage(), 4);
}

TEST_F(Guides, ACancelledDragSnapsBackAndEndsNothing) {
    auto* guide = UserGuide::create();
    guide->setGuideDelegate(reader);
    scene->addChild(guide, 3);
    guide->gotoPage(4);
    wait(0.5);
    down({360, 640});
    move({200, 640});
    EXPECT_NEAR(guide->getScrollView()->contentOffset().x, -3 * 720.0f - 160, 0.01) << "the pages follow the finger";
    cancel();
    wait(0.5);
    EXPECT_NEAR(guide->getScrollView()->contentOffset().x, -3 * 720.0f, 0.01) << "not left between pages";
    EXPECT_EQ(reader->ends, 0);
}

TEST_F(Guides, TheBindingGuideEndsOnlyByItsButtonAndAnOwnerMayRemoveIt) {
    engine::Ref<BoundGuide> guide = BoundGuide::create();  // kept to look at after its owner drops it
    guide->setGuideDelegate(reader);
    reader->removeOnEnd = true;
    scene->addChild(guide);
    drag(-40);
    drag(-40);
    wait(0.5);
    ASSERT_EQ(guide->getPage(), 3);
    drag(-40);  // past the last page: only snaps back
    wait(0.5);
    EXPECT_EQ(reader->ends, 0);
    EXPECT_EQ(guide->getPage(), 3);
    tap({360, 182});  // the back button of the third page
    EXPECT_EQ(reader->ends, 1);
    EXPECT_EQ(guide->parent(), nullptr);
}

TEST_F(Guides, ATouchOutsideTheGuideIsNotTaken) {
    auto* behind = TouchProbe::create(5, true);
    scene->addChild(behind);
    auto* guide = UserGuide::create();
    guide->setContentSize({720, 600});
    scene->addChild(guide, 3);
    tap({360, 900});
    EXPECT_EQ(behind->began, 1);
    tap({360, 300});
    EXPECT_EQ(behind->began, 1);
}

class DropDowns : public Guides {
protected:
    DropDownChooseMenu* makeMenu() {
        auto* menu = DropDownChooseMenu::create();
        menu->setTag(21);
        menu->setLayerDelegate(reader);
        menu->initView(300, 228);
        menu->setList({"P", "Q", "R"});
        menu->setPosition(100, 900);
        scene->addChild(menu, 5);
        return menu;
    }
    // The middle of row `i` (from the top) of a menu placed at (100, 900) with three rows.
    static engine::Vec2 row(int i) { return {250, 900 - 31 - 4 - 76.0f * i - 38}; }
    static constexpr engine::Vec2 kDropButton{100 + 300 - 31, 900};
};

TEST_F(DropDowns, LayoutOfTheRows) {
    auto* menu = makeMenu();
    EXPECT_EQ(menu->headLabel()->string(), "P");
    const float rowY[] = {152, 76, 0};
    for (int i = 0; i < 3; ++i) {
        auto* r = menu->getItemByIndex(i);
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->position().y, rowY[i]);
    }
    EXPECT_FLOAT_EQ(menu->gettableBg()->preferredSize().height, 232);
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(DropDowns, OpenListComesFirstAndKeepsTouchesOnItsRows) {
    // A button that lies under the list's second row.
    int pressedBehind = 0;
    auto* behind = createButn("后面", look::kFreeButton, 9, row(1),
                              ButtonHandler([&](engine::Object*) { ++pressedBehind; }), {200, 60}, 36);
    scene->addChild(behind);
    // The most urgent widget of all, watching without keeping.
    auto* input = TouchProbe::create(touch_priority::kInputBox, false);
    scene->addChild(input);
    auto* menu = makeMenu();

    tap(kDropButton);
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(reader->reports, (std::vector<std::pair<int, int>>{{21, 1}}));
    EXPECT_EQ(input->began, 1);

    tap(row(0));  // the current choice: nothing changes, but the list closes
    EXPECT_EQ(menu->getselectid(), 0);
    EXPECT_FALSE(menu->isOpen());

    tap(kDropButton);
    touch(row(0), row(1), row(1));  // the highlight follows the finger; the release chooses
    EXPECT_EQ(menu->getselectid(), 1);
    EXPECT_EQ(menu->headLabel()->string(), "Q");
    EXPECT_FALSE(menu->isOpen());
    EXPECT_NE(menu->getItemByIndex(1)->getChildByTag(DropDownRows::kHighlightTag), nullptr);
    EXPECT_EQ(pressedBehind, 0) << "a tap on a row never presses what lies behind";
    EXPECT_EQ(input->began, 2) << "the rows' touches come to the list first and stay there";
    EXPECT_EQ(reader->reports, (std::vector<std::pair<int, int>>{{21, 1}, {21, 0}, {21, 1}, {21, 0}}));

    // Closed, the list takes nothing: the button behind works again.
    tap(row(1));
    EXPECT_EQ(pressedBehind, 1);
    EXPECT_EQ(input->began, 3);

    // A touch outside an open list reaches the rest and leaves the list open.
    tap(kDropButton);
    tap({600, 100});
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(input->began, 5);
    tap(kDropButton);  // the drop button closes it again
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(reader->reports.back(), std::make_pair(21, 0));
}

}  // namespace
