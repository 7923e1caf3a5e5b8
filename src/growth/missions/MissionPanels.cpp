/*
 * Builds three panels of the sweep page: the bottom with its buttons and auto-sale switch, the
 * choice between all stamina and a number of rounds, and the countdown. Each hangs from its upper
 * left corner and reports through a delegate; without one, taps and the end of the count go
 * unreported. The bottom hands its present state back as the action of its start button, so the
 * page sets the state and gets it returned on a tap. The countdown runs on the shared scheduler
 * and must leave it before it dies.
 */
#include "growth/missions/MissionPanels.h"

#include "engine/core/Scheduler.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "growth/missions/MissionRules.h"
#include "text/LanguageManage.h"
#include "widget/util/TouchPriorities.h"
#include "widget/util/UIUtils.h"

using engine::Vec2;

namespace {

constexpr engine::Color3 kWhite(255, 255, 255);
constexpr engine::Color3 kCaption(241, 145, 73);
constexpr engine::Size kWideButton(200, 86);
constexpr engine::Size kRadioSize(60, 60);
constexpr float kButtonsY = 109;
constexpr float kHeadingY = 336;
const char* const kTick = "rounds";

const char* text(const char* key) { return LanguageManage::getInstance()->getString(key); }
float visibleWidth() { return engine::Director::shared().visibleSize().width; }

engine::Label* heading(const std::string& words, engine::Node* parent, float y) {
    auto* label = engine::Label::create(words, "Arial-BoldMT", 36);
    label->setColor(kWhite);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(50, y);
    parent->addChild(label);
    return label;
}

/// Words beside a radio; a tap on them is a tap on the radio.
engine::ControlButton* caption(const std::string& words, engine::Node* parent, Vec2 at, RadioButton* radio) {
    auto* button = engine::ControlButton::create(words, "Arial", 36);
    if (!button) return nullptr;
    button->setTitleColorForState(kCaption, engine::ControlState::Normal);
    button->setZoomOnTouchDown(false);
    button->setMargins(0, 0);
    button->setAnchorPoint(Vec2(0, 0.5f));
    button->setPosition(at);
    button->setTouchPriority(touch_priority::kButton);
    // Forwards the tap as though the radio's own button had been pressed, passing the on button
    // when it is selected and the off button when it is not. The radio is held by a bare pointer,
    // so it must live as long as the caption; here both are children of the same panel.
    Handler<engine::Object*> press(radio, &RadioButton::radioAction);
    button->addHandler(engine::TouchUpInside, [radio, press](engine::Object*, engine::ControlEvent) {
        press(radio->getSelect() ? radio->onButton() : radio->offButton());
    });
    parent->addChild(button);
    return button;
}

}  // namespace

// --- the bottom -----------------------------------------------------------------------------

bool MissionPageBottom::init() {
    if (!BasicNode::init()) return false;
    const float width = visibleWidth();
    setContentSize(engine::Size(width, kHeight));
    setAnchorPoint(Vec2(0, 1));
    if (auto* line = engine::Sprite::create("line_list.png")) {
        line->setPosition(width / 2, 578);
        addChild(line);
    }
    heading(text("fu_ben_chong_zhi"), this, 500);
    autoSale_ = RadioButton::create("radio_normal_2.png", "radio_select_2.png");
    if (!autoSale_) return false;
    autoSale_->setPreferredSize(kRadioSize);
    autoSale_->setPosition(80, 392);
    autoSale_->setDelegate(this);
    addChild(autoSale_);
    caption(text("fu_ben_zi_dong_chu_shou"), this, Vec2(115, 392), autoSale_);

    buy_ = createButn(text("button_buy_power"), "btn_buy.png", kBuyButton, Vec2(width / 2 - 118, kButtonsY),
                      ButtonHandler(this, &MissionPageBottom::butnAction), look::kButtonCaps, kWideButton,
                      look::kWhiteTitle, look::kTitleSize);
    start_ = createButn(text("button_start_sao_dang"), look::kFreeButton, kStartButton,
                        Vec2(width / 2 + 118, kButtonsY), ButtonHandler(this, &MissionPageBottom::butnAction),
                        look::kButtonCaps, kWideButton, look::kWhiteTitle, look::kTitleSize);
    if (!buy_ || !start_) return false;
    // "正在扫荡" on the grey button stays readable.
    start_->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Disabled);
    addChild(buy_);
    addChild(start_);
    setMissionPageState(kMissionReady);
    return true;
}

