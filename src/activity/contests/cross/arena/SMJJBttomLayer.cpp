/*
 * Shows the remaining challenges and the time to the next free refresh, and reports button presses
 * and the end of that countdown to its delegate. The countdown is held as a deadline in end_, with
 * ended_ recording that its end was already reported. countDownTo() stores the deadline, upTime()
 * redraws from it, and scheduleTick() arms one tick at a time that calls upTime() again. Leaving
 * the stage stops the ticks but keeps the deadline, so entering again can resume.
 */
#include "activity/contests/cross/arena/SMJJBttomLayer.h"

#include "activity/contests/cross/arena/ArenaRules.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/Labels.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kGold{247, 200, 107};
constexpr engine::Color3 kGreen{0, 255, 0};
// The dividing line at 108 lies midway between the two rows.
constexpr float kUpperY = 162, kLowerY = 54;
const char* const kTick = "free_refresh";
}  // namespace

bool SMJJBttomLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setContentSize(kSize);
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 76), kSize.width, kSize.height));

    timesNode_ = engine::Node::create();
    timesNode_->setPosition(17, kUpperY);
    addChild(timesNode_, 1);

    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(360, 108);
        addChild(line, 1);
    }

    LanguageManage* language = LanguageManage::getInstance();
    auto* next = getText(language->getString("XIA_CI_SHUA_XIN_SUO_XU"), kGold, 36);
    next->setAnchorPoint({0, 0.5f});
    next->setPosition(17, kLowerY);
    addChild(next, 1);
    timeLabel_ = getText("", kGreen, 36);
    timeLabel_->setAnchorPoint({0, 0.5f});
    // Starts where the caption ends, so the caption's text must be set before its width is read.
    timeLabel_->setPosition(next->position().x + next->contentSize().width, kLowerY);
    addChild(timeLabel_, 1);

    // Fills the row with a count of 0 until a real one is passed in.
    upTiaozhanTiems(0);

    addButn_ = createButn(language->getString("ZEN_JIA"), look::kPaidButton, arena::kBuyButton, {644, kUpperY},
                          ButtonHandler(this, &SMJJBttomLayer::action), look::kButtonCaps, {118, 86}, look::kWhiteTitle,
                          look::kTitleSize);
    refreshButn_ = createButn(language->getString("LI_JI_SHUA_XIN"), look::kPaidButton, arena::kRefreshButton,
                              {603, kLowerY}, ButtonHandler(this, &SMJJBttomLayer::action), look::kButtonCaps,
                              {200, 86}, look::kWhiteTitle, look::kTitleSize);
    if (!addButn_ || !refreshButn_) return false;
    // Off until the arena's first state has come.
    for (engine::ControlButton* b : {addButn_, refreshButn_}) {
        b->setEnabled(false);
        addChild(b, 1);
    }
    return true;
}

// The tick's lambda captures this, so it must not outlive the layer.
SMJJBttomLayer::~SMJJBttomLayer() { engine::Scheduler::shared().unschedule(this, kTick); }

void SMJJBttomLayer::upTiaozhanTiems(int n) {
    // The row is rebuilt as a whole, because a count with more digits moves the text after it.
    timesNode_->removeAllChildren();
    LanguageManage* language = LanguageManage::getInstance();
    timesNode_->addChild(labelRow({{language->getString("JIN_RI_HAI_KE_TIAO_ZHAN"), kGold},
                                   {std::to_string(n), kGreen},
                                   {language->getString("dan_ge_chi"), kGold}},
                                  36));
}

// Zero or negative seconds become an unset deadline, which ends the countdown at once.
void SMJJBttomLayer::startTimer(int seconds) { countDownTo(seconds > 0 ? Deadline::in(seconds) : Deadline()); }

void SMJJBttomLayer::countDownTo(Deadline end) {
    engine::Scheduler::shared().unschedule(this, kTick);
    if (!end.isSet()) {
        // Nothing to count: the label keeps what it showed, unless a count was running, which
        // the server has just ended.
        if (end_.isSet() && !ended_) setTimer(0);
        end_ = Deadline();
        ended_ = true;
        // Reported on each call with an unset deadline, even if nothing was counting.
        endTimer();
        return;
    }
    // The same deadline passed again keeps total_ and ended_, so an end already reported is not
    // reported twice.
    if (!(end == end_)) {
        end_ = end;
        // Kept as the starting length: with 90 seconds at first and 60 left later, elapsed_
        // becomes 30.
        total_ = static_cast<int>(end.secondsLeft());
        ended_ = false;
    }
    upTime();
}

void SMJJBttomLayer::upTime() {
    engine::Ref<SMJJBttomLayer> keep(this);  // the report may change the arena
    // Read from the deadline each time and not counted down, so a late tick or a pause off the
    // stage cannot make the label drift.
    const int left = static_cast<int>(end_.secondsLeft());
    elapsed_ = total_ - left;
    setTimer(left);
    if (left > 0) {
        scheduleTick();
        return;
    }
    stopTimer();
    if (!ended_) {
        // Set before the report, so that a delegate which passes the same deadline back in does
        // not set off a second one.
        ended_ = true;
        endTimer();
    }
}

void SMJJBttomLayer::scheduleTick() {
    if (!isRunning()) return;  // off the stage: onEnter picks it up again
    // Waits only until the shown second changes: 400 milliseconds give a delay of 0.4.
    const float delay = static_cast<float>(end_.millisecondsToNextSecond()) / 1000.0f;
    engine::Scheduler::shared().scheduleOnce(this, kTick, delay, [this] { upTime(); });
}

void SMJJBttomLayer::stopTimer() { engine::Scheduler::shared().unschedule(this, kTick); }

void SMJJBttomLayer::endTimer() { report(arena::kFreeRefreshEnded, nullptr); }

void SMJJBttomLayer::setTimer(int seconds) { timeLabel_->setString(clockText(seconds)); }

bool SMJJBttomLayer::isCounting() const { return engine::Scheduler::shared().isScheduled(this, kTick); }

// Serves both buttons: the tag, 0 to buy or 1 to refresh, is itself the report, next to 2 for the
// ended countdown.
void SMJJBttomLayer::action(engine::Object* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    engine::logf("action -- %d ", button->tag());
    report(button->tag(), nullptr);
}

void SMJJBttomLayer::onEnter() {
    // Comes first because scheduleTick() arms nothing while isRunning() is false.
    BasicCCLayer::onEnter();
    // Back on the stage (after the ranking, say): the countdown goes on from its deadline.
    if (end_.isSet() && !ended_) upTime();
}

// Leaves end_ and ended_ as they are; a deadline that passes while the layer is away is reported
// by upTime() on the next onEnter().
void SMJJBttomLayer::onExit() {
    BasicCCLayer::onExit();
    stopTimer();
}
