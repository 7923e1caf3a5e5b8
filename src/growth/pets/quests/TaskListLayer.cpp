/*
 * Draws one quest row and keeps it in one of its states, held in style_, which decides whether the
 * button, the countdown or a fixed text shows. The list scene sets the state with btn_style and
 * then calls startTimer with the quest's end. The tick runs only while the row is running and on
 * the stage: onExit stops it and onEnter takes it up again from the same end. When the time is up
 * the row turns itself collectable, and a press then sends the award request from here, after the
 * delegate has been told.
 */
#include "growth/pets/quests/TaskListLayer.h"

#include "engine/core/Scheduler.h"
#include "protocol/Module_Mobile.h"
#include "text/LanguageManage.h"
#include "widget/button/OneRequest.h"
#include "widget/lists/DragWatch.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {
constexpr const char* kTick = "quest-countdown";
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr Vec2 kButtonAt{700, 65};
constexpr engine::Size kButtonSize{150, 86};

}  // namespace

bool TaskListLayer::init() {
    if (!CCTableCellOneButtn::init()) return false;
    setContentSize(kSize);
    if (engine::Node* line = getLine()) line->setVisible(true);

    nameAndTime_ = getText("", look::kWhiteTitle, 36);
    nameAndTime_->setAnchorPoint(Vec2(0, 0.5f));
    nameAndTime_->setPosition(183, 97);
    addChild(nameAndTime_, 1, kNameTag);

    difficulty_ = engine::Sprite::create("beimian.png");
    // An empty sprite stands in for a missing picture, so that the children below still have a
    // parent and the getters do not give null.
    if (!difficulty_) difficulty_ = engine::Sprite::create();
    difficulty_->setAnchorPoint(Vec2(0, 0.5f));
    difficulty_->setPosition(40, 70);
    addChild(difficulty_, 1, kDifficultyTag);
    const engine::Size backdrop = difficulty_->contentSize();
    diffText_ = engine::Sprite::create("1.png");
    if (!diffText_) diffText_ = engine::Sprite::create();
    diffText_->setPosition(backdrop.width / 2, backdrop.height / 2);
    difficulty_->addChild(diffText_, 1);
    figures_ = engine::Node::create();
    figures_->setAnchorPoint(Vec2(0.5f, 0));
    figures_->setPosition(backdrop.width / 2 - 10, 0);
    difficulty_->addChild(figures_, 2);

    awards_ = engine::Node::create();
    awards_->setAnchorPoint(Vec2(0, 0.5f));
    awards_->setPosition(183, 17);
    addChild(awards_, 1, kAwardsTag);

    // The row's own button: the free look with the standard caps.
    if (engine::ControlButton* base = getbtn_118()) base->removeFromParent();
    auto* background = engine::NineSliceSprite::create(look::kFreeButton, look::kButtonCaps);
    auto* title = engine::Label::create(LanguageManage::getInstance()->getString("JIN_RU"), "Arial", 36);
    title->setColor(look::kWhiteTitle);
    // Without a background there is no button, and init fails, because btn_style uses the button
    // without a check.
    auto* button = background ? engine::ControlButton::create(title, background) : nullptr;
    if (!button) return false;
    button->setPreferredSize(kButtonSize);
    button->setAnchorPoint(Vec2(1, 0.5f));
    button->setPosition(kButtonAt);
    button->setTag(kButtonTag);
    button->setTouchPriority(0);
    button->addHandler(engine::TouchUpInside, [this](engine::Object* sender, engine::ControlEvent) {
        butnAction(dynamic_cast<engine::Node*>(sender));
    });
    addChild(button, 1);
    // Replaces the base's button, removed above, so that btn_style, setWaiting and the award
    // request all work on this one.
    setbtn_118(button);

    lessTime_ = getText("", kGreen, 36);
    lessTime_->setAnchorPoint(Vec2(1, 0.5f));
    lessTime_->setHorizontalAlignment(engine::TextAlign::Center);
    // The label has the button's position and right-hand anchor; btn_style shows one of the two
    // and hides the other.
    lessTime_->setPosition(kButtonAt);
    lessTime_->setVisible(false);
    addChild(lessTime_, 1);

    data_ = engine::Dictionary::create();
    return true;
}