void MissionPageBottom::setMissionPageState(MissionPageAction state) {
    setnowAction(state);
    const float width = visibleWidth();
    // While sweeping, the buy button goes and the start button takes the middle. On a width of 640
    // the centres are 202 and 438, which leaves 36 between two buttons 200 wide; sweeping moves
    // the start button to 320.
    const bool sweeping = state == kMissionSweeping;
    buy_->setVisible(!sweeping);
    start_->setPositionX(sweeping ? width / 2 : width / 2 + 118);
    start_->setEnabled(!sweeping);
    start_->setBackgroundForState(
        engine::NineSliceSprite::create(sweeping ? "btn_none.png" : look::kFreeButton, look::kButtonCaps),
        engine::ControlState::Normal);
    start_->setPreferredSize(kWideButton);
    const char* title = state == kMissionSweeping   ? "button_sao_dang_ing"
                        : state == kMissionFinished ? "button_sao_dang_go_on"
                                                    : "button_start_sao_dang";
    start_->setTitleForState(text(title), engine::ControlState::Normal);
}

void MissionPageBottom::butnAction(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !delegate_) return;
    // The tag tells the buttons apart. The start button passes nowAction_, so the state last set
    // decides what its next tap means.
    if (node->tag() == kStartButton) delegate_->MissionPageBottomAction(nowAction_, 0);
    else if (node->tag() == kBuyButton) delegate_->MissionPageBottomAction(kMissionBuyPower, 0);
}

void MissionPageBottom::radioAciont(bool selected, int, RadioButton*) {
    if (delegate_) delegate_->MissionPageBottomAction(kMissionAutoSale, selected ? 1 : 0);
}

// --- the settings ---------------------------------------------------------------------------

bool MissionSet::init() {
    if (!BasicNode::init()) return false;
    setContentSize(engine::Size(visibleWidth(), kHeight));
    setAnchorPoint(Vec2(0, 1));
    heading(text("fu_ben_sao_dang_lun_shu"), this, kHeadingY);
    const float ys[2] = {228, 120};
    // A radio's id is its index, and radioAciont passes that id to choose, so kAllStaminaChoice
    // and kRoundsChoice must match the order here: 0 for the upper row, 1 for the lower.
    for (int id = 0; id < 2; ++id) {
        auto* radio = RadioButton::create("radio_normal.png", "radio_select.png");
        if (!radio) return false;
        radio->setPreferredSize(kRadioSize);
        radio->setRadioId(id);
        radio->setPosition(80, ys[id]);
        radio->setDelegate(this);
        addChild(radio);
        radios_[id] = radio;
    }
    caption(text("fu_ben_sao_dang_xiao_hao_wan_ti_li"), this, Vec2(115, ys[0]), radios_[0]);
    roundsLabel_ = caption(text("fu_ben_sao_dang"), this, Vec2(115, ys[1]), radios_[1]);
    picker_ = createButn("", "input_pick.png", 0, Vec2(241, ys[1]), ButtonHandler(this, &MissionSet::butnAction),
                         engine::Size(98, 62), 45);
    if (!picker_) return false;
    picker_->setTitleColorForState(kWhite, engine::ControlState::Normal);
    addChild(picker_);
    cost_ = engine::Label::create("", "Arial", 36);
    cost_->setColor(kCaption);
    cost_->setAnchorPoint(Vec2(0, 0.5f));
    cost_->setPosition(295, ys[1]);
    addChild(cost_);
    // These come last because choose touches both radios, and setRoundsNumber the picker and the
    // cost label.
    choose(kAllStaminaChoice);
    setRoundsNumber(7);
    return true;
}

