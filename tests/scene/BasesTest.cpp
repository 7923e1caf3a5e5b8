// The background, navigation, bottom-bar and table scenes.

#include "SceneFixture.h"
#include "engine/controls/ControlButton.h"
#include "engine/controls/Keypad.h"
#include "model/UserinfoModel.h"
#include "scene/bases/DidNotRealizeScene.h"
#include "scene/bases/HasBottomBaeScene.h"
#include "scene/table/FunctionIconListScene.h"
#include "scene/table/TableViewScene.h"
#include "text/LanguageManage.h"
#include "widget/nodes/CCTableCell.h"
#include "widget/nodes/TableLayer.h"
#include "widget/util/Amounts.h"

namespace {

// Puts plain pages, a table scene and an icon hub through real scene changes, touches and model
// updates, and checks the outcome on a 720 by 1280 screen. A root page is running before a test
// body starts, and further pages are pushed from it. Scene changes take time, so a test settles
// before it taps or compares the running scene, unless the slide itself is being tested. Ingots,
// power and the current scene live in shared singletons, so a test first sets the values it
// depends on.
class Page : public engine::Make<Page, HasBottomBaeScene> {};

class Bases : public SceneFixture {
protected:
    // The base set-up has to come first, since the root is created and run on top of it. Settling
    // at the end lets a test start from a scene at rest.
    void SetUp() override {
        SceneFixture::SetUp();
        root = Page::create();
        engine::Director::shared().runWithScene(root);
        settle();
    }
    // Returns while the entry slide is still running. The caller waits or settles, depending on
    // which side of the slide it wants to look at.
    Page* push(BasicScene* from) {
        auto* next = Page::create();
        from->pushSenc(next, true);
        return next;
    }
    static engine::ControlButton* topButton(NavigationScene* scene, int tag) {
        return scene->topBar()->childByTag<engine::ControlButton>(tag);
    }
    /// A real tap on a button, through the touch dispatcher.
    static void tap(engine::Node* node) {
        // The box is in world coordinates, so the tap lands on the button's centre wherever its
        // parents have moved it. Begin and end carry the same id 7 and so form one touch.
        const engine::Rect r = node->worldBoundingBox();
        const engine::Vec2 at(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        engine::TouchDispatcher::shared().touchBegan(7, at);
        engine::TouchDispatcher::shared().touchEnded(7, at);
    }
    engine::Ref<Page> root;
};

TEST_F(Bases, TopBarButtonsActOnceAndNotDuringTheEntrySlide) {
    Page* b = push(root);
    // Long enough for the slide to have begun, too short for it to end, so the tap below falls
    // inside it.
    wait(0.1);
    tap(topButton(b, UI_NODE_BACK));
    EXPECT_EQ(SceneControl::getInstance()->getCurrentScene(), b) << "nothing during the entry slide";
    settle();
    Page* c = push(b);
    settle();
    // Three ways of leaving follow each other with no settling between them. The first pops c and
    // uncovers b; if the home tap or the back key still acted, the current scene would be the root
    // instead of b.
    tap(topButton(c, UI_NODE_BACK));
    tap(topButton(c, UI_NODE_HOME));
    engine::KeypadDispatcher::shared().backPressed();
    EXPECT_EQ(SceneControl::getInstance()->getCurrentScene(), b) << "one pop, no pop to the root after it";
    settle();
    EXPECT_EQ(engine::Director::shared().runningScene(), b);
    tap(topButton(b, UI_NODE_HOME));
    settle();
    EXPECT_EQ(engine::Director::shared().runningScene(), root.get());
    tap(topButton(root, UI_NODE_BACK));
    tap(topButton(root, UI_NODE_HOME));
    settle();
    EXPECT_EQ(engine::Director::shared().runningScene(), root.get()) << "a root's buttons do nothing";
}

TEST_F(Bases, TopBarLayoutAndTitle) {
    engine::Node* bar = root->topBar();
    ASSERT_NE(bar, nullptr);
    // The bar is 114 high and sits against the top of the 1280 screen, so its origin is at 1166.
    // The buttons are at half its height, 57, and mirror each other: 76 from the left edge and 720
    // - 76 = 644 from it.
    EXPECT_EQ(bar->position(), engine::Vec2(0, 1280 - 114));
    EXPECT_EQ(topButton(root, UI_NODE_BACK)->position(), engine::Vec2(76, 57));
    EXPECT_EQ(topButton(root, UI_NODE_HOME)->position(), engine::Vec2(644, 57));
    EXPECT_EQ(topButton(root, UI_NODE_BACK)->currentTitle(),
              LanguageManage::getInstance()->getString("button_fan_hui"));
    auto* title = bar->childByTag<engine::Label>(NavigationScene::kTitleTag);
    EXPECT_EQ(title->string(), "云溪门");
    root->setTitel("背包");
    EXPECT_EQ(title->string(), "背包");
    root->hideTopButn(UI_NODE_HOME);
    EXPECT_FALSE(topButton(root, UI_NODE_HOME)->isVisible());
}

TEST_F(Bases, NoInfoLabelIsMadeOnFirstNeed) {
    // Must run before any call with true: null here proves that hiding does not create the label.
    // Later calls return the one label made below.
    EXPECT_EQ(root->showNoInfo(false, nullptr), nullptr);
    engine::Label* label = root->showNoInfo(true, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), LanguageManage::getInstance()->getString("message_content_null_data"));
    // The text changes even though the same call hides the label, and a null text, as above, means
    // the default message.
    EXPECT_EQ(root->showNoInfo(false, "空"), label);
    EXPECT_EQ(label->string(), "空");
    EXPECT_FALSE(label->isVisible());

