/*
 * Builds sample scenes that show the widgets in their various states with fixed data. Each builder
 * starts from `emptyScene`, fills it directly or through the add helpers, and returns it; the
 * macros at the end pair each builder with a screen name. The helpers place everything at hand-set
 * coordinates, with y growing upwards, so the sections of one scene share its height and moving
 * one means checking its neighbours. Widgets are mostly created, configured and then added to the
 * scene.
 */
#include "widget/gallery/WidgetGallery.h"

#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/Screens.h"
#include "widget/bars/BottomBarLayer.h"
#include "widget/bars/ProgressBarLayer.h"
#include "widget/button/CCButton.h"
#include "widget/button/GHButton.h"
#include "widget/button/IconButton.h"
#include "widget/choice/DropDownChooseMenu.h"
#include "widget/choice/RadioButton.h"
#include "widget/guide/GuideLayer.h"
#include "widget/input/TextInputBox.h"
#include "widget/lists/TimerCell.h"
#include "widget/popup/MessageSouerButnLayer.h"
#include "widget/popup/SpendIgnotTips.h"
#include "widget/util/Amounts.h"
#include "widget/util/GameTables.h"
#include "widget/util/Labels.h"
#include "widget/util/TextFormat.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace widget_gallery {
namespace {

constexpr engine::Color3 kHeading{233, 208, 132};
constexpr engine::Size kActionSize{190, 86};

// The anchor is the middle of the left edge, so headings of different lengths line up at x 24 and
// `y` is the middle of the line.
engine::Label* heading(engine::Node* on, const std::string& text, float y) {
    auto* label = getText(text, kHeading, 30);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(24, y);
    on->addChild(label, 2);
    return label;
}

engine::Scene* emptyScene() {
    auto* scene = engine::Scene::create();
    auto* bg = engine::Sprite::create("bg_2.jpg");
    bg->setAnchorPoint({0, 0});
    // The picture goes in at depth -1, behind the children that the builders add at 0 and above.
    scene->addChild(bg, -1);
    return scene;
}

// A label whose left edge stands at `x`.
engine::Label* note(engine::Node* on, const std::string& text, engine::Color3 colour, float x, float y) {
    auto* label = getText(text, colour, 30);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    on->addChild(label, 2);
    return label;
}

// Column centres for buttons up to 200 wide: such buttons cover 30 to 230, 260 to 460 and 490 to
// 690, which leaves gaps of 30.
constexpr float kColumn[] = {130, 360, 590};

void addTitledButtons(engine::Node* on) {
    heading(on, "按钮：正常、按下、不可用", 1235);
    ButtonHandler none;
    engine::ControlButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        // Tags 1 to 3 are used here and `4 + i` gives 4 to 6 below, so the six buttons made with
        // `createButn` and `createActionButton` have distinct tags.
        buttons[i] = createButn("确定", look::kFreeButton, i + 1, {kColumn[i], 1170}, none, look::kButtonCaps,
                                {200, 86}, look::kWhiteTitle, look::kTitleSize);
        on->addChild(buttons[i], 2);
    }
    // Held down: the pressed look without a finger.
    buttons[1]->setHighlighted(true);
    // The qualified call goes straight to the base implementation and bypasses any override of
    // `setScale` in the button's class.
    buttons[1]->engine::Node::setScale(1.1f);
    buttons[2]->setEnabled(false);

    heading(on, "图片按钮：正常、按下、不可用；标题按钮", 1090);
    for (int state = BUTTON_STATE_NORMAL; state <= BUTTON_STATE_DISABLED; ++state) {
        auto* button = GHButton::create("btn_normal.png", "btn_buy.png", "btn_none.png");
        // The state value also serves as the column, each step moving 110 to the right, so this
        // loop relies on the state constants being consecutive.
        button->setPosition(90 + 110.0f * state, 1030);
        button->changeBtnState(state);
        on->addChild(button, 2);
    }
    auto* grown = GHButton::createWithScaleSprite("领取", look::kFreeButton, look::kButtonCaps, {160, 70});
    grown->setFontSize(32);
    grown->setEnableScale(true);
    grown->setPosition(kColumn[2], 1030);
    on->addChild(grown, 2);

    heading(on, "活动按钮：免费、花费元宝、次数已尽", 955);
    // `looks` and `titles` are matched by index, so an entry added or moved in one has to be added
    // or moved in the other.
    const ActionLook looks[] = {ActionLook::Free, ActionLook::Paid, ActionLook::Exhausted};
    const char* titles[] = {"免费改运", "逆天改运", "次数已尽"};
    for (int i = 0; i < 3; ++i) {
        auto* button = createActionButton(titles[i], looks[i], 4 + i, {kColumn[i], 890}, none, kActionSize);
        // The badge belongs to the paid look alone; the free and exhausted samples are left
        // without one.
        if (looks[i] == ActionLook::Paid) setButtonBadge(button, 3);
        on->addChild(button, 2);
    }