void MissionSet::choose(int choice) {
    choice_ = choice;
    radios_[0]->setSelect(choice == kAllStaminaChoice);
    radios_[1]->setSelect(choice == kRoundsChoice);
}

void MissionSet::radioAciont(bool, int radioId, RadioButton*) {
    // One choice always stays: a tap on the chosen one chooses it again.
    choose(radioId);
}

// The number is kept while all stamina is chosen, but not reported: with rounds_ at 7 and the
// first radio on, the caller gets kAllStamina.
int MissionSet::getRoundsNumber() const { return choice_ == kAllStaminaChoice ? missions::kAllStamina : rounds_; }

// Updates number and cost together, so the label matches the picker. It leaves the choice alone: a
// new number does not switch on the rounds radio.
void MissionSet::setRoundsNumber(int rounds) {
    rounds_ = rounds;
    picker_->setTitleForState(std::to_string(rounds), engine::ControlState::Normal);
    cost_->setString(std::string(text("fu_ben_sao_dang_xiao_hao_ti_li1")) +
                     std::to_string(rounds * missions::kStaminaPerRound) + text("fu_ben_sao_dang_xiao_hao_ti_li2"));
}

// Hides the whole second row and leaves choice_ as it is, which straight after init means all
// stamina.
void MissionSet::isHideRound(bool hide) {
    radios_[1]->setVisible(!hide);
    roundsLabel_->setVisible(!hide);
    picker_->setVisible(!hide);
    cost_->setVisible(!hide);
}

void MissionSet::butnAction(engine::Object*) {
    if (delegate_) delegate_->missionSetDelegate(0);
}

// --- the countdown --------------------------------------------------------------------------

bool MissionCountdown::init() {
    if (!BasicNode::init()) return false;
    const float width = visibleWidth();
    setContentSize(engine::Size(width, kHeight));
    setAnchorPoint(Vec2(0, 1));
    heading(text("fu_ben_sao_dang_lun_shu"), this, kHeadingY);
    left_ = engine::Label::create("", "Arial", 60);
    left_->setColor(kWhite);
    left_->setPosition(width / 2, 198);
    addChild(left_);
    return true;
}

// The scheduled callback holds a bare this, so it must be gone before the panel is; onExit does
// the same for a panel taken off the screen.
MissionCountdown::~MissionCountdown() { engine::Scheduler::shared().unschedule(this, kTick); }

void MissionCountdown::onExit() {
    engine::Scheduler::shared().unschedule(this, kTick);
    BasicNode::onExit();
}

void MissionCountdown::showLeft(int left) {
    left_->setString(std::string(text("fu_ben_sao_dang_sheng_yu")) + " " + std::to_string(left) + " " +
                     text("fu_ben_sao_dang_lun"));
}

// Drops an earlier tick before scheduling the new one, so two never run together. done_ is not
// reset: a total of 10 set after 3 ticks shows 7.
void MissionCountdown::setRoundsNumber(int rounds) {
    engine::Scheduler::shared().unschedule(this, kTick);
    total_ = rounds;
    showLeft(total_ - done_);
    engine::Scheduler::shared().schedule(this, kTick, 1.0f, [this](float) { upTimer(); });
}

// Counting from zero with a total of 3, the ticks show 2, then 1, and the third ends the count; a
// total of 0 ends at the first tick, after a second. The timer is stopped before the delegate is
// called, because that call removes the panel.
void MissionCountdown::upTimer() {
    engine::Ref<MissionCountdown> keep(this);  // the delegate takes the panel away
    ++done_;
    if (done_ < total_) {
        showLeft(total_ - done_);
        return;
    }
    stopTime();
    if (delegate_) delegate_->missionCountdownDelegate(0);
}

// Ends the count silently: the delegate is told only by upTimer, so a caller that stops early must
// handle the result itself, as hyposthenia does.
void MissionCountdown::stopTime() {
    engine::Scheduler::shared().unschedule(this, kTick);
    showLeft(0);
}