    engine::Ref<DidNotRealizeScene> closed = DidNotRealizeScene::create();
    auto* text = closed->childByTag<engine::Label>(QAVBgScene::kNoInfoTag);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), "功能未开放");
    EXPECT_FALSE(closed->topBar()->getChildByTag(UI_NODE_HOME)->isVisible());
}

TEST_F(Bases, SpendingAsksOnlyWhenTheIngotsSuffice) {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    struct Case {
        int ingots;
        int cost;
        bool dialog;
    };
    // Equality counts as enough: 100 ingots for a cost of 100 open the dialog, 99 do not. A cost
    // of 0 with no ingots still asks.
    const Case cases[] = {{100, 100, true}, {99, 100, false}, {0, 0, true}};
    for (const auto& c : cases) {
        // A new page for each case, so neither a dialog nor a message left by the case before can
        // influence the result.
        engine::Ref<Page> page = Page::create();
        user->setIngot(c.ingots);
        // The dialog is recognised by the page gaining a child. A refusal must add none and give
        // its reason through the message box.
        const std::size_t before = page->children().size();
        page->showSpendMesg(
            c.cost, [](engine::Object*) {}, nullptr);
        EXPECT_EQ(page->children().size() > before, c.dialog) << c.ingots << " ingots for " << c.cost;
        if (!c.dialog) {
            EXPECT_EQ(page->messageBox()->message(),
                      LanguageManage::getInstance()->getString("message_content_INSUFFICIENT_INGOT"));
        }
    }
    // The answer alone holds no spend: a spend belongs to the request its confirmation sent.
    user->setWillSpendIngot(0);
    engine::Ref<engine::CCUInt> cost = engine::CCUInt::create(30);
    root->spendIgnotTipsAction(2, cost);
    root->spendIgnotTipsAction(3, cost);
    EXPECT_EQ(user->getWillSpendIngot(), 0);
}

TEST_F(Bases, PowerCanBeBoughtUpTo199WhilePurchasesAreLeft) {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    // Far above the price of 20 set below, so a shortage of ingots can never be the reason that
    // the dialog stays away.
    user->setIngot(1000);
    struct Case {
        int power;
        int left;
        const char* message;
        bool dialog;
    };
    // Power 199 is the last value that may still buy; at 200 it counts as full although 2
    // purchases are left. With power 10 and no purchase left, the used-up purchases are what
    // refuses.
    const Case cases[] = {
        {199, 2, nullptr, true},
        {200, 2, "message_content_tili_full", false},
        {10, 0, "socket_model_GMTL_FULL_BUY_TIMES", false},
    };
    for (const auto& c : cases) {
        engine::Ref<Page> page = Page::create();
        user->setPhysical(c.power);
        engine::Ref<engine::Dictionary> data = engine::Dictionary::create();
        data->set("left_buy_times", engine::CocoData<unsigned char>::create(static_cast<unsigned char>(c.left)));
        data->set("next_buy_ingot", engine::CocoData<short>::create(20));
        user->setBuyPowerData(data);
        const std::size_t before = page->children().size();
        page->addPower();
        EXPECT_EQ(page->children().size() > before, c.dialog) << "power " << c.power;
        if (c.message) {
            EXPECT_EQ(page->messageBox()->message(), LanguageManage::getInstance()->getString(c.message));
        }
    }
}

TEST_F(Bases, BottomBarFollowsTheIngots) {
    UserinfoModel* user = UserinfoModel::getInstanceModel();
    Page* b = push(root);
    settle();
    // The update below is a change and not a total, so starting from 0 makes the expected amount
    // exactly 100000.
    user->setIngot(0);
    user->upIngotByChangeNum(100000);
    auto* amount = b->bottomBar()->getgoldText();
    // The expected text comes from the same formatter the widgets use, so this checks that the bar
    // follows the value, not how the number is written.
    EXPECT_EQ(amount->string(), amountText(100000));
    EXPECT_EQ(root->bottomBar()->getgoldText()->string(), amountText(100000)) << "a covered scene follows too";
}

class Rows : public engine::Make<Rows, TableViewScene> {};

