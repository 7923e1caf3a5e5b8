/*
 * Shows escorts under way as table rows that count down, with a bottom panel selling speed-ups.
 * The list computes the seconds left from its arrival time and starts the row's timer on each
 * reload, so the arrival must be set beforehand. Button presses and the end of a countdown climb
 * from cell or panel to the list, which translates them into escort codes for its own delegate. A
 * second list reuses the same countdown for its first row and gives the other rows a kill button.
 */
#include "activity/contests/escort/HuSongListLayer.h"

#include "activity/contests/escort/EscortRules.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Sprite.h"
#include "model/UserinfoModel.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/TextFormat.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr int kFont = 36;
constexpr engine::Size kSpeedUpSize{200, 86};

std::string text(const char* key) { return LanguageManage::getInstance()->getString(key); }

engine::Label* leftLabel(const std::string& s, engine::Color3 colour) {
    engine::Label* label = getText(s, colour, kFont);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

/// A caption at (17, y) and the value label right of it; returns the value label.
engine::Label* captioned(engine::Node* on, const char* key, float y) {
    engine::Label* caption = leftLabel(text(key), kWhite);
    caption->setPosition(17, y);
    on->addChild(caption);
    engine::Label* value = leftLabel("", kGreen);
    // The caption starts at 17, so the value begins 10 past its end: a caption 150 wide puts it at
    // 177.
    value->setPosition(caption->contentSize().width + 27, y);
    on->addChild(value);
    return value;
}
}  // namespace

// --- the countdown row -------------------------------------------------------------------

bool HuSongCell::init() {
    if (!TimerCell::init()) return false;
    setContentSize(HuSongListLayer::kRowSize);
    if (engine::Label* title = getCellTitel()) {
        title->setPosition(17, 98);
        title->setColor(kGreen);
    }
    time_ = leftLabel("", kWhite);
    time_->setPosition(17, 42);
    addChild(time_, 1);
    return true;
}

// The cell only reports the end. The list turns this into kCountdownEnded, on which FetchScene
// asks for the state again.
void HuSongCell::endTimer() {
    if (CCTableCellBasicDelegate* delegate = getActionDelegate()) delegate->cellActionL(kEndedTag, nullptr);
}

// Adds a caption before the base class's time text, and returns the captioned string. FetchCell
// goes round this version to show the bare time.
std::string HuSongCell::setTimer(int seconds) {
    std::string shown = text("HSQJ_shengyu_time") + "   " + TimerCell::setTimer(seconds);
    if (time_) time_->setString(shown);
    return shown;
}

// --- the bottom panel ------------------------------------------------------------------------

bool HuSongBottomLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize({720, 350});
    auto* panel = engine::Node::create();
    panel->setContentSize({720, 350});
    panel->setAnchorPoint({0, 0});
    addChild(panel);

    auto* shade = engine::ColorLayer::create(engine::Color4(0, 0, 0, 113), 720, 350);
    panel->addChild(shade);
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(360, 348);
        panel->addChild(line);
    }
    reward_ = captioned(panel, "HSQJ_husong_jiang_li", 282);
    fellowship_ = leftLabel("", kGreen);
    fellowship_->setPosition(reward_->position().x, 216);
    panel->addChild(fellowship_);
    bless_ = captioned(panel, "HSQJ_baoyou", 150);

    auto button = [this, panel](const char* key, int tag, float x) {
        engine::ControlButton* b =
            createButn(text(key), look::kPaidButton, tag, {x, 50}, ButtonHandler(this, &HuSongBottomLayer::action),
                       look::kButtonCaps, kSpeedUpSize, look::kWhiteTitle, kFont);
        if (b) panel->addChild(b, 1);
        return b;
    };
    // At 200 wide, the buttons centred on 393 and 603 span 293 to 493 and 503 to 703, leaving 10
    // between them and the left side free for the bonus line at the same height.
    complete_ = button("HSQJ_butn_mali_quankai", kFullTag, 603);
    accelerate_ = button("HSQJ_butn_danchi_jiashu", kOneStepTag, 393);
    fameBonus_ = captioned(panel, "HSQJ_shengwang_jiacheng", 50);
    // This text stands only until FetchScene::upprotection writes the real bonus.
    fameBonus_->setString("99%");
    // Both speed-up buttons are required: init fails if either is missing.
    return complete_ && accelerate_;
}

void HuSongBottomLayer::action(engine::Object* button) {
    if (auto* node = dynamic_cast<engine::Node*>(button))
        if (LayerActionDelegate* delegate = getLayerDelegate())
            delegate->layerActionDelegate(tag(), node->tag(), nullptr);
}

// Changes the look and the enabled state of both buttons together. If the background cannot be
// made the old look stays, but the button is still switched on or off.
void HuSongBottomLayer::isFreezeButn(bool frozen) {
    for (engine::ControlButton* b : {accelerate_, complete_}) {
        if (!b) continue;
        if (auto* background = engine::NineSliceSprite::create(frozen ? "btn_none.png" : look::kPaidButton,
                                                               frozen ? engine::Rect(0, 0, 1, 1) : look::kButtonCaps))
            b->setBackgroundForState(background, engine::ControlState::Normal);
        b->setEnabled(!frozen);
    }
}

// --- the list ------------------------------------------------------------------------------

