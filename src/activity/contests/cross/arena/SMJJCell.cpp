/*
 * Builds an opponent's row once and repaints it for each record a reused row is given. init() puts
 * the challenge button and the cooldown button on the same spot, and showRecord() decides whether
 * one of them or the "already challenged" text is visible. The countdown's text arrives through
 * setTimer(), while its end and the touches go on to the arena through endTimer() and action(), so
 * the row never changes the cooldown itself.
 */
#include "activity/contests/cross/arena/SMJJCell.h"

#include "engine/graphics/Sprite.h"
#include "text/LanguageManage.h"
#include "widget/util/UIUtils.h"

namespace {
constexpr engine::Color3 kGold{247, 200, 107};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Size kButtonSize{118, 86};
constexpr engine::Vec2 kButtonAt{644, 78};
constexpr const char* kCreatedLook = "btn_normal.png";
}  // namespace

bool SMJJCell::init() {
    if (!TimerCell::init()) return false;
    setContentSize(kCellSize);
    LanguageManage* language = LanguageManage::getInstance();
    powerWord_ = language->getString("user_fcombat");
    if (engine::Label* title = getCellTitel()) title->setPosition(17, 91);

    zhanLiName_ = getText("", kGold, 36);
    zhanLiName_->setAnchorPoint({0, 0.5f});
    zhanLiName_->setPosition(17, 45);
    addChild(zhanLiName_, 1);

    tishi_ = getText(language->getString("YI_TIAO_ZHAN"), kGreen, 36);
    tishi_->setAnchorPoint({1, 0});
    tishi_->setPosition(707, 60);
    tishi_->setVisible(false);
    addChild(tishi_, 1);

    tiaozhan_ = createButn(language->getString("TIAO_ZHAN"), kCreatedLook, arena::kChallengeButton, kButtonAt,
                           ButtonHandler(this, &SMJJCell::action), look::kButtonCaps, kButtonSize, look::kWhiteTitle,
                           look::kTitleSize);
    timeButn_ = createButn("", "btn_cd.png", arena::kCooldownButton, kButtonAt, ButtonHandler(this, &SMJJCell::action),
                           look::kButtonCaps, kButtonSize, look::kWhiteTitle, look::kTitleSize);
    // showRecord() and setChallengeLook() use both buttons unchecked, so a row lacking either must
    // fail here.
    if (!tiaozhan_ || !timeButn_) return false;
    // The button is also disabled while a request is out; the title stays white then, as the
    // picture stays too.
    tiaozhan_->setTitleColorForState(look::kWhiteTitle, engine::ControlState::Disabled);
    timeButn_->setVisible(false);
    addChild(tiaozhan_, 1);
    addChild(timeButn_, 1);

    timeText_ = getText("", kGreen, 36);
    timeText_->setAnchorPoint({1, 0.5f});
    timeText_->setPosition(581, 78);
    timeText_->setVisible(false);
    addChild(timeText_, 1);
    return true;
}

// Dresses the challenge button only; a state whose picture can't be created keeps the background
// it had.
void SMJJCell::setChallengeLook(const char* image, bool takesTouches) {
    // The same picture in both states: the grey one says by itself that it takes no touches,
    // and a button waiting for its answer keeps its look.
    for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Disabled})
        if (auto* background = engine::NineSliceSprite::create(image, look::kButtonCaps))
            tiaozhan_->setBackgroundForState(background, state);
    tiaozhan_->setPreferredSize(kButtonSize);
    tiaozhan_->setEnabled(takesTouches);
}

// A null record replaces the data and returns before any label, button or countdown is touched
// here.
void SMJJCell::showRecord(engine::Dictionary* record, arena::RowLook look, const Deadline& cooldownEnd,
                          bool challengeOut) {
    setData(record);
    if (!record) return;
    if (engine::Label* title = getCellTitel()) title->setString(arena::rowTitle(*record));
    zhanLiName_->setString(powerWord_ + " " + std::to_string(record->u32("attack_power")));

    // Back to one starting point, the challenge button alone, because a reused row still shows its
    // former look. Each case below then changes only what differs from that.
    timeText_->setVisible(false);
    timeButn_->setVisible(false);
    tiaozhan_->setVisible(true);
    tishi_->setVisible(false);
    switch (look) {
        case arena::RowLook::Challenged:
            tiaozhan_->setVisible(false);
            tishi_->setVisible(true);
            break;
        case arena::RowLook::Free: setChallengeLook(look::kFreeButton, !challengeOut); break;
        case arena::RowLook::Countdown:
            tiaozhan_->setVisible(false);
            timeButn_->setVisible(true);
            timeText_->setVisible(true);
            break;
        case arena::RowLook::Waiting: setChallengeLook(look::kExhaustedButton, false); break;
        case arena::RowLook::Unknown: setChallengeLook(kCreatedLook, !challengeOut); break;
    }
    // A reused row may still count the cooldown of the row it showed before; the countdown row
    // counts what remains of the cooldown, not the whole of it again.
    if (look == arena::RowLook::Countdown) countDownTo(cooldownEnd);
    else stopTimer();
}

// Changes nothing in the row: the arena checks its own deadline first and then redraws all the
// rows.
void SMJJCell::endTimer() {
    if (CCTableCellBasicDelegate* delegate = getActionDelegate())
        delegate->cellActionL(arena::kCountdownEnded, getData());
}

// The base class makes the text; it is shown here and returned unchanged.
std::string SMJJCell::setTimer(int seconds) {
    std::string text = TimerCell::setTimer(seconds);
    timeText_->setString(text);
    return text;
}

// A sender that is no node, or one with another tag, is ignored.
void SMJJCell::action(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == arena::kChallengeButton || node->tag() == arena::kCooldownButton) butnAction(node);
}
