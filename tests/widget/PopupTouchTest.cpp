// Pop-ups and tap catchers: what each button reports, and what the layers keep from the
// handlers behind them.
#include <vector>

#include "WidgetStage.h"
#include "widget/popup/MessageSouerButnLayer.h"
#include "widget/popup/SpendIgnotTips.h"
#include "widget/popup/TouchLayer.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {

// The screen behind a dialog: it records go-on callbacks and the delegate's reports.
class Asker : public engine::Make<Asker, engine::Layer>, public SpendIgnotTipsDelegate, public LayerActionDelegate {
public:
    bool init() { return engine::Layer::init(); }
    void buy(engine::Object* data) { bought.push_back(data); }
    // The boxed ingot is read back as an integer; -1 marks a report without a number, so a missing
    // box can't pass for a cost of 0.
    void spendIgnotTipsAction(int tag, engine::Object* ingot) override {
        reports.push_back({tag, static_cast<std::int64_t>(engine::integerOf(ingot).value_or(-1))});
    }
    // The layer's own tag comes first and the sender's second; the object is expected to be null
    // in each of these reports.
    void layerActionDelegate(int layerTag, int senderTag, engine::Object* object) override {
        layerReports.push_back({layerTag, senderTag});
        EXPECT_EQ(object, nullptr);
    }
    std::vector<engine::Object*> bought;
    std::vector<std::pair<int, std::int64_t>> reports;
    std::vector<std::pair<int, int>> layerReports;
};

// Taps are sent by position, not to a named button, so these two points must stay on the go-on and
// cancel buttons if the layout changes.
constexpr engine::Vec2 kGoOn{277, 536};
constexpr engine::Vec2 kCancel{443, 536};

class Popups : public WidgetStage {
protected:
    // The delegate and the cost are set before the message is shown. A test that looks at the tips
    // after they close has to hold them in a Ref, as closing takes them out of the scene.
    SpendIgnotTips* openTips(std::int32_t ingot, engine::Object* data) {
        auto* tips = SpendIgnotTips::create();
        tips->setDelegate(asker);
        tips->setIngot(ingot);
        scene->addChild(tips, 3);
        tips->showSpendMesg("您确认花费50元宝\n购买？", asker, &Asker::buy, data);
        return tips;
    }
    Asker* asker = nullptr;
    // The base class goes first because it makes the scene that the asker is added to.
    void SetUp() override {
        WidgetStage::SetUp();
        asker = Asker::create();
        scene->addChild(asker);
    }
};

TEST_F(Popups, GoOnRunsTheCallbackWithItsDataThenReportsAndCloses) {
    auto* data = engine::boxInt(7);
    engine::Ref<SpendIgnotTips> tips = openTips(50, data);  // kept to look at after it closes
    EXPECT_EQ(tips->message()->string(), "您确认花费50元宝\n购买？");
    tap(kGoOn);
    ASSERT_EQ(asker->bought.size(), 1u);
    EXPECT_EQ(asker->bought[0], data);
    // Go-on reports tag 2 together with the cost set in openTips.
    EXPECT_EQ(asker->reports, (std::vector<std::pair<int, std::int64_t>>{{2, 50}}));
    EXPECT_EQ(tips->parent(), nullptr);
    tap(kGoOn);  // gone: a second tap buys nothing
    EXPECT_EQ(asker->bought.size(), 1u);
}

TEST_F(Popups, CancelOnlyReportsAndNegativeOrUnsetCostsReportZero) {
    struct Case {
        bool setIngot;
        std::int32_t ingot;
        engine::Vec2 press;
        int tag;
        std::int64_t reported;
        bool buys;
    };
    // Cancel reports tag 3 and leaves the callback alone. The last row skips setIngot, so it reads
    // the cost a fresh dialog starts with.
    const Case cases[] = {
        {true, 30, kCancel, 3, 30, false},
        {true, -30, kGoOn, 2, 0, true},  // a signed cost never shows as four billion
        {false, 0, kGoOn, 2, 0, true},
    };
    for (const auto& c : cases) {
        // One asker serves all the cases, so its lists are emptied before each of them.
        asker->reports.clear();
        asker->bought.clear();
        auto* tips = SpendIgnotTips::create();
        tips->setDelegate(asker);
        if (c.setIngot) tips->setIngot(c.ingot);
        scene->addChild(tips, 3);
        tips->showSpendMesg("?", asker, &Asker::buy, nullptr);
        tap(c.press);
        EXPECT_EQ(asker->reports, (std::vector<std::pair<int, std::int64_t>>{{c.tag, c.reported}})) << c.ingot;
        EXPECT_EQ(asker->bought.size(), c.buys ? 1u : 0u);
    }
}

TEST_F(Popups, ModalLayersKeepEveryTouchFromWhatLiesBehind) {
    // Behind: a titled button, a tap catcher at the same priority registered earlier, and
    // one more urgent handler that must still come first.
    int behindPressed = 0;
    auto* behind = createButn("后面", look::kFreeButton, 9, {360, 900},
                              ButtonHandler([&](engine::Object*) { ++behindPressed; }), {200, 86}, 36);
    scene->addChild(behind);
    // It swallows at the dialog's own priority, but the dialog registers later and is asked first,
    // so this probe must see nothing.
    auto* earlier = TouchProbe::create(touch_priority::kModal, true);
    scene->addChild(earlier);
    // It doesn't swallow, so the touch still travels on to the dialog after being counted here.
    auto* urgent = TouchProbe::create(-2, false);
    scene->addChild(urgent);

    openTips(10, nullptr);
    tap({360, 900});
    EXPECT_EQ(behindPressed, 0);
    EXPECT_EQ(earlier->began, 0);
    EXPECT_EQ(urgent->began, 1);

    tap(kCancel);
    // Once the dialog is gone this probe would swallow the next tap itself, and the button would
    // stay silent.
    earlier->removeFromParent();
    tap({360, 900});  // the dialog is gone: the button behind works again
    EXPECT_EQ(behindPressed, 1);
}

