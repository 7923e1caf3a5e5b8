// The bet row and the drop-down contestant list under real touches: what each reports, and
// that a row that may not bet takes no touches.
#include <string>
#include <vector>

#include "../../../widget/WidgetStage.h"
#include "activity/contests/bets/BetItem.h"
#include "activity/contests/bets/SMDZBetTable.h"
#include "activity/contests/bets/WonderfulActionLayer.h"

namespace {

// One call to the delegate. For a row the sender is a button code and the object is the row
// itself, while for the drop-down list the sender is the touched index and the object is null.
struct Report {
    int layer, sender;
    engine::Object* object;
};

// Stands in for the page that owns the widgets and keeps what they report in order. Nothing clears
// the list within a test, so an unchanged size proves that a touch was ignored.
class Recorder : public engine::Make<Recorder, engine::Object>, public LayerActionDelegate {
public:
    bool init() { return true; }
    void layerActionDelegate(int layer, int sender, engine::Object* object) override {
        reports.push_back({layer, sender, object});
    }
    std::vector<Report> reports;
};

class BetWidgets : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        recorder = Recorder::create();
    }
    // Held by the fixture so that the recorder lasts through the test while widgets report to it.
    engine::Ref<Recorder> recorder;
};

// All three keys are set even when a text is empty, so a blank stage reaches the list as an empty
// string and not as a missing key.
engine::Dictionary* contestant(const std::string& nickname, const std::string& stage, const std::string& server) {
    auto* d = engine::Dictionary::create();
    d->set("nickname", engine::box(nickname));
    d->set("stage_name", engine::box(stage));
    d->set("server_name", engine::box(server));
    return d;
}

TEST_F(BetWidgets, ARowReportsItsSupportButtonAndItsHeadOnlyWhileItMayBet) {
    GoodActionBetItem* row = GoodActionBetItem::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->contentSize().height, GoodActionBetItem::kHeight);
    EXPECT_EQ(BetItem::create()->contentSize().height, BetItem::kHeight);
    row->setLayerDelegate(recorder);
    row->setPosition(0, 600);
    scene->addChild(row);
    EXPECT_EQ(row->getbar()->gettitel()->string(), "未选择对象");
    EXPECT_EQ(row->getbetButn()->currentTitle(), "支持");
    // A fresh row offers a choice, so the labels that would show a backed team start out hidden.
    EXPECT_FALSE(row->gettitel()->isVisible());
    EXPECT_FALSE(row->getCellTitel()->isVisible());

    tap(centreOf(row->getbetButn()));
    tap(centreOf(row->getbar()->getbutn()));
    ASSERT_EQ(recorder->reports.size(), 2u);
    EXPECT_EQ(recorder->reports[0].layer, 0);
    EXPECT_EQ(recorder->reports[0].sender, BetItem::kSupportPressed);
    EXPECT_EQ(recorder->reports[0].object, row);
    EXPECT_EQ(recorder->reports[1].sender, BetItem::kDropDownPressed);
    EXPECT_EQ(recorder->reports[1].object, row);

    // Both touches below land on the same spots that reported before, so the count staying at 2
    // shows that canBet covers the button and the head together.
    row->canBet(false);  // a later stage: neither the button nor the head answers
    tap(centreOf(row->getbetButn()));
    tap(centreOf(row->getbar()->getbutn()));
    EXPECT_EQ(recorder->reports.size(), 2u);
    // Allowing bets again must bring the touches back, because a row can be switched more than
    // once.
    row->canBet(true);
    tap(centreOf(row->getbetButn()));
    EXPECT_EQ(recorder->reports.size(), 3u);
}