engine::TableView* HuSongListLayer::initTableView() {
    engine::TableView* table = TableLayer::initTableView();
    const engine::Size size = contentSize();
    table->setViewSize({size.width, size.height - kTableFoot});
    table->setPosition(0, kTableFoot);
    bottom_ = HuSongBottomLayer::create();
    if (bottom_) {
        bottom_->setLayerDelegate(this);
        addChild(bottom_, 2);
    }
    return table;
}

std::size_t HuSongListLayer::numberOfCellsInTableView(engine::TableView*) {
    // A negative row count would turn into a huge number when cast to an unsigned size, so it is
    // answered with 0.
    return rows_ > 0 ? static_cast<std::size_t>(rows_) : 0;
}

engine::TableViewCell* HuSongListLayer::tableCellAtIndex(engine::TableView* table, std::size_t) {
    // The cast gives null both when there is no cell to reuse and when it is of another type;
    // either way a new cell is made. The delegate is set only then, as a reused cell already has
    // it.
    auto* cell = dynamic_cast<HuSongCell*>(table->dequeueCell());
    if (!cell) {
        cell = HuSongCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    firstCell_ = cell;
    // Each reload counts from what is left now.
    cell->stopTimer();
    cell->startTimer(getShengyu());
    if (engine::Label* title = cell->getCellTitel())
        title->setString(GameStringFormat("%s         %s", envoyName_.c_str(), text("HSQJ_hu_song_ing").c_str()));
    return cell;
}

// Sends the list's own tag along, which is how FetchScene tells these codes from the choose
// panel's button tags.
void HuSongListLayer::tellScreen(int tag) {
    if (LayerActionDelegate* delegate = getLayerDelegate()) delegate->layerActionDelegate(this->tag(), tag, nullptr);
}

void HuSongListLayer::cellActionL(int tag, engine::Object*) {
    // Anything but the end of a countdown becomes kListCell, which FetchScene ignores.
    tellScreen(tag == HuSongCell::kEndedTag ? escort::kCountdownEnded : escort::kListCell);
}

// The panel's button tags are translated here and unknown ones go no further, so the screen needs
// to know only the escort codes.
void HuSongListLayer::layerActionDelegate(int, int tag, engine::Object*) {
    if (tag == HuSongBottomLayer::kOneStepTag) tellScreen(escort::kOneSpeedUp);
    else if (tag == HuSongBottomLayer::kFullTag) tellScreen(escort::kFullSpeedUp);
}

// Uses the same reckoning as FetchScene::getShengyu but on the list's own arrival_, so the two
// agree only while the scene passes on each new arrival.
int HuSongListLayer::getShengyu() const {
    UserinfoModel* model = UserinfoModel::getInstanceModel();
    return static_cast<int>(escort::secondsLeft(arrival_, model->getlocal_time(), model->getserver_time(),
                                                engine::Clock::shared().wallSeconds()));
}

// --- the several-escort list -------------------------------------------------------------

bool FetchCell::init() {
    if (!HuSongCell::init()) return false;
    // This replaces the row size set by HuSongCell::init, so it must come after that call.
    setContentSize(TangSengListLayer::kRowSize);
    kill_ = createButn("击杀", "btn_normal.png", kKillTag, {619, 52}, ButtonHandler(this, &FetchCell::action),
                       look::kButtonCaps, {118, 86}, look::kWhiteTitle, kFont);
    // The button is required because tableCellAtIndex uses it without a null check.
    if (!kill_) return false;
    kill_->setTouchPriority(touch_priority::kButton);
    addChild(kill_, 1);
    if (engine::Label* title = getCellTitel()) title->setPosition(17, 52);
    if (engine::Label* time = gettiemtext()) {
        // Anchored on the right, the time keeps its right edge at 569 and grows leftwards as its
        // text gets longer.
        time->setAnchorPoint({1, 0.5f});
        time->setPosition(569, 52);
    }
    return true;
}

std::string FetchCell::setTimer(int seconds) {
    std::string shown = TimerCell::setTimer(seconds);
    if (engine::Label* time = gettiemtext()) time->setString(shown);
    return shown;
}

void FetchCell::action(engine::Object* button) { butnAction(dynamic_cast<engine::Node*>(button)); }

// Row 0 is the player's running escort, and the others are numbered from 1 by their index. A
// reused cell may have served either kind, so both branches set the button, timer, title and
// colour anew.
engine::TableViewCell* TangSengListLayer::tableCellAtIndex(engine::TableView* table, std::size_t index) {
    auto* cell = dynamic_cast<FetchCell*>(table->dequeueCell());
    if (!cell) {
        cell = FetchCell::create();
        if (!cell) return nullptr;
        cell->setActionDelegate(this);
    }
    engine::Label* title = cell->getCellTitel();
    if (index == 0) {
        cell->getbtn_118()->setVisible(false);
        setfirstCell(cell);
        cell->stopTimer();
        cell->startTimer(getShengyu());
        if (title) {
            title->setString(GameStringFormat("%s         正在护送...", getshizheName().c_str()));
            title->setColor(kGreen);
        }
    } else {
        cell->getbtn_118()->setVisible(true);
        // A cell that last served as row 0 may still be counting. Stopping it before the text is
        // cleared keeps a later tick from writing a time here or reporting an end.
        cell->stopTimer();
        if (engine::Label* time = cell->gettiemtext()) time->setString("");
        if (title) {
            title->setString(GameStringFormat("金角大王%d", static_cast<int>(index)));
            title->setColor(kWhite);
        }
    }
    return cell;
}
