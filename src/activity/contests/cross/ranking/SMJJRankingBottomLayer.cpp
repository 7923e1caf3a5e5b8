/*
 * Counts down to an award and unlocks the claim button at the end. startTimer fixes a deadline,
 * and each tick works out the time left from it and books the next tick, so late ticks add no
 * drift. Off the stage no tick is booked, but counting_ and the deadline stay, and onEnter catches
 * up. A press is only reported to the delegate; closeClaim locks the button again.
 */
#include "activity/contests/cross/ranking/SMJJRankingBottomLayer.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/Amounts.h"
#include "widget/util/UIUtils.h"

namespace {
// The tick's key in the scheduler; scheduling and cancelling must use the same one.
const char* const kTick = "award-countdown";
constexpr engine::Color3 kYellow{255, 255, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Size kButtonSize{118, 86};

void setLook(engine::ControlButton* button, const char* picture) {
    if (!button) return;
    if (auto* background = engine::NineSliceSprite::create(picture, look::kButtonCaps)) {
        background->setContentSize(kButtonSize);
        button->setBackgroundForState(background, engine::ControlState::Normal);
    }
}
}  // namespace

SMJJRankingBottomLayer::~SMJJRankingBottomLayer() { engine::Scheduler::shared().unschedule(this, kTick); }

bool SMJJRankingBottomLayer::init() {
    if (!BasicCCLayer::init()) return false;
    setAnchorPoint({0, 0});
    setContentSize(kSize);
    addChild(engine::ColorLayer::create(engine::Color4(0, 0, 0, 76), kSize.width, kSize.height));

    const float middle = kSize.height / 2;
    auto* title = getText(LanguageManage::getInstance()->getString("PAI_HANG_JIANG_LI_DAO_JI_SHI"), kYellow, 36);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(17, middle);
    addChild(title);

    timeLabel_ = getText("00:00:00", kGreen, 36);
    timeLabel_->setAnchorPoint({1, 0.5f});
    timeLabel_->setPosition(526, middle);
    addChild(timeLabel_);

    // Starts in the exhausted look and disabled, since only endTimer makes it usable.
    butn_ = createActionButton(LanguageManage::getInstance()->getString("button_lingqu"), ActionLook::Exhausted, 0,
                               {644, middle}, ButtonHandler(this, &SMJJRankingBottomLayer::action), kButtonSize);
    if (butn_) {
        butn_->setEnabled(false);
        addChild(butn_);
    }
    return true;
}

void SMJJRankingBottomLayer::startTimer(int seconds) {
    // A restart first drops the pending tick of the previous count.
    engine::Scheduler::shared().unschedule(this, kTick);
    if (seconds <= 0) {
        counting_ = false;
        endTimer();
        return;
    }
    total_ = seconds;
    end_ = Deadline::in(seconds);
    counting_ = true;
    setTimer(seconds);
    scheduleTick();
}

void SMJJRankingBottomLayer::scheduleTick() {
    if (!isRunning() || !counting_) return;  // off the stage: onEnter picks it up again
    auto& scheduler = engine::Scheduler::shared();
    scheduler.unschedule(this, kTick);
    // Waits just until the shown second changes: with 400 ms left of it, the delay is 0.4 s.
    const float delay = static_cast<float>(end_.millisecondsToNextSecond()) / 1000.0f;
    scheduler.scheduleOnce(this, kTick, delay, [this] { upTime(); });
}

void SMJJRankingBottomLayer::upTime() {
    if (!counting_) return;
    const int left = static_cast<int>(end_.secondsLeft());
    setTimer(left);
    engine::logf("upTime--- %d ", total_);
    if (left > 0) {
        scheduleTick();
        return;
    }
    // The count is cleared before the button is unlocked, so a later onEnter does not run the
    // ending again.
    stopTimer();
    endTimer();
}

// Leaves the button as it is; unlocking is endTimer's part.
void SMJJRankingBottomLayer::stopTimer() {
    engine::Scheduler::shared().unschedule(this, kTick);
    counting_ = false;
    end_ = Deadline();
    if (timeLabel_) timeLabel_->setString("00:00:00");
}

void SMJJRankingBottomLayer::endTimer() {
    setLook(butn_, look::kFreeButton);
    if (butn_) butn_->setEnabled(true);
}

void SMJJRankingBottomLayer::closeClaim() {
    setLook(butn_, look::kExhaustedButton);
    if (butn_) butn_->setEnabled(false);
}

bool SMJJRankingBottomLayer::claimIsUsable() const { return butn_ && butn_->isEnabled(); }

bool SMJJRankingBottomLayer::isCounting() const { return counting_; }

void SMJJRankingBottomLayer::setTimer(int seconds) {
    if (timeLabel_) timeLabel_->setString(clockText(seconds));
}

void SMJJRankingBottomLayer::action(engine::Object*) { report(kClaim, this); }

void SMJJRankingBottomLayer::onEnter() {
    BasicCCLayer::onEnter();
    // Uses the deadline, not the last shown value: left at 80 seconds and entered again 30 seconds
    // later, it shows 50. If the time ran out meanwhile, the button is unlocked here.
    if (counting_) upTime();
}

void SMJJRankingBottomLayer::onExit() {
    BasicCCLayer::onExit();
    // Cancels only the tick, so the count can resume.
    engine::Scheduler::shared().unschedule(this, kTick);
}
