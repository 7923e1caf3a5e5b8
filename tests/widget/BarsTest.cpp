// Bars, the bottom bar and countdown rows on the running stage and its clock.
#include <string>
#include <vector>

#include "WidgetStage.h"
#include "widget/bars/BottomBarLayer.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/lists/PackageSceneListLayer.h"
#include "widget/lists/TimerCell.h"
#include "widget/util/Labels.h"
#include "widget/util/TextFormat.h"
#include "widget/util/UIUtils.h"

namespace {

// A countdown row that records what it would show and when it ended.
class RecordingTimer : public engine::Make<RecordingTimer, TimerCell> {
public:
    bool init() { return TimerCell::init(); }
    std::string setTimer(int seconds) override {
        shown.push_back(TimerCell::setTimer(seconds));
        return shown.back();
    }
    void endTimer() override { ++ends; }
    std::vector<std::string> shown;
    int ends = 0;
};

using Bars = WidgetStage;

TEST_F(Bars, ProgressFillsFromTheLeftAndAnEmptyMaximumShowsTheEmptyBar) {
    auto* bar = ProgressBarLayer::create();
    scene->addChild(bar);
    struct Case {
        float max, value, width;
    };
    const Case cases[] = {{100, 50, 333}, {100, 0, 48}, {100, 250, 666}, {0, 0, 48}, {0, 30, 48}};
    for (const auto& c : cases) {
        bar->upProgressBar(c.max, c.value);
        EXPECT_FLOAT_EQ(bar->getprogressBar()->contentSize().width, c.width) << c.max << "/" << c.value;
        EXPECT_FLOAT_EQ(bar->getprogressBar()->contentSize().height, 44);
    }
    EXPECT_FLOAT_EQ(bar->getprogressBar()->position().x, 7);

    auto* strip = PetProgressBarView::create();
    EXPECT_FLOAT_EQ(strip->getprogress()->position().x, 720 / 2 - 340);
    EXPECT_FLOAT_EQ(strip->getprogress()->position().y, 48);
}

TEST_F(Bars, BottomBarCentresTheIngotPairAndSwapsItForTheMiddleText) {
    auto* bottom = BottomBarLayer::create();
    scene->addChild(bottom);
    bottom->upIgnotValue("123456");
    auto* icon = bottom->geticonGold();
    auto* count = bottom->getgoldText();
    float pairWidth = 64 + count->contentSize().width;
    EXPECT_NEAR(icon->position().x + pairWidth / 2, 360, 1.0) << "icon and count centred as a pair";
    EXPECT_FLOAT_EQ(count->position().x, static_cast<float>(static_cast<int>(icon->position().x + 64)));

    bottom->upLeftValue("背包 8/20");
    bottom->isHowIncon(false);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FALSE(count->isVisible());
    EXPECT_TRUE(bottom->getChildByTag(BottomBarLayer::kMiddle)->isVisible());
    EXPECT_TRUE(bottom->getChildByTag(BottomBarLayer::kLeft)->isVisible());
    EXPECT_EQ(bottom->childByTag<engine::Label>(BottomBarLayer::kLeft)->string(), "背包 8/20");
}

TEST_F(Bars, CountdownShowsEverySecondAndEndsOnce) {
    auto* timer = RecordingTimer::create();
    scene->addChild(timer);
    timer->startTimer(3);
    EXPECT_EQ(timer->shown, std::vector<std::string>{"00:00:03"});
    wait(3.2);
    EXPECT_EQ(timer->shown, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(timer->ends, 1);
    EXPECT_FALSE(timer->isCounting());
    wait(2);
    EXPECT_EQ(timer->shown.size(), 4u);
    EXPECT_EQ(timer->ends, 1);
}

TEST_F(Bars, ACountdownWithNothingLeftEndsAtOnceShowingZero) {
    for (int total : {0, -5}) {
        auto* timer = RecordingTimer::create();
        scene->addChild(timer);
        timer->startTimer(total);
        EXPECT_EQ(timer->shown, std::vector<std::string>{"00:00:00"}) << total;
        EXPECT_EQ(timer->ends, 1) << total;
        wait(2);
        EXPECT_EQ(timer->shown.size(), 1u) << "never counts into negative times";
        EXPECT_EQ(timer->ends, 1);
    }
}

TEST_F(Bars, ACountdownRunsToItsDeadlineThroughReuseAndAbsence) {
    // Two rows' deadlines, taken when their reply came.
    const Deadline soon = Deadline::in(5), later = Deadline::in(100);
    wait(2);
    auto* timer = RecordingTimer::create();
    scene->addChild(timer);
    timer->countDownTo(soon);
    EXPECT_EQ(timer->shown.back(), "00:00:03") << "what is left, not the full time";
    timer->countDownTo(later);  // the cell is reused for the other row
    EXPECT_EQ(timer->shown.back(), "00:01:38");
    timer->countDownTo(soon);
    engine::Ref<RecordingTimer> keep(timer);
    timer->removeFromParent();  // the screen is covered
    const std::size_t shownBefore = timer->shown.size();
    wait(10);
    EXPECT_EQ(timer->shown.size(), shownBefore) << "no ticks off the stage";
    EXPECT_EQ(timer->ends, 0);
    scene->addChild(timer);  // back: the deadline passed meanwhile
    EXPECT_EQ(timer->shown.back(), "00:00:00");
    EXPECT_EQ(timer->ends, 1);
    wait(2);
    EXPECT_EQ(timer->ends, 1);
    EXPECT_EQ(Deadline().text(), "00:00:00");
    EXPECT_EQ(Deadline::in(-3).secondsLeft(), 0);
}

using Labels = WidgetStage;

TEST_F(Labels, RowsOfColouredPiecesAndTextsShortenedToTheirRoom) {
    const engine::Color3 plain{233, 208, 132}, gold{255, 241, 0};
    for (RowAlign align : {RowAlign::Left, RowAlign::Centre}) {
        auto* row = labelRow({{"消耗 ", plain}, {"12万", gold}, {" 铜钱", plain}}, 30, align);
        ASSERT_EQ(row->children().size(), 3u);
        float x = align == RowAlign::Left ? 0 : -row->contentSize().width / 2;
        for (const auto& piece : row->children()) {  // side by side, without gaps
            EXPECT_FLOAT_EQ(piece->position().x, x);
            x += piece->contentSize().width;
        }
        EXPECT_FLOAT_EQ(x, align == RowAlign::Left ? row->contentSize().width : row->contentSize().width / 2);
    }
    auto* line = valueLine("战力", "1万", 180, 30, plain, gold);
    EXPECT_FLOAT_EQ(line->children().back()->position().x, 180);

    auto* label = getText("云溪门掌门弟子今日完成了所有的日常任务", plain, 30);
    float full = label->contentSize().width;
    shortenLabelToWidth(label, full / 2);
    EXPECT_LE(label->contentSize().width, full / 2);
    EXPECT_EQ(GHRegex::substrWithStringUTF8(label->string(), GHRegex::lengthOfStringUTF8(label->string()) - 1, 1), "…");
    EXPECT_TRUE(label->string().rfind("云溪门", 0) == 0) << label->string();
    std::string before = label->string();
    shortenLabelToWidth(label, full);  // fits: unchanged
    EXPECT_EQ(label->string(), before);
}

// An item list whose rows are plain cells.
class ItemList : public PackageSceneListLayer {
public:
    static ItemList* create(engine::Size size) {
        auto* list = new ItemList();
        if (!list->init(size)) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        return list;
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, std::size_t) override {
        return CCTableCellText::create();
    }
};

TEST_F(Bars, ItemListRowsFollowTheirList) {
    auto* list = ItemList::create({720, 600});
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 0u);
    auto* rows = engine::Array::create();
    for (int i = 0; i < 3; ++i) rows->add(engine::Dictionary::create());
    list->setList(rows);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 3u);
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, 0).height, 88);
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, 0).width, 720);
    list->setList(nullptr);
    EXPECT_EQ(list->numberOfCellsInTableView(nullptr), 0u);
}

}  // namespace