    heading(on, "行内按钮：可按、已停用", 815);
    CCButton::Callback nothing;
    auto* live = CCButton::create(1, CCButton::kTitled, "出战", look::kFreeButton, touch_priority::kMessageBox, true,
                                  nothing, look::kButtonCaps, {150, 70});
    auto* refusing = CCButton::create(1, CCButton::kTitled, "出战", look::kFreeButton, touch_priority::kMessageBox,
                                      true, nothing, look::kButtonCaps, {150, 70});
    // Both row buttons are created with the same arguments; the differences come from these two
    // calls, one for the picture and one for the state.
    refusing->setImageForScale9Sprite(look::kExhaustedButton);
    refusing->setScaleImageState(CCButton::kRefusing);
    live->setPosition(kColumn[0], 760);
    refusing->setPosition(kColumn[1], 760);
    on->addChild(live, 2);
    on->addChild(refusing, 2);
}

void addChoices(engine::Node* on) {
    heading(on, "选择：未选、已选", 685);
    auto* off = CheckBoxWithText::create();
    off->setTitel("记住密码");
    off->setPosition(24, 630);
    on->addChild(off, 2);
    auto* ticked = CheckBoxWithText::create();
    ticked->setTitel("自动登录");
    // Set directly on the inner radio, which changes the visible picture without a delegate call.
    ticked->getradio()->setSelect(true);
    ticked->setPosition(270, 630);
    on->addChild(ticked, 2);

    heading(on, "下拉列表：收起、展开", 555);
    auto* head = DropDownTopButn::create();
    head->initView(280);
    head->gettitel()->setString("全部物品");
    head->setPosition(24, 495);
    on->addChild(head, 2);

    auto* menu = DropDownChooseMenu::create();
    // The height of 228 is room for three rows of 76, matching the three items given next;
    // `setList` then resizes the background to 232.
    menu->initView(300, 228);
    menu->setList({"一区 云溪", "二区 天门", "三区 凌霄"});
    menu->setPosition(390, 495);
    // Depth 5 puts the open list above the other choices at depth 2, since it hangs down past the
    // height of the next heading.
    on->addChild(menu, 5);
    // The handler ignores its sender, so null will do. It toggles: the menu starts closed and this
    // opens it, while a second call would close it.
    menu->action(nullptr);  // open
    // Row 0 is already the choice after `setList`, so asking for it would return early; row 1
    // makes the highlight and the head text change.
    menu->showSelectCell(1);

    heading(on, "图标按钮", 405);
    auto* icon = IconButton::create();
    icon->addButn("gallery_icon.png");
    icon->setPosition(130, 270);
    on->addChild(icon, 2);
}

