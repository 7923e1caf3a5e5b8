/*
 * Adds a done text and a reset button to the plain mission row, and turns the row's own sweep
 * button into the one for a whole town. init builds them hidden, and the hero list's fillCell
 * switches them for each row. Both buttons stand in the same place, so only one may be visible at
 * a time.
 */
#include "growth/missions/MissionHreoCell.h"

#include "engine/graphics/Texture.h"
#include "text/LanguageManage.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr float kMiddle = 52;
constexpr float kButtonX = 360;
constexpr float kDoneRight = 660;
}  // namespace

bool MissionHreoCell::init() {
    if (!MissionCell::init()) return false;
    LanguageManage* language = LanguageManage::getInstance();
    doneText_ = engine::Label::create(language->getString("fu_ben_yi_sao_dang"), "Arial", 36);
    doneText_->setColor(engine::Color3(0, 255, 0));
    // Its right end stands clear of the town's arrow.
    doneText_->setPosition(kDoneRight - doneText_->contentSize().width / 2, kMiddle);
    doneText_->setVisible(false);
    addChild(doneText_, 3);

    engine::ControlButton* sweep = sweepButton();
    // The new tag lets the hero list's cellActionL tell a town sweep from a reset.
    sweep->setTag(kHeroSweep);
    sweep->setPosition(kButtonX, kMiddle);
    sweep->setPreferredSize(engine::Size(154, 86));
    sweep->setVisible(false);

    reset_ =
        createButn(language->getString("fu_ben_chong_zhi"), look::kPaidButton, kReset, engine::Vec2(kButtonX, kMiddle),
                   ButtonHandler(), look::kButtonCaps, engine::Size(200, 86), look::kWhiteTitle, look::kTitleSize);
    if (!reset_) return false;
    reset_->setTouchPriority(touch_priority::kButton);  // after the scrolling table, like the cell's own button
    reset_->addHandler(engine::TouchUpInside, [this](engine::Object* sender, engine::ControlEvent) {
        butnAction(dynamic_cast<engine::Node*>(sender));
    });
    reset_->setVisible(false);
    addChild(reset_, 1);
    return true;
}

void MissionHreoCell::isEndItem(bool end) { sweepButton()->setVisible(end); }

void MissionHreoCell::hasdone(bool done) { doneText_->setVisible(done); }

void MissionHreoCell::isShowChongzhi(bool show) { reset_->setVisible(show); }

// The look and the enabled state change together, so a button that looks spent takes no presses.
void MissionHreoCell::setResetLive(bool live) {
    reset_->setBackgroundForState(
        engine::NineSliceSprite::create(live ? look::kPaidButton : look::kExhaustedButton, look::kButtonCaps),
        engine::ControlState::Normal);
    reset_->setPreferredSize(engine::Size(200, 86));
    reset_->setEnabled(live);
}