// The scheduled tick holds a bare pointer to this row, so it must be gone before the row is.
TaskListLayer::~TaskListLayer() { engine::Scheduler::shared().unschedule(this, kTick); }

void TaskListLayer::butnAction(engine::Node*) {
    if (listWasDragged(this)) return;  // the list was scrolled by this row's button
    // The delegate may open a scene or redraw the table. The references keep the row and its quest
    // alive through that call, and the state is copied so that the test after it uses the state
    // that was pressed.
    engine::Ref<TaskListLayer> keep(this);
    engine::Ref<engine::Dictionary> quest(getData());
    const int state = style_;
    if (CCTableCellBasicDelegate* delegate = getActionDelegate()) delegate->cellActionL(state, quest.get());
    if (state != pet_quests::kCollect || !quest) return;
    // The row asks for its award; its button stays off until the answer.
    const std::int64_t questId = quest->number("quest_id");
    // The request goes out under the quest's key, the same one tableCellAtIndex looks up to keep a
    // redrawn row's button off.
    oneRequest(
        getbtn_118(),
        [questId] {
            Module_Mobile::getInstance()->sendGet_courtyard_pet_award(
                engine::CocoData<short>::create(static_cast<short>(questId)));
        },
        awardKey(questId));
}

std::string TaskListLayer::awardKey(std::int64_t questId) { return rowKey("quest-award", questId); }

void TaskListLayer::btn_style(int state) {
    style_ = state;
    LanguageManage* language = LanguageManage::getInstance();
    engine::ControlButton* button = getbtn_118();
    switch (state) {
        case pet_quests::kEnter:
        case pet_quests::kCollect:
            button->setTitleForState(language->getString(state == pet_quests::kEnter ? "JIN_RU" : "button_lingqu"),
                                     engine::ControlState::Normal);
            button->setVisible(true);
            lessTime_->setVisible(false);
            break;
        // No text is set here; upTime writes the time when startTimer or onEnter follows.
        case pet_quests::kRunning:
            button->setVisible(false);
            lessTime_->setVisible(true);
            break;
        // Any state besides the collected one ends here with the error text, kError included.
        default:
            button->setVisible(false);
            lessTime_->setString(language->getString(state == pet_quests::kCollected ? "YI_LING_QU" : "CHU_CUO"));
            lessTime_->setVisible(true);
            break;
    }
}

void TaskListLayer::setWaiting(bool waiting) {
    if (engine::ControlButton* button = getbtn_118()) button->setEnabled(!waiting);
}

// The old tick is dropped first, as a reused row may still be counting for another quest. For a
// row that is not running, only the end is stored.
void TaskListLayer::startTimer(Deadline end) {
    stopTimer();
    end_ = end;
    resumeTick();
}

void TaskListLayer::resumeTick() {
    if (style_ != pet_quests::kRunning) return;
    // Writes the time at once instead of a second later. This call can find the time already up
    // and change style_, which is why the state is tested again before the tick is scheduled.
    upTime();
    if (style_ == pet_quests::kRunning && isRunning())
        engine::Scheduler::shared().schedule(this, kTick, 1.0f, [this](float) { upTime(); });
}

void TaskListLayer::onEnter() {
    CCTableCellOneButtn::onEnter();
    resumeTick();
}

void TaskListLayer::onExit() {
    stopTimer();
    CCTableCellOneButtn::onExit();
}

void TaskListLayer::stopTimer() { engine::Scheduler::shared().unschedule(this, kTick); }

// Works the time out from the stored end on each call instead of subtracting a second, so late
// ticks or a spell off the stage add no error.
void TaskListLayer::upTime() {
    if (style_ != pet_quests::kRunning) {
        stopTimer();
        return;
    }
    const auto left = end_.secondsLeft();
    if (left <= 0) {
        stopTimer();
        lessTime_->setString("");
        // Changes style_ as well as the look, so resumeTick schedules no further tick. endTimer
        // comes last and finds the row already collectable.
        btn_style(pet_quests::kCollect);
        endTimer();
        return;
    }
    lessTime_->setString(pet_quests::countdownText(left));
}

std::string TaskListLayer::setTimer(int seconds) { return clockText(seconds); }