void addAmounts(engine::Node* on) {
    heading(on, "数量", 1235);
    struct Line {
        const char* what;
        std::string text;
    };
    const Line lines[] = {
        {"铜钱 99,999", amountText(99'999)},
        {"铜钱 120,000", amountText(120'000)},
        {"战力 10,000", conversionText(10'000)},
        {"元宝 300,000,000", amountText(300'000'000)},
    };
    // Four lines spaced 40 apart land at 1190, 1150, 1110 and 1070, which leaves room for the cost
    // row at 1034. A fifth line would land at 1030, on top of it.
    float y = 1190;
    for (const auto& line : lines) {
        auto* row = valueLine(line.what, line.text, 360, 30, kHeading, look::kWhiteTitle);
        row->setPosition(40, y);
        on->addChild(row, 2);
        y -= 40;
    }
    // One row made of three pieces, so that the amount can have its own colour between two pieces
    // in the heading colour.
    auto* cost = labelRow({{"消耗 ", kHeading}, {amountText(120'000), getColorByQuality(5)}, {" 铜钱", kHeading}}, 30,
                          RowAlign::Centre);
    cost->setPosition(360, 1034);
    on->addChild(cost, 2);
}

// A countdown row that shows its text in the row's title.
class ShownTimer : public engine::Make<ShownTimer, TimerCell> {
public:
    bool init(std::string lead) {
        if (!TimerCell::init()) return false;
        // The lead has to be stored before the countdown is started, because `setTimer` puts it in
        // front of every text it shows.
        lead_ = std::move(lead);
        getCellTitel()->setColor(getColorByQuality(5));
        return true;
    }
    // The title gets the lead plus the base class's text, but the return value is that text
    // without the lead, so callers get what `TimerCell` would give them.
    std::string setTimer(int seconds) override {
        std::string text = TimerCell::setTimer(seconds);
        getCellTitel()->setString(lead_ + text);
        return text;
    }

private:
    std::string lead_;
};

void addTimesAndTexts(engine::Node* on) {
    heading(on, "倒计时：进行中、已结束", 984);
    struct Row {
        const char* lead;
        int total;
        float y;
    };
    // 3661 seconds is one hour, one minute and one second, so none of the three units is zero; the
    // total of 0 stands for a finished countdown.
    const Row rows[] = {{"剩余时间 ", 3661, 870}, {"已结束 ", 0, 766}};
    for (const auto& row : rows) {
        auto* timer = ShownTimer::create(row.lead);
        timer->setPosition(0, row.y);
        on->addChild(timer, 2);
        timer->startTimer(row.total);
    }

    heading(on, "长文字截断", 740);
    auto* cut = note(on, "云溪门掌门弟子今日完成了所有的日常任务并领取了奖励，明日请早", getColorByQuality(3), 40, 698);
    // The label starts at x 40, so a limit of 640 puts its right edge at 680 at most.
    shortenLabelToWidth(cut, 640);

    heading(on, "输入框：只收数字、输入法拼写中", 645);
    struct Box {
        int max, mode;
        const char* text;
        const char* composing;
        const char* rule;
        float y;
    };
    // The first box holds seven digits, exactly its limit of 7. The second has two committed
    // characters and the letters "men" still being composed, under a limit of 8.
    const Box boxes[] = {{7, kInputDigitsOnly, "1234567", "", "数字，最多7位", 590},
                         {8, kInputAnyText, "云溪", "men", "文字，最多8字", 525}};
    for (const auto& b : boxes) {
        auto* box = TextInputBox::createTextInputBox("input_auth.png", {200, b.y}, TextInputBox::Done(), b.max, b.mode);
        box->field()->setString(b.text);
        box->field()->setComposition(b.composing);
        on->addChild(box, 2);
        note(on, b.rule, kHeading, 400, b.y);
    }
}

void addBars(engine::Node* on) {
    heading(on, "进度条：空、一半、满", 465);
    struct Bar {
        float max, value;
        const char* caption;
        float y;
    };
    // The three cases are a maximum of 0, a half-filled bar and a value of 250 above its maximum
    // of 100. The captions are written by hand, not derived from the values, so they must be
    // changed along with them.
    const Bar bars[] = {{0, 0, "0/0", 415}, {100, 50, "50/100", 355}, {100, 250, "100/100", 295}};
    for (const auto& b : bars) {
        auto* bar = ProgressBarLayer::create();
        bar->upProgressBar(b.max, b.value);
        bar->gettext()->setString(b.caption);
        bar->setPosition(20, b.y);
        on->addChild(bar, 2);
    }
    auto* strip = PetProgressBarView::create();
    strip->getprogress()->upProgressBar(10, 7);
    strip->getprogress()->gettext()->setString("经验 7/10");
    strip->setPosition(0, 166);
    on->addChild(strip, 2);

    auto* words = OnTextBlackBase::create();
    words->initView({720, 56});
    words->setTextString("今日剩余次数：3");
    words->setPosition(0, 102);
    on->addChild(words, 2);
}

}  // namespace

engine::Scene* buildGallery() {
    auto* scene = emptyScene();
    addTitledButtons(scene);
    addChoices(scene);
    return scene;
}

engine::Scene* buildBarsAndTexts() {
    auto* scene = emptyScene();
    addAmounts(scene);
    addTimesAndTexts(scene);
    addBars(scene);
    auto* bottom = BottomBarLayer::create();
    bottom->setAnchorPoint({0, 0.5f});
    bottom->setPosition(0, 48);
    bottom->upLeftValue("背包 8/20");
    bottom->upRightValue("第1页");
    bottom->upIgnotValue(amountText(123'456));
    // Depth 3 keeps the bottom bar above the rows and bars, which are added at depth 2.
    scene->addChild(bottom, 3);
    return scene;
}

engine::Scene* buildSpendConfirmation() {
    auto* scene = emptyScene();
    auto* tips = SpendIgnotTips::create();
    tips->setIngot(50);
    scene->addChild(tips, 10);
    // The amount of 50 appears here and in `setIngot` above, so the two should be changed
    // together. `GoOn()` is default-built: the sample attaches no action of its own to the
    // confirmation.
    tips->showSpendMesg(getConsumeTips(120'000, 50, "购买一次改运"), SpendIgnotTips::GoOn(), nullptr);
    return scene;
}

engine::Scene* buildMessagePopup() {
    auto* scene = emptyScene();
    auto* popup = BetMessageLayer::create();
    popup->setMessage("下注成功，比赛结束后可在我的下注中领取奖励");
    scene->addChild(popup, 10);
    return scene;
}

engine::Scene* buildUserGuide() {
    auto* scene = emptyScene();
    scene->addChild(UserGuide::create(), 3);
    return scene;
}

engine::Scene* buildBoundGuide() {
    auto* scene = emptyScene();
    auto* guide = BoundGuide::create();
    scene->addChild(guide);
    // Page 3 is selected after the guide has joined the scene, so this screen opens there and not
    // on the page the guide starts with.
    guide->gotoPage(3);
    return scene;
}

// The builders keep no state of their own between calls and create a new scene each time, so no
// screen here depends on another having been built first.
COMPANION_SCREEN("widgets", buildGallery);
COMPANION_SCREEN("widgets_bars", buildBarsAndTexts);
COMPANION_SCREEN("widgets_spend", buildSpendConfirmation);
COMPANION_SCREEN("widgets_message", buildMessagePopup);
COMPANION_SCREEN("widgets_guide", buildUserGuide);
COMPANION_SCREEN("widgets_bound_guide", buildBoundGuide);

}  // namespace widget_gallery