TEST_F(BetWidgets, TheListTitlesItsRowsAndReportsTheTouchedIndex) {
    SMDZBetTable* list = SMDZBetTable::create();
    ASSERT_NE(list, nullptr);
    list->setLayerDelegate(recorder);
    // The table view is set up before any data is given. Records then go in through setData and
    // become cells at tableReload, so the order here is the one to follow.
    list->initTableView();
    list->setPosition(184, 400);
    scene->addChild(list);
    auto* rows = engine::Array::create();
    rows->add(contestant("云中鹤", "天榜", "一服"));
    rows->add(contestant("白鹤", "", "青云二服"));
    rows->add(contestant("踏雪无痕", "天榜", "五区 青云峰 第二战场"));  // too wide: shortened
    rows->add(engine::Dictionary::create());  // a record without a name is an empty row
    list->setData(rows);
    list->tableReload();
    // Gives the stage a moment to run before the cells are read and touched.
    wait(0.1);

    auto* first = dynamic_cast<BetTableCell*>(list->getTable()->cellAtIndex(0));
    auto* second = dynamic_cast<BetTableCell*>(list->getTable()->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getCellTitel()->string(), "云中鹤[天榜-一服]");
    EXPECT_EQ(second->getCellTitel()->string(), "白鹤");
    auto* third = dynamic_cast<BetTableCell*>(list->getTable()->cellAtIndex(2));
    ASSERT_NE(third, nullptr);
    // Shortening takes the end of the title, here the long server name, so the nickname and stage
    // stay readable. The ellipsis counts towards the 340 limit checked below.
    EXPECT_TRUE(third->getCellTitel()->string().starts_with("踏雪无痕[天榜-"));
    EXPECT_TRUE(third->getCellTitel()->string().ends_with("…"));
    EXPECT_LE(third->getCellTitel()->contentSize().width, 340);
    // The cell refers to the same record that was put in the list, so the pointers must match.
    EXPECT_EQ(first->getData(), rows->at(0));

    tap(centreOf(second->getCellTitel()));
    ASSERT_EQ(recorder->reports.size(), 1u);
    EXPECT_EQ(recorder->reports[0].layer, SMDZBetTable::kLayerTag);
    // Only the index is reported, 1 for the second row, with no object. The receiver has to look
    // up the contestant in its own list, which must therefore be in the same order as the data
    // given here.
    EXPECT_EQ(recorder->reports[0].sender, 1);
    EXPECT_EQ(recorder->reports[0].object, nullptr);

    // Setting new data replaces the earlier four records instead of adding to them, so the count
    // falls to zero after the reload.
    list->setData(engine::Array::create());  // an empty list: no rows, nothing to touch
    list->tableReload();
    EXPECT_EQ(list->numberOfCellsInTableView(list->getTable()), 0u);
}

TEST_F(BetWidgets, TheUnusedListAndRowReportTheirButtons) {
    WonderfulActionLayer* layer = WonderfulActionLayer::create();
    ASSERT_NE(layer, nullptr);
    // The scroll area takes the 1280 of screen height less what the bars use, so a change to
    // kBarsHeight resizes it too.
    EXPECT_EQ(layer->scroll()->contentSize().height, 1280 - WonderfulActionLayer::kBarsHeight);
    // The list must exist from creation on, empty but not null, which is why the pointer is tested
    // before empty() is called.
    EXPECT_TRUE(layer->getlist() && layer->getlist()->empty());
    WonderfulActionItem* item = WonderfulActionItem::create();
    item->setLayerDelegate(recorder);
    item->setPosition(0, 600);
    scene->addChild(item);
    // The bet button is touched first and the head second, and the codes are expected in that
    // order. As with the other row, the item passes itself as the object.
    tap(centreOf(item->betButton()));
    tap(centreOf(item->head()->getbutn()));
    ASSERT_EQ(recorder->reports.size(), 2u);
    EXPECT_EQ(recorder->reports[0].sender, WonderfulActionItem::kBetPressed);
    EXPECT_EQ(recorder->reports[1].sender, WonderfulActionItem::kDropDownPressed);
    EXPECT_EQ(recorder->reports[1].object, item);
}

}  // namespace