TEST_F(Popups, MessagePopupsCloseOnConfirmAndTheBetOneReportsFirst) {
    // The height works out as 640 - 167 + 73 = 546, the point where both kinds of message pop-up
    // have their confirm button.
    const engine::Vec2 confirm{360, 640 - 167 + 73};
    engine::Ref<MessageSouerButnLayer> plain = MessageSouerButnLayer::create();
    plain->setMessage("领取成功");
    plain->setLayerDelegate(asker);
    scene->addChild(plain);
    auto* behind = TouchProbe::create(touch_priority::kModal, true);
    // The z order puts the probe beneath the pop-up, yet it registers later. Among equal
    // priorities registration decides, not drawing order, so the probe gets the tap.
    scene->addChild(behind, -1);
    scene->reorderChild(plain, 1);
    tap({50, 50});
    EXPECT_EQ(behind->began, 1) << "registered after the pop-up, it comes first";
    // The probe swallows, so it has to leave before the confirm button can be reached.
    behind->removeFromParent();
    tap(confirm);
    EXPECT_EQ(plain->parent(), nullptr);
    // The plain pop-up closes without a report even though it was given a delegate.
    EXPECT_TRUE(asker->layerReports.empty());

    engine::Ref<BetMessageLayer> bet = BetMessageLayer::create();
    bet->setTag(44);
    bet->setLayerDelegate(asker);
    scene->addChild(bet);
    tap(confirm);
    // The pair is the layer's tag 44 followed by the button's tag 0.
    EXPECT_EQ(asker->layerReports, (std::vector<std::pair<int, int>>{{44, 0}}));
    EXPECT_EQ(bet->parent(), nullptr);

    // Without a delegate there is nobody to report to, and confirm still has to close the pop-up.
    engine::Ref<BetMessageLayer> lone = BetMessageLayer::create();
    scene->addChild(lone);
    tap(confirm);
    EXPECT_EQ(lone->parent(), nullptr);
}

class Catcher : public engine::Make<Catcher, engine::Object>, public TouchLayerDelegate {
public:
    bool init() { return true; }
    void touchAction(int what) override { taps.push_back(what); }
    std::vector<int> taps;
};

TEST_F(Popups, TouchLayerReportsTapsThatEndOnItAndSwallowsAll) {
    auto* behind = TouchProbe::create(touch_priority::kModal, false);
    scene->addChild(behind);
    // The catcher is no node and never joins the scene, so the test keeps it alive itself.
    engine::Ref<Catcher> catcher = Catcher::create();
    auto* layer = TouchLayer::create();
    // With its corner at (100, 100) the layer spans 100 to 400 on both axes: (200, 200) lies on
    // it, (50, 50) and (600, 600) don't.
    layer->setContentSize({300, 300});
    layer->setPosition(100, 100);
    layer->setDelegate(catcher);
    scene->addChild(layer);

    touch({50, 50}, {200, 200});  // begins outside, ends inside: reported
    touch({200, 200}, {600, 600});  // begins inside, ends outside: not
    EXPECT_EQ(catcher->taps, std::vector<int>{0});
    // The probe has the modal priority but registered first. Its count of 0 shows that touches
    // beginning outside the layer are swallowed too.
    EXPECT_EQ(behind->began, 0);
}

TEST_F(Popups, TheMostUrgentNumberIsAskedFirstAndTheLaterAmongEquals) {
    // The widgets' numbers, from the most urgent.
    const int ladder[] = {touch_priority::kOpenDropDown, touch_priority::kInputBox, touch_priority::kMessageBox,
                          touch_priority::kTopBar,       touch_priority::kModal,    touch_priority::kScrollMenu,
                          touch_priority::kButton};
    // Comparing neighbours is enough: if each number is strictly below the next, the whole ladder
    // is in order and no two are equal.
    for (std::size_t i = 1; i < std::size(ladder); ++i) EXPECT_LT(ladder[i - 1], ladder[i]) << i;

    struct Handler {
        const char* name;
        int priority;
    };
    // The three handlers at -1 are registered as A, B, C and must be asked as C, B, A, between -8
    // and 0.
    const Handler registered[] = {{"modal A", -1}, {"button", 1},   {"top bar", -8},      {"modal B", -1},
                                  {"menu", 0},     {"modal C", -1}, {"message box", -128}};
    const char* asked[] = {"message box", "top bar", "modal C", "modal B", "modal A", "menu", "button"};
    // Storing the probes as TouchTarget pointers lets them be compared directly with what the
    // dispatcher returns, to turn each target back into its name.
    std::vector<std::pair<const char*, engine::TouchTarget*>> probes;
    for (const auto& h : registered) {
        auto* probe = TouchProbe::create(h.priority, false);
        scene->addChild(probe);
        probes.push_back({h.name, probe});
    }
    std::vector<std::string> order;
    for (auto* target : engine::TouchDispatcher::shared().orderedTargets()) {
        for (auto& [name, probe] : probes)
            if (probe == target) order.push_back(name);
    }
    EXPECT_EQ(order, std::vector<std::string>(std::begin(asked), std::end(asked)));
}

}  // namespace