class Counting : public engine::Make<Counting>, public CCTableCellBasicDelegate {
public:
    int presses = 0;
    // Stays -1 until a press arrives, so a tag seen in the test must have come from the cell.
    int lastTag = -1;
    void cellActionL(int tag, engine::Object*) override {
        ++presses;
        lastTag = tag;
    }
};

TEST_F(Bases, TableFillsTheSpaceBetweenTheBarsAndCellsReportTheirButton) {
    engine::Ref<Rows> rows = Rows::create();
    engine::TableView* table = rows->getTable();
    ASSERT_NE(table, nullptr);
    // The table gets what the two bars leave: 1280 - 114 for the top bar - 90 for the bottom bar =
    // 1076. It starts at y 90, right above the bottom bar.
    EXPECT_EQ(table->viewSize(), engine::Size(720, 1076));
    EXPECT_EQ(table->position(), engine::Vec2(0, 90));
    rows->isShowNoInfo("暂无");
    EXPECT_TRUE(rows->showNoInfo(true, nullptr)->isVisible());

    engine::Ref<CCTableCellOneButtn> cell = CCTableCellOneButtn::create();
    engine::Ref<engine::Dictionary> row = engine::Dictionary::create();
    cell->setData(row);
    cell->butnAction(cell->getbtn_118());  // no delegate: ignored
    engine::Ref<Counting> delegate = Counting::create();
    cell->setActionDelegate(delegate);
    cell->butnAction(cell->getbtn_118());
    EXPECT_EQ(delegate->presses, 1);
    EXPECT_EQ(delegate->lastTag, CCTableCellOneButtn::kButtonTag);
    EXPECT_EQ(cell->getCellTitel()->position(), engine::Vec2(17, 57));

    // A table layer's table fills the layer it was sized to.
    engine::Ref<TableLayer> layer = TableLayer::create();
    // The size has to be set before initTableView, which takes the table's view size from the
    // layer.
    layer->setContentSize(engine::Size(720, 520));
    EXPECT_EQ(layer->getTable(), nullptr) << "made only when asked";
    engine::TableView* own = layer->initTableView();
    EXPECT_EQ(layer->getTable(), own);
    EXPECT_EQ(own->viewSize(), engine::Size(720, 520));
    EXPECT_EQ(own->position(), engine::Vec2(0, 0));
    EXPECT_NE(layer->getData(), nullptr);
}

}  // namespace

namespace {

class Hub : public engine::Make<Hub, FunctionIconListScene> {
public:
    std::vector<int> pressed;
    // Takes the icon count that create passes on. The icons get the tags 101, 102 and so on, and
    // upButtonSit runs after the loop because the grid depends on how many there are.
    bool init(int icons) {
        if (!FunctionIconListScene::init()) return false;
        for (int i = 1; i <= icons; ++i) createIcon("btn_normal.png", 100 + i);
        upButtonSit();
        return true;
    }
    void iconButtonAction(int, engine::Dictionary*, engine::Node* icon) override { pressed.push_back(icon->tag()); }
};

TEST_F(Bases, IconHubLaysOutThreeToARowAndATapReachesItsIcon) {
    engine::Ref<Hub> hub = Hub::create(7);
    engine::Director::shared().replaceScene(hub);
    settle();
    engine::Node* container = hub->scrollView()->container();
    ASSERT_NE(container, nullptr);
    // Seven icons need three rows of 243 each, a 194 icon plus a gap of 49, which makes 729.
    EXPECT_EQ(container->contentSize().height, 729);
    EXPECT_FALSE(hub->topBar()->getChildByTag(UI_NODE_HOME)->isVisible());

    // The seventh icon's picture is centred where the grid puts it, (117, 146) in the container.
    auto* seventh = hub->getIconList()->atAs<IconButton>(6);
    const engine::Rect picture = seventh->getbutn()->worldBoundingBox();
    // The grid position is relative to the scrolled container while the picture's box is in world
    // space, so the position is converted before the two are compared.
    const engine::Vec2 expected = container->convertToWorldSpace(engine::Vec2(117, 146));
    EXPECT_NEAR(picture.origin.x + picture.size.width / 2, expected.x, 0.5);
    EXPECT_NEAR(picture.origin.y + picture.size.height / 2, expected.y, 0.5);

    // The first row shows at the top, under the bar; a tap on an icon reports that icon.
    auto* second = hub->getIconList()->atAs<IconButton>(1);
    // World y grows upwards, so the top edge of the first row may reach at most 1280 - 114 = 1166,
    // the lower edge of the bar.
    const engine::Rect r = second->getbutn()->worldBoundingBox();
    EXPECT_LE(r.origin.y + r.size.height, 1280 - NavigationScene::kBarHeight + 0.5);
    tap(second->getbutn());
    // Index 1 is the second icon, made with tag 100 + 2. The exact vector also proves that one tap
    // gives one report.
    EXPECT_EQ(hub->pressed, std::vector<int>{102});
    engine::Ref<Hub> empty = Hub::create(0);
    EXPECT_EQ(empty->scrollView()->container()->contentSize().height, 0);
}

}  // namespace
